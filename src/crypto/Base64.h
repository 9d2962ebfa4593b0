#pragma once

#include <cstddef>
#include <string>

namespace glossary::crypto {

// Base64 with the standard alphabet and "=" padding, no line breaks. The decoder reports no
// errors: a character outside the alphabet counts as "A" (value 0), and a group shortened by
// "=" does not end the decoding.

// Encodes Size bytes from Input; returns the characters written, (Size + 2) / 3 * 4.
std::size_t B64EncodeBuffer(const void* input, void* output, std::size_t size);

// Decodes the Size / 4 whole groups of characters at Input; returns the bytes written.
// Output needs room for Size / 4 * 3 bytes.
std::size_t B64DecodeBuffer(const void* input, void* output, std::size_t size);

// The encoding of the bytes of Text.
std::string B64EncodeText(const std::string& text);

// The encoding of the UTF-16LE bytes of Text, widened to UTF-16.
std::u16string B64EncodeText(const std::u16string& text);

// The bytes that Text decodes to.
std::string B64DecodeText(const std::string& text);

// Decodes Text after narrowing it to 8 bits (ASCII kept, anything else becomes "?") and
// reads the bytes as UTF-16LE; an odd last byte is dropped.
std::u16string B64DecodeText(const std::u16string& text);

} // namespace glossary::crypto
