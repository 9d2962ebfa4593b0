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
inline void SecureWipe(void* Data, std::size_t Size, std::uint8_t Fill = WipeByte) {
    if (Size == 0) {
        return;
    }
#if defined(__GNUC__) || defined(__clang__)
    std::memset(Data, Fill, Size);
    __asm__ __volatile__("" : : "r"(Data) : "memory");
#else
    volatile std::uint8_t* bytes = static_cast<volatile std::uint8_t*>(Data);
    for (std::size_t i = 0; i < Size; ++i) {
        bytes[i] = Fill;
    }
#endif
}

template <typename T, std::size_t N>
void SecureWipe(std::array<T, N>& Data, std::uint8_t Fill = WipeByte) {
    SecureWipe(Data.data(), sizeof(T) * N, Fill);
}

} // namespace glossary::crypto
