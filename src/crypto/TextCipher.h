#pragma once

#include "crypto/Base64.h"
#include "crypto/Utf16Bytes.h"
#include "crypto/WipedBytes.h"

#include <string>

namespace glossary::crypto {

// The string operations of the ciphers, parametrised by the byte operation that enciphers or
// deciphers in place: Operation(const void* in, void* out, std::size_t size).

template <typename Operation>
std::string EncipherToBase64(const std::string& Str, Operation&& Encipher) {
    TWipedBytes bytes(Str.size());
    std::copy(Str.begin(), Str.end(), bytes.data());
    Encipher(bytes.data(), bytes.data(), bytes.size());
    std::string encoded((bytes.size() + 2) / 3 * 4, '\0');
    B64EncodeBuffer(bytes.data(), encoded.data(), bytes.size());
    return encoded;
}

template <typename Operation>
std::string DecipherFromBase64(const std::string& Str, Operation&& Decipher) {
    std::string bytes = B64DecodeText(Str);
    Decipher(bytes.data(), bytes.data(), bytes.size());
    return bytes;
}

template <typename Operation>
std::u16string EncipherToBase64(const std::u16string& Str, Operation&& Encipher) {
    TWipedBytes bytes(2 * Str.size());
    WriteUtf16LE(Str, bytes.data());
    Encipher(bytes.data(), bytes.data(), bytes.size());
    return B64EncodeText(ReadUtf16LE(bytes.data(), Str.size()));
}

template <typename Operation>
std::u16string DecipherFromBase64(const std::u16string& Str, Operation&& Decipher) {
    const std::u16string enciphered = B64DecodeText(Str);
    TWipedBytes bytes(2 * enciphered.size());
    WriteUtf16LE(enciphered, bytes.data());
    Decipher(bytes.data(), bytes.data(), bytes.size());
    return ReadUtf16LE(bytes.data(), enciphered.size());
}

} // namespace glossary::crypto
