/*
 * Tests the two texts of an edition's key by exact length and by ASCII ranges, which, unlike
 * QChar::isDigit or QChar::isLetter, keep out digits and letters of other scripts.
 */
#include "KeySettings.h"

#include <algorithm>

namespace glossary::tool {

namespace {

bool isHexDigit(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

bool isAsciiLetterOrDigit(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

} // namespace

bool isEditionKeyHex(const QString& text) {
    return text.size() == 20 && std::all_of(text.begin(), text.end(), isHexDigit);
}

bool isPassPhrasePrefix(const QString& text) {
    return text.size() == 10 && std::all_of(text.begin(), text.end(), isAsciiLetterOrDigit);
}

} // namespace glossary::tool
