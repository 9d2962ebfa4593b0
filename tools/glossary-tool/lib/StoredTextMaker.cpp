#include "StoredTextMaker.h"

#include "crypto/Cast256.h"
#include "crypto/SecureWipe.h"
#include "crypto/Sha1.h"
#include "edition/HexToString.h"

#include <string>

namespace glossary::tool {

namespace {

void appendUtf16(std::u16string& to, const QString& text) {
    to.append(reinterpret_cast<const char16_t*>(text.constData()),
              static_cast<std::size_t>(text.size()));
}

void wipe(QString& text) {
    if (!text.isEmpty()) {
        crypto::SecureWipe(text.data(), static_cast<std::size_t>(text.size()) * sizeof(QChar), 0);
    }
}

} // namespace

StoredTextMaker::StoredTextMaker(const QString& PassPhrasePrefix, const QString& EditionKeyHex) {
    if (EditionKeyHex.isEmpty()) {
        return;
    }
    QString editionKey = HexToString(EditionKeyHex);
    std::u16string passPhrase;
    passPhrase.reserve(static_cast<std::size_t>(PassPhrasePrefix.size() + editionKey.size()));
    appendUtf16(passPhrase, PassPhrasePrefix);
    appendUtf16(passPhrase, editionKey);
    wipe(editionKey);
    m_cipher = std::make_unique<crypto::TCast256>();
    m_cipher->InitStr(passPhrase, crypto::HashClassOf<crypto::TSha1>);
    crypto::SecureWipe(passPhrase.data(), passPhrase.size() * sizeof(char16_t));
}

StoredTextMaker::~StoredTextMaker() = default;

QString StoredTextMaker::StoredFormOf(const QString& plainText) const {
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
