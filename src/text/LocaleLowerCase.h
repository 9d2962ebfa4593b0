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
    explicit LocaleLowerCase(const QLocale& locale);

    // Lowers Text in place.
    void apply(QString& text) const;

private:
    QLocale m_locale;
    bool m_latin1HasDefaultRules;
};

} // namespace glossary
