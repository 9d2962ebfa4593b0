#include "crypto/Utf16Bytes.h"

namespace glossary::crypto {

void WriteUtf16LE(const std::u16string& Text, std::uint8_t* Bytes) {
    for (const char16_t unit : Text) {
        *Bytes++ = static_cast<std::uint8_t>(unit & 0xFFU);
        *Bytes++ = static_cast<std::uint8_t>(unit >> 8U);
    }
}

std::u16string ReadUtf16LE(const std::uint8_t* Bytes, std::size_t Units) {
    std::u16string text(Units, u'\0');
    for (char16_t& unit : text) {
        unit = static_cast<char16_t>(Bytes[0] | (Bytes[1] << 8U));
        Bytes += 2;
    }
    return text;
}

} // namespace glossary::crypto
