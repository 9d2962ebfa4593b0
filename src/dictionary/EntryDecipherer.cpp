#include "dictionary/EntryDecipherer.h"

#include "crypto/Cast256.h"

#include <string>

namespace glossary {

namespace {

QString showLineBreaks(const QString& storedText) {
    QString shown = storedText;
    return shown.replace(QLatin1String("#13#10"), QLatin1String("\r\n"), Qt::CaseInsensitive);
}

} // namespace

EntryDecipherer::EntryDecipherer(const EditionKey& key) : m_cipher(key.setUpCipher()) {}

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

} // namespace glossary
