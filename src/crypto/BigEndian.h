#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace glossary::crypto {

// Both SHA-1 and CAST-256 read and write their 32-bit words most significant byte first.

inline std::uint32_t swapBytesOnLittleEndian(std::uint32_t word) {
    if constexpr (std::endian::native == std::endian::little) {
        return (word >> 24U) | ((word >> 8U) & 0xFF00U) | ((word << 8U) & 0xFF0000U) |
               (word << 24U);
    } else {
        return word;
    }
}

inline std::uint32_t loadBigEndian(const std::uint8_t* bytes) {
    std::uint32_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    return swapBytesOnLittleEndian(word);
}

inline void storeBigEndian(std::uint32_t word, std::uint8_t* bytes) {
    const std::uint32_t stored = swapBytesOnLittleEndian(word);
    std::memcpy(bytes, &stored, sizeof stored);
}

} // namespace glossary::crypto
