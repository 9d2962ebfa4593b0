#pragma once

// What the search benchmarks share: an edition under test with its store and decipherment,
// and the reference cipher (Crypto++) that sets the "cipher floor" the search is measured by.

#include "dictionary/DictionaryLoading.h"
#include "dictionary/EditionKey.h"
#include "dictionary/EntryDecipherer.h"
#include "edition/HexToString.h"
#include "search/FullSearch.h"

#include <QByteArray>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <crypto++/cast.h>
#include <crypto++/modes.h>
#include <crypto++/secblock.h>
#include <crypto++/sha.h>
#include <cstring>
#include <optional>
#include <vector>

namespace glossary::bench {

// An edition's store and decipherment, built once for all the benchmarks that use it.
struct EditionUnderTest {
    explicit EditionUnderTest(const Edition& compiled)
        : edition(compiled), store(loadDictionaryStore(edition)),
          decipherer(EditionKey(edition.key)),
          messages(
              composeSearchMessages(edition.interfaceB, edition.constants, InterfaceLanguage::B)) {}

    GlossarySource source() const {
        return {store, edition.constants, [this](const QString& stored) {
                    return decipherer.DecryptThis(stored);
                }};
    }

    // Every stored term of both lists: the texts a full search in both languages deciphers.
    std::vector<const QString*> storedTerms() const {
        std::vector<const QString*> terms;
        for (const auto* list : {&store.arrLang1Entries, &store.arrLang2Entries}) {
            for (const TDictionaryEntry& entry : *list) {
                terms.push_back(&entry.LanguageA());
            }
        }
        return terms;
    }

    const Edition& edition;
    const DictionaryStore store;
    const EntryDecipherer decipherer;
    const SearchMessages messages;
};

// The reference cipher set up once with an edition's key: SHA-1 of the pass phrase's
// UTF-16LE bytes as the CAST-256 key, the encryption of a zero block as the starting vector.
// The pass phrase is made here a second way, from the key settings, and wiped once hashed.
class ReferenceDecipherer {
public:
    explicit ReferenceDecipherer(const EditionKeySettings& settings) {
        QString decodedKey = HexToString(settings.EditionKeyHex);
        QString passPhrase = settings.PassPhrasePrefix + decodedKey;
        wipeText(decodedKey);
        CryptoPP::SecByteBlock phraseBytes(static_cast<std::size_t>(passPhrase.size()) * 2);
        for (std::size_t i = 0; i < static_cast<std::size_t>(passPhrase.size()); ++i) {
            const char16_t unit = passPhrase[static_cast<qsizetype>(i)].unicode();
            phraseBytes[static_cast<std::size_t>(2 * i)] = static_cast<CryptoPP::byte>(unit & 0xFF);
            phraseBytes[static_cast<std::size_t>(2 * i + 1)] =
                static_cast<CryptoPP::byte>(unit >> 8);
        }
        CryptoPP::SecByteBlock key(CryptoPP::SHA1::DIGESTSIZE);
        wipeText(passPhrase);
        CryptoPP::SHA1().CalculateDigest(key, phraseBytes, phraseBytes.size());
        const CryptoPP::byte zeroBlock[CryptoPP::CAST256::BLOCKSIZE] = {};
        CryptoPP::CAST256::Encryption(key, key.size()).ProcessBlock(zeroBlock, m_iv);
        m_cfb.emplace(key, key.size(), m_iv, 1); // 8-bit feedback
    }

    // Deciphers Bytes in place from the starting vector, as each stored text starts afresh.
    void decipher(std::vector<CryptoPP::byte>& bytes) {
        m_cfb->Resynchronize(m_iv);
        m_cfb->ProcessData(bytes.data(), bytes.data(), bytes.size());
    }

private:
    CryptoPP::byte m_iv[CryptoPP::CAST256::BLOCKSIZE] = {};
    std::optional<CryptoPP::CFB_Mode<CryptoPP::CAST256>::Decryption> m_cfb;
};

// The ciphertext bytes of a stored text, an odd last byte dropped as the program does.
inline std::vector<CryptoPP::byte> cipherBytesOf(const QString& stored) {
    const QByteArray decoded = QByteArray::fromBase64(stored.toLatin1());
    const auto size = static_cast<std::size_t>(decoded.size() / 2 * 2);
    std::vector<CryptoPP::byte> bytes(size);
    std::memcpy(bytes.data(), decoded.constData(), size);
    return bytes;
}

// The work of the cipher floor: the reference cipher deciphering, from a fresh copy each time,
// the ciphertexts of every stored term that a full search in both languages deciphers.
class CipherFloorWork {
public:
    explicit CipherFloorWork(const EditionUnderTest& edition) : m_reference(edition.edition.key) {
        for (const QString* stored : edition.storedTerms()) {
            m_texts.push_back(cipherBytesOf(*stored));
        }
        m_work = m_texts;
    }

    void decipherAll() {
        for (std::size_t t = 0; t < m_work.size(); ++t) {
            std::copy(m_texts[t].begin(), m_texts[t].end(), m_work[t].begin());
            m_reference.decipher(m_work[t]);
        }
        benchmark::DoNotOptimize(m_work.data());
    }

    // The text of the t-th term as the last DecipherAll left it.
    QString decipheredText(std::size_t t) const {
        const std::vector<CryptoPP::byte>& bytes = m_work[t];
        QString text(static_cast<qsizetype>(bytes.size() / 2), QChar());
        for (std::size_t i = 0; i < bytes.size() / 2; ++i) {
            text[static_cast<qsizetype>(i)] =
                QChar(static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8)));
        }
        return text;
    }

    std::size_t size() const { return m_work.size(); }

private:
    ReferenceDecipherer m_reference;
    std::vector<std::vector<CryptoPP::byte>> m_texts;
    std::vector<std::vector<CryptoPP::byte>> m_work;
};

} // namespace glossary::bench
