#pragma once

#include <QLocale>
#include <QString>

namespace glossary {

// Full lower case by the Unicode rules of one locale, made cheap for repeated use: the
// locale is looked at once, and texts of Latin-1 characters are lowered in place in one pass
// wherever that locale's rules for them are the default ones. Other texts go through the
// locale's own conversion.
class LocaleLowerCase {
public:
    explicit LocaleLowerCase(const QLocale& Locale);

    // Lowers Text in place.
    void Apply(QString& Text) const;

private:
    QLocale FLocale;
    bool FLatin1HasDefaultRules;
};

} // namespace glossary
