#include "dictionary/EntryDecipherer.h"

#include "crypto/Cast256.h"
#include "crypto/SecureWipe.h"
#include "crypto/Sha1.h"

#include <string>

namespace glossary {

namespace {

void appendUtf16(std::u16string& to, const QString& text) {
    to.append(reinterpret_cast<const char16_t*>(text.constData()),
              static_cast<std::size_t>(text.size()));
}

QString showLineBreaks(const QString& storedText) {
    QString shown = storedText;
    return shown.replace(QLatin1String("#13#10"), QLatin1String("\r\n"), Qt::CaseInsensitive);
}

} // namespace

EntryDecipherer::EntryDecipherer(const QString& PassPhrasePrefix, const QString& strEditionKey) {
    if (strEditionKey.isEmpty()) {
        return;
    }
    std::u16string passPhrase;
    // Reserved up front so that no reallocation leaves a copy of the pass phrase behind.
    passPhrase.reserve(static_cast<std::size_t>(PassPhrasePrefix.size() + strEditionKey.size()));
    appendUtf16(passPhrase, PassPhrasePrefix);
    appendUtf16(passPhrase, strEditionKey);
    m_cipher = std::make_unique<crypto::TCast256>();
    m_cipher->InitStr(passPhrase, crypto::HashClassOf<crypto::TSha1>);
    crypto::SecureWipe(passPhrase.data(), passPhrase.size() * sizeof(char16_t));
}

EntryDecipherer::~EntryDecipherer() = default;
EntryDecipherer::EntryDecipherer(EntryDecipherer&&) noexcept = default;
EntryDecipherer& EntryDecipherer::operator=(EntryDecipherer&&) noexcept = default;

QString EntryDecipherer::DecryptThis(const QString& anEncryptedString) const {
    if (!m_cipher) {
        return showLineBreaks(anEncryptedString);
    }
    if (anEncryptedString.isEmpty()) {
        return QString();
    }
    m_cipher->Reset();
    const std::u16string shown = m_cipher->DecryptString(anEncryptedString.toStdU16String());
    // Not QString::fromStdU16String, which takes a leading U+FEFF or U+FFFE for a byte-order
    // mark: it would drop the one and byte-swap the whole text after the other.
    return QStringView(shown).toString();
}

void WipeText(QString& text) {
    if (!text.isEmpty()) {
        crypto::SecureWipe(text.data(), static_cast<std::size_t>(text.size()) * sizeof(QChar), 0);
    }
    text.clear();
}

} // namespace glossary
