/*
 * Assembles an edition's pass phrase, keys the cipher with it and overwrites the characters when
 * the key is destroyed, replaced or moved from. An empty pass phrase stands for an edition without
 * a key, and setUpCipher then returns null, which callers must check.
 */
#include "dictionary/EditionKey.h"

#include "crypto/Cast256.h"
#include "crypto/SecureWipe.h"
#include "crypto/Sha1.h"
#include "edition/HexToString.h"

#include <utility>

namespace glossary {

namespace {

void appendUtf16(std::u16string& to, const QString& text) {
    to.append(reinterpret_cast<const char16_t*>(text.constData()),
              static_cast<std::size_t>(text.size()));
}

} // namespace

EditionKey::EditionKey(const EditionKeySettings& settings) {
    // The prefix alone makes no key: without EditionKeyHex it is ignored.
    if (settings.EditionKeyHex.isEmpty()) {
        return;
    }
    QString decodedKey = HexToString(settings.EditionKeyHex);
    // Reserved up front so that no reallocation leaves a copy of the pass phrase behind.
    m_passPhrase.reserve(
        static_cast<std::size_t>(settings.PassPhrasePrefix.size() + decodedKey.size()));
    appendUtf16(m_passPhrase, settings.PassPhrasePrefix);
    appendUtf16(m_passPhrase, decodedKey);
    wipeText(decodedKey);
}

EditionKey::~EditionKey() {
    wipe();
}

EditionKey::EditionKey(EditionKey&& other) noexcept : m_passPhrase(std::move(other.m_passPhrase)) {
    // A moved-from string has unspecified contents, so it is emptied here to make isEmpty true.
    other.wipe();
}

EditionKey& EditionKey::operator=(EditionKey&& other) noexcept {
    if (this != &other) {
        // Overwrites the old pass phrase while this object still holds it, before the move
        // replaces it.
        wipe();
        m_passPhrase = std::move(other.m_passPhrase);
        other.wipe();
    }
    return *this;
}

std::unique_ptr<crypto::TCast256> EditionKey::setUpCipher() const {
    if (isEmpty()) {
        return nullptr;
    }
    auto cipher = std::make_unique<crypto::TCast256>();
    cipher->InitStr(m_passPhrase, crypto::HashClassOf<crypto::TSha1>);
    return cipher;
}

void EditionKey::wipe() {
    // Must run before clear, which sets the size to 0 and would leave nothing to overwrite.
    crypto::secureWipe(m_passPhrase.data(), m_passPhrase.size() * sizeof(char16_t), 0);
    m_passPhrase.clear();
}

void wipeText(QString& text) {
    if (!text.isEmpty()) {
        crypto::secureWipe(text.data(), static_cast<std::size_t>(text.size()) * sizeof(QChar), 0);
    }
    text.clear();
}

} // namespace glossary
