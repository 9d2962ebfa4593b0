#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace glossary::crypto {

// Texts travel through the ciphers and codecs as UTF-16LE bytes whatever the host order.

// Writes the 2 x Text.size() UTF-16LE bytes of Text to Bytes.
void WriteUtf16LE(const std::u16string& Text, std::uint8_t* Bytes);

// Reads Units UTF-16LE code units (2 x Units bytes) from Bytes.
std::u16string ReadUtf16LE(const std::uint8_t* Bytes, std::size_t Units);

} // namespace glossary::crypto
