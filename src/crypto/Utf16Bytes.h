#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace glossary::crypto {

// Texts travel through the ciphers and codecs as UTF-16LE bytes whatever the host order.

// Writes the 2 x Text.size() UTF-16LE bytes of Text to Bytes.
void writeUtf16Le(const std::u16string& text, std::uint8_t* bytes);

// Reads Units UTF-16LE code units (2 x Units bytes) from Bytes.
std::u16string readUtf16Le(const std::uint8_t* bytes, std::size_t units);

} // namespace glossary::crypto
