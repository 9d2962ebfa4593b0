#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace glossary::crypto {

// Both SHA-1 and CAST-256 read and write their 32-bit words most significant byte first.

inline std::uint32_t SwapBytesOnLittleEndian(std::uint32_t Word) {
    if constexpr (std::endian::native == std::endian::little) {
        return (Word >> 24U) | ((Word >> 8U) & 0xFF00U) | ((Word << 8U) & 0xFF0000U) |
               (Word << 24U);
    } else {
        return Word;
    }
}

inline std::uint32_t LoadBigEndian(const std::uint8_t* Bytes) {
    std::uint32_t word = 0;
    std::memcpy(&word, Bytes, sizeof word);
    return SwapBytesOnLittleEndian(word);
}

inline void StoreBigEndian(std::uint32_t Word, std::uint8_t* Bytes) {
    const std::uint32_t word = SwapBytesOnLittleEndian(Word);
    std::memcpy(Bytes, &word, sizeof word);
}

} // namespace glossary::crypto
