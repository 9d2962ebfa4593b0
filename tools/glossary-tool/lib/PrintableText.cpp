/*
 * Copies a text one UTF-16 unit at a time, writing the units that could upset a terminal line as
 * six-character escapes; the UTF-8 form is converted from that result.
 */
#include "PrintableText.h"

namespace glossary::tool {

namespace {

bool isControl(char16_t unit) {
    return unit < 0x20 || (unit >= 0x7F && unit < 0xA0);
}

// The marks that change the direction of what follows them on the line.
bool isBidiControl(char16_t unit) {
    return unit == 0x061C || unit == 0x200E || unit == 0x200F ||
           (unit >= 0x202A && unit <= 0x202E) || (unit >= 0x2066 && unit <= 0x2069);
}

void appendEscape(QString& out, char16_t unit) {
    constexpr char16_t Digits[] = u"0123456789ABCDEF";
    out += QLatin1String("\\u");
    for (int shift = 12; shift >= 0; shift -= 4) {
        out += QChar(Digits[(unit >> shift) & 0xFU]);
    }
}

} // namespace

QString printableText(QStringView text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        // Tested before the surrogate check below, which would otherwise escape both halves of a
        // valid pair.
        if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out += text[i];
            out += text[++i];
        } else if (isControl(unit) || isBidiControl(unit) || QChar::isSurrogate(unit)) {
            appendEscape(out, unit);
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string printableUtf8(QStringView text) {
    return printableText(text).toStdString();
}

} // namespace glossary::tool
