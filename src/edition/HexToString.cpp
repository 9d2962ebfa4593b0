/*
 * Decodes hexadecimal text two digits at a time: a helper values each digit and the loop joins the
 * values.
 */
#include "edition/HexToString.h"

namespace glossary {

namespace {

int hexDigitValue(QChar digit) {
    const char16_t c = digit.unicode();
    if (c >= u'0' && c <= u'9') {
        return c - u'0';
    }
    if (c >= u'a' && c <= u'f') {
        return c - u'a' + 10;
    }
    if (c >= u'A' && c <= u'F') {
        return c - u'A' + 10;
    }
    return 0; // edition keys are validated when the edition is built
}

} // namespace

QString HexToString(const QString& text) {
    QString result;
    result.reserve((text.size() + 1) / 2);
    for (qsizetype p = 0; p < text.size(); p += 2) {
        int code = hexDigitValue(text[p]);
        if (p + 1 < text.size()) {
            // The first digit is the high one: "4A" gives 4 * 16 + 10 = 74, the letter J.
            code = code * 16 + hexDigitValue(text[p + 1]);
        }
        result.append(QChar(static_cast<char16_t>(code)));
    }
    return result;
}

} // namespace glossary
