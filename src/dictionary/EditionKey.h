#pragma once

#include "edition/Edition.h"

#include <QString>
#include <memory>
#include <string>

namespace glossary {

namespace crypto {
class TCast256;
} // namespace crypto

// The key an edition's texts are enciphered under: the pass-phrase prefix followed by the
// decoded edition key, the pass phrase of 20 characters. It is made only here, from the key
// settings an edition holds, and overwrites its characters when it goes, so no copy of it
// lingers in freed memory. Moved from, it is empty.
class EditionKey {
public:
    // No key: the edition's texts are stored plain.
    EditionKey() = default;
    // PassPhrasePrefix and EditionKeyHex (two hexadecimal digits a character), checked when
    // the edition was built. Both empty: no key.
    explicit EditionKey(const EditionKeySettings& settings);
    ~EditionKey();
    EditionKey(const EditionKey&) = delete;
    EditionKey& operator=(const EditionKey&) = delete;
    EditionKey(EditionKey&& other) noexcept;
    EditionKey& operator=(EditionKey&& other) noexcept;

    bool isEmpty() const { return m_passPhrase.empty(); }

    // The one set-up of the texts' cipher, shared by enciphering and deciphering: CAST-256
    // keyed with the SHA-1 digest of the pass phrase's UTF-16LE bytes, its starting vector the
    // encipherment of a zero block under that key. None without a key.
    std::unique_ptr<crypto::TCast256> setUpCipher() const;

private:
    void wipe();

    std::u16string m_passPhrase;
};

// Overwrites the characters of a text that held key material, then empties it. A copy that
// still shares the text's characters keeps them, so wipe the last holder.
void wipeText(QString& text);

} // namespace glossary
