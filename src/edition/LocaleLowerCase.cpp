#include "edition/LocaleLowerCase.h"

namespace glossary {

namespace {

// Turkish and Azerbaijani lower "I" to a dotless i, Lithuanian lowers "I", "Ì" and "Í"
// with a combining dot; every other locale lowers Latin-1 letters by the default mapping.
bool Latin1HasDefaultRules(const QLocale& Locale) {
    const QLocale::Language language = Locale.language();
    return language != QLocale::Turkish && language != QLocale::Azerbaijani &&
           language != QLocale::Lithuanian;
}

bool IsLatin1(const QString& Text) {
    for (const QChar c : Text) {
        if (c.unicode() > 0x00FF) {
            return false;
        }
    }
    return true;
}

// Default lower-case mapping of the Latin-1 range: A to Z and U+00C0 to U+00DE (but the
// multiplication sign U+00D7) move down by 0x20; nothing else there has a lower-case form.
char16_t Latin1Lower(char16_t c) {
    const bool isBasicUpper = c >= u'A' && c <= u'Z';
    const bool isAccentedUpper = c >= 0x00C0 && c <= 0x00DE && c != 0x00D7;
    return isBasicUpper || isAccentedUpper ? static_cast<char16_t>(c + 0x20) : c;
}

} // namespace

LocaleLowerCase::LocaleLowerCase(const QLocale& Locale)
    : FLocale(Locale), FLatin1HasDefaultRules(Latin1HasDefaultRules(Locale)) {}

void LocaleLowerCase::Apply(QString& Text) const {
    if (!FLatin1HasDefaultRules || !IsLatin1(Text)) {
        Text = FLocale.toLower(Text);
        return;
    }
    for (qsizetype i = 0; i < Text.size(); ++i) {
        const char16_t c = Text.at(i).unicode();
        const char16_t lower = Latin1Lower(c);
        if (lower != c) {
            Text[i] = QChar(lower); // detaches a shared text only when a letter changes
        }
    }
}

} // namespace glossary
