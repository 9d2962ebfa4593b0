/*
 * Enciphers a text or only rewrites its line breaks, depending on whether the key gave the
 * constructor a cipher.
 */
#include "StoredTextMaker.h"

#include "crypto/Cast256.h"

namespace glossary::tool {

StoredTextMaker::StoredTextMaker(const EditionKey& key) : m_cipher(key.setUpCipher()) {}

// Defined here, where TCast256 is complete, because unique_ptr needs the full type to delete it.
StoredTextMaker::~StoredTextMaker() = default;

QString StoredTextMaker::storedFormOf(const QString& plainText) const {
    if (!m_cipher) {
        QString stored = plainText;
        return stored.replace(QLatin1String("\r\n"), QLatin1String("#13#10"));
    }
    if (plainText.isEmpty()) {
        return QString();
    }
    m_cipher->Reset();
    return QString::fromStdU16String(m_cipher->EncryptString(plainText.toStdU16String()));
}

} // namespace glossary::tool
