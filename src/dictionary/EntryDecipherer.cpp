#include "dictionary/EntryDecipherer.h"

namespace glossary {

EntryDecipherer::EntryDecipherer(const QString& PassPhrasePrefix, const QString& strEditionKey)
    : m_hasKey(!strEditionKey.isEmpty()) {
    Q_UNUSED(PassPhrasePrefix);
}

QString EntryDecipherer::DecryptThis(const QString& anEncryptedString) const {
    QString shown = anEncryptedString;
    return shown.replace(QLatin1String("#13#10"), QLatin1String("\r\n"), Qt::CaseInsensitive);
}

} // namespace glossary
