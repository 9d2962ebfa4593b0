#include "text/LocaleLowerCase.h"

#ifdef Q_OS_WIN
#include <string>
#include <windows.h>
#endif

namespace glossary {

namespace {

// The locale's own conversion. Qt for Windows is built without ICU, and there QLocale::toLower
// applies the default rules whatever the locale, so Windows' linguistic casing does the work.
QString lowerByLocaleRules(const QLocale& locale, const QString& text) {
#ifdef Q_OS_WIN
    if (text.isEmpty()) {
        return text;
    }
    const std::wstring localeName = locale.name().replace(u'_', u'-').toStdWString();
    const std::wstring source = text.toStdWString();
    constexpr DWORD kFlags = LCMAP_LOWERCASE | LCMAP_LINGUISTIC_CASING;
    const int length = LCMapStringEx(localeName.c_str(), kFlags, source.c_str(), int(source.size()),
                                     nullptr, 0, nullptr, nullptr, 0);
    if (length > 0) {
        std::wstring lowered(std::size_t(length), L'\0');
        if (LCMapStringEx(localeName.c_str(), kFlags, source.c_str(), int(source.size()),
                          lowered.data(), length, nullptr, nullptr, 0) == length) {
            return QString::fromStdWString(lowered);
        }
    }
#endif
    return locale.toLower(text);
}

// Turkish and Azerbaijani lower "I" to a dotless i, Lithuanian lowers "I", "Ì" and "Í"
// with a combining dot; every other locale lowers Latin-1 letters by the default mapping.
bool latin1HasDefaultRules(const QLocale& locale) {
    const QLocale::Language language = locale.language();
    return language != QLocale::Turkish && language != QLocale::Azerbaijani &&
           language != QLocale::Lithuanian;
}

// Default lower-case mapping of the Latin-1 range: A to Z and U+00C0 to U+00DE (but the
// multiplication sign U+00D7) move down by 0x20; nothing else there has a lower-case form.
char16_t latin1Lower(char16_t c) {
    const bool isBasicUpper = c >= u'A' && c <= u'Z';
    const bool isAccentedUpper = c >= 0x00C0 && c <= 0x00DE && c != 0x00D7;
    return isBasicUpper || isAccentedUpper ? static_cast<char16_t>(c + 0x20) : c;
}

} // namespace

LocaleLowerCase::LocaleLowerCase(const QLocale& locale)
    : m_locale(locale), m_latin1HasDefaultRules(latin1HasDefaultRules(locale)) {}

void LocaleLowerCase::apply(QString& text) const {
    // One read-only pass finds out whether the fast path applies and where it must start
    // writing, so that a text already in lower case is neither copied nor detached.
    if (!m_latin1HasDefaultRules) {
        text = lowerByLocaleRules(m_locale, text);
        return;
    }
    const QChar* chars = text.constData();
    qsizetype firstChange = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = chars[i].unicode();
        if (c > 0x00FF) {
            text = lowerByLocaleRules(m_locale, text);
            return;
        }
        if (firstChange < 0 && latin1Lower(c) != c) {
            firstChange = i;
        }
    }
    if (firstChange < 0) {
        return;
    }
    QChar* writable = text.data();
    for (qsizetype i = firstChange; i < text.size(); ++i) {
        writable[i] = QChar(latin1Lower(writable[i].unicode()));
    }
}

} // namespace glossary
