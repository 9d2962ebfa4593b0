#pragma once

#include "crypto/CastSBoxes.h"

#include <bit>
#include <cstddef>
#include <cstdint>

namespace glossary::crypto::cast {

// The three round functions; Mask is the masking key, Rotation the rotation amount (0-31).

inline std::uint32_t SBoxIndex(std::uint32_t I, unsigned Shift) {
    return (I >> Shift) & 0xFFU;
}

inline std::uint32_t F1(std::uint32_t Data, std::uint32_t Rotation, std::uint32_t Mask) {
    const std::uint32_t i = std::rotl(Mask + Data, static_cast<int>(Rotation));
    return ((S1[SBoxIndex(i, 24)] ^ S2[SBoxIndex(i, 16)]) - S3[SBoxIndex(i, 8)]) +
           S4[SBoxIndex(i, 0)];
}

inline std::uint32_t F2(std::uint32_t Data, std::uint32_t Rotation, std::uint32_t Mask) {
    const std::uint32_t i = std::rotl(Mask ^ Data, static_cast<int>(Rotation));
    return ((S1[SBoxIndex(i, 24)] - S2[SBoxIndex(i, 16)]) + S3[SBoxIndex(i, 8)]) ^
           S4[SBoxIndex(i, 0)];
}

inline std::uint32_t F3(std::uint32_t Data, std::uint32_t Rotation, std::uint32_t Mask) {
    const std::uint32_t i = std::rotl(Mask - Data, static_cast<int>(Rotation));
    return ((S1[SBoxIndex(i, 24)] + S2[SBoxIndex(i, 16)]) ^ S3[SBoxIndex(i, 8)]) -
           S4[SBoxIndex(i, 0)];
}

// The four words of N blocks enciphered side by side: the rounds of different blocks do not
// depend on one another, so the processor overlaps their table look-ups.
template <std::size_t N> struct TLanes {
    std::uint32_t A[N];
    std::uint32_t B[N];
    std::uint32_t C[N];
    std::uint32_t D[N];
};

// Q: forward quad-round with the rotations Kr[0..3] and masks Km[0..3] of one quad-round.
template <std::size_t N>
inline void ForwardQuadRound(TLanes<N>& S, const std::uint32_t* Kr, const std::uint32_t* Km) {
    for (std::size_t l = 0; l < N; ++l) {
        S.C[l] ^= F1(S.D[l], Kr[0], Km[0]);
    }
    for (std::size_t l = 0; l < N; ++l) {
        S.B[l] ^= F2(S.C[l], Kr[1], Km[1]);
    }
    for (std::size_t l = 0; l < N; ++l) {
        S.A[l] ^= F3(S.B[l], Kr[2], Km[2]);
    }
    for (std::size_t l = 0; l < N; ++l) {
        S.D[l] ^= F1(S.A[l], Kr[3], Km[3]);
    }
}

// QBAR: reverse quad-round.
template <std::size_t N>
inline void ReverseQuadRound(TLanes<N>& S, const std::uint32_t* Kr, const std::uint32_t* Km) {
    for (std::size_t l = 0; l < N; ++l) {
        S.D[l] ^= F1(S.A[l], Kr[3], Km[3]);
    }
    for (std::size_t l = 0; l < N; ++l) {
        S.A[l] ^= F3(S.B[l], Kr[2], Km[2]);
    }
    for (std::size_t l = 0; l < N; ++l) {
        S.B[l] ^= F2(S.C[l], Kr[1], Km[1]);
    }
    for (std::size_t l = 0; l < N; ++l) {
        S.C[l] ^= F1(S.D[l], Kr[0], Km[0]);
    }
}

} // namespace glossary::crypto::cast
