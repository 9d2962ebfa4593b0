/*
 * Converts between UTF-16 code units and bytes, low byte first, using shifts so that host byte
 * order has no effect; U+20AC becomes AC 20. Surrogates pass through unpaired or not.
 */
#include "crypto/Utf16Bytes.h"

namespace glossary::crypto {

void writeUtf16Le(const std::u16string& text, std::uint8_t* bytes) {
    for (const char16_t unit : text) {
        *bytes++ = static_cast<std::uint8_t>(unit & 0xFFU);
        *bytes++ = static_cast<std::uint8_t>(unit >> 8U);
    }
}

std::u16string readUtf16Le(const std::uint8_t* bytes, std::size_t units) {
    std::u16string text(units, u'\0');
    for (char16_t& unit : text) {
        unit = static_cast<char16_t>(bytes[0] | (bytes[1] << 8U));
        bytes += 2;
    }
    return text;
}

} // namespace glossary::crypto
