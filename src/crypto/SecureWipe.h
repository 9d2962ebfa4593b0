#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace glossary::crypto {

// The byte that key material is overwritten with when it is no longer needed.
inline constexpr std::uint8_t WipeByte = 0xFF;

// Overwrites Size bytes at Data with Fill. The barrier after the fill tells the compiler that
// the memory is read afterwards, so the writes survive even when the buffer dies right after.
inline void secureWipe(void* data, std::size_t size, std::uint8_t fill = WipeByte) {
    if (size == 0) {
        return;
    }
#if defined(__GNUC__) || defined(__clang__)
    std::memset(data, fill, size);
    __asm__ __volatile__("" : : "r"(data) : "memory");
#else
    volatile std::uint8_t* bytes = static_cast<volatile std::uint8_t*>(Data);
    for (std::size_t i = 0; i < Size; ++i) {
        bytes[i] = Fill;
    }
#endif
}

template <typename T, std::size_t N>
void secureWipe(std::array<T, N>& data, std::uint8_t fill = WipeByte) {
    secureWipe(data.data(), sizeof(T) * N, fill);
}

} // namespace glossary::crypto
