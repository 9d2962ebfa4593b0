/*
 * Wraps a cipher's in-place byte operation so that it takes and returns strings, with Base64 as
 * the enciphered form. Narrow strings are processed as their own bytes, wide strings as UTF-16LE
 * bytes, and the caller's string is left unchanged.
 */
#pragma once

#include "crypto/Base64.h"
#include "crypto/Utf16Bytes.h"
#include "crypto/WipedBytes.h"

#include <string>

namespace glossary::crypto {

// The string operations of the ciphers, parametrised by the byte operation that enciphers or
// deciphers in place: Operation(const void* in, void* out, std::size_t size).

template <typename Operation>
std::string encipherToBase64(const std::string& str, Operation&& encipher) {
    TWipedBytes bytes(str.size());
    std::copy(str.begin(), str.end(), bytes.data());
    encipher(bytes.data(), bytes.data(), bytes.size());
    // Four characters for each started group of three bytes: 4 bytes give (4 + 2) / 3 * 4 = 8.
    std::string encoded((bytes.size() + 2) / 3 * 4, '\0');
    B64EncodeBuffer(bytes.data(), encoded.data(), bytes.size());
    return encoded;
}

template <typename Operation>
std::string decipherFromBase64(const std::string& str, Operation&& decipher) {
    std::string bytes = B64DecodeText(str);
    decipher(bytes.data(), bytes.data(), bytes.size());
    return bytes;
}

template <typename Operation>
std::u16string encipherToBase64(const std::u16string& str, Operation&& encipher) {
    TWipedBytes bytes(2 * str.size());
    writeUtf16Le(str, bytes.data());
    encipher(bytes.data(), bytes.data(), bytes.size());
    // The enciphered bytes are packed back into as many code units as the text had, because this
    // B64EncodeText call takes a wide string.
    return B64EncodeText(readUtf16Le(bytes.data(), str.size()));
}

template <typename Operation>
std::u16string decipherFromBase64(const std::u16string& str, Operation&& decipher) {
    const std::u16string enciphered = B64DecodeText(str);
    TWipedBytes bytes(2 * enciphered.size());
    writeUtf16Le(enciphered, bytes.data());
    decipher(bytes.data(), bytes.data(), bytes.size());
    return readUtf16Le(bytes.data(), enciphered.size());
}

} // namespace glossary::crypto
