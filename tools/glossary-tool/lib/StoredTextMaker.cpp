#include "StoredTextMaker.h"

namespace glossary::tool {

StoredTextMaker::StoredTextMaker(const EditionSettings& settings) : m_hasKey(settings.hasKey()) {}

QString StoredTextMaker::StoredFormOf(const QString& plainText) const {
    QString stored = plainText;
    return stored.replace(QLatin1String("\r\n"), QLatin1String("#13#10"));
}

} // namespace glossary::tool
