/*
 * Turns UTF-8 into UTF-16 one sequence at a time and gives up at the first fault, so a caller gets
 * the whole text or nothing. The lead byte sets how many bytes follow and the smallest code point
 * that length may carry; the assembled value is then checked against both that minimum and the
 * Unicode range.
 */
#include "Utf8.h"

namespace glossary::tool {

namespace {

struct SequenceShape {
    int continuationBytes;
    char32_t smallestCodePoint;
};

// C0 and C1 could only begin overlong forms, and F5 upwards only values above U+10FFFF, so they
// have no shape; neither has a stray continuation byte.
std::optional<SequenceShape> shapeOfLeadByte(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) {
        return SequenceShape{1, 0x80};
    }
    if ((lead & 0xF0U) == 0xE0) {
        return SequenceShape{2, 0x800};
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return SequenceShape{3, 0x10000};
    }
    return std::nullopt;
}

bool isContinuationByte(unsigned char byte) {
    return (byte & 0xC0U) == 0x80;
}

} // namespace

std::optional<QString> decodeUtf8Strictly(std::string_view bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    std::size_t position = 0;
    while (position < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[position]);
        if (lead < 0x80) {
            text.append(QChar(static_cast<char16_t>(lead)));
            ++position;
            continue;
        }
        const std::optional<SequenceShape> shape = shapeOfLeadByte(lead);
        // The last continuation byte must lie inside the input: a three-byte sequence at position
        // 4 of 6 bytes would need index 6, so it is truncated.
        const bool truncated =
            shape && position + static_cast<std::size_t>(shape->continuationBytes) >= bytes.size();
        if (!shape || truncated) {
            return std::nullopt;
        }
        const unsigned leadBits = shape->continuationBytes == 1   ? 0x1FU
                                  : shape->continuationBytes == 2 ? 0x0FU
                                                                  : 0x07U;
        char32_t codePoint = lead & leadBits;
        for (int k = 1; k <= shape->continuationBytes; ++k) {
            const auto next =
                static_cast<unsigned char>(bytes[position + static_cast<std::size_t>(k)]);
            if (!isContinuationByte(next)) {
                return std::nullopt;
            }
            // Each byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
            codePoint = (codePoint << 6U) | (next & 0x3FU);
        }
        const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
        // The lead byte alone cannot rule these out: E0 80 80 gives 0, below 0x800; ED A0 80 gives
        // the surrogate D800; F4 90 80 80 gives 0x110000.
        if (codePoint < shape->smallestCodePoint || surrogate || codePoint > 0x10FFFF) {
            return std::nullopt;
        }
        // Appended unit by unit: the UTF-32 conversions take a U+FEFF for a byte-order mark
        // and drop it.
        if (QChar::requiresSurrogates(codePoint)) {
            text.append(QChar(QChar::highSurrogate(codePoint)));
            text.append(QChar(QChar::lowSurrogate(codePoint)));
        } else {
            text.append(QChar(static_cast<char16_t>(codePoint)));
        }
        position += static_cast<std::size_t>(shape->continuationBytes) + 1;
    }
    return text;
}

} // namespace glossary::tool
