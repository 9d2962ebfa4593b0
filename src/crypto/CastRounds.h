#pragma once

#include "crypto/CastSBoxes.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>

// The rounds are worth inlining everywhere: a call per round or per block costs more than
// the table look-ups it wraps.
#if defined(__GNUC__) || defined(__clang__)
#define GLOSSARY_CAST_INLINE [[gnu::always_inline]] inline
#else
#define GLOSSARY_CAST_INLINE inline
#endif

namespace glossary::crypto::cast {

// The four boxes in one table, so that every look-up of a round uses a single base address.
// S3 comes first: its index is the second-lowest byte, which compilers extract in a way that
// does not fold an offset into the address.
inline constexpr std::size_t S1Offset = 0;
inline constexpr std::size_t S3Offset = 256;
inline constexpr std::size_t S2Offset = 512;
inline constexpr std::size_t S4Offset = 768;

inline constexpr std::array<std::uint32_t, 1024> SBoxes = [] {
    std::array<std::uint32_t, 1024> all{};
    for (std::size_t i = 0; i < 256; ++i) {
        all[S1Offset + i] = S1[i];
        all[S2Offset + i] = S2[i];
        all[S3Offset + i] = S3[i];
        all[S4Offset + i] = S4[i];
    }
    return all;
}();

struct TBoxedBytes {
    std::uint32_t S1a, S2b, S3c, S4d;
};

// The boxes' values for the four bytes of I, most significant byte into S1. The box offsets
// are added in full width so that they fold into the addresses.
GLOSSARY_CAST_INLINE TBoxedBytes LookUp(std::uint32_t I) {
    const std::uint64_t wide = I;
    return {SBoxes[S1Offset + (wide >> 24U)], SBoxes[S2Offset + ((wide >> 16U) & 0xFFU)],
            SBoxes[S3Offset + ((wide >> 8U) & 0xFFU)], SBoxes[S4Offset + (wide & 0xFFU)]};
}

// Returns Value unchanged; the compiler may not merge the sum it comes from into a longer
// chain of dependent operations, which is what it would otherwise make of a balanced sum.
GLOSSARY_CAST_INLINE std::uint32_t KeptApart(std::uint32_t Value) {
#if defined(__GNUC__) || defined(__clang__)
    __asm__("" : "+r"(Value));
#endif
    return Value;
}

// The three round functions; Mask is the masking key, Rotation the rotation amount (0-31).

GLOSSARY_CAST_INLINE std::uint32_t F1(std::uint32_t Data, std::uint32_t Rotation,
                                      std::uint32_t Mask) {
    const TBoxedBytes s = LookUp(std::rotl(Mask + Data, static_cast<int>(Rotation)));
    // ((S1 ^ S2) - S3) + S4 computed as (S1 ^ S2) + (S4 - S3): one step shorter.
    return (s.S1a ^ s.S2b) + KeptApart(s.S4d - s.S3c);
}

GLOSSARY_CAST_INLINE std::uint32_t F2(std::uint32_t Data, std::uint32_t Rotation,
                                      std::uint32_t Mask) {
    const TBoxedBytes s = LookUp(std::rotl(Mask ^ Data, static_cast<int>(Rotation)));
    return ((s.S1a - s.S2b) + s.S3c) ^ s.S4d;
}

GLOSSARY_CAST_INLINE std::uint32_t F3(std::uint32_t Data, std::uint32_t Rotation,
                                      std::uint32_t Mask) {
    const TBoxedBytes s = LookUp(std::rotl(Mask - Data, static_cast<int>(Rotation)));
    return ((s.S1a + s.S2b) ^ s.S3c) - s.S4d;
}

// The four words of N blocks enciphered side by side: the rounds of different blocks do not
// depend on one another, so the processor overlaps their table look-ups.
template <std::size_t N> struct TLanes {
    std::uint32_t A[N];
    std::uint32_t B[N];
    std::uint32_t C[N];
    std::uint32_t D[N];
};

// Each step is written out for every lane (no loop left for the compiler to keep), so that
// the lanes can live in registers.
template <std::size_t N, std::size_t... L>
GLOSSARY_CAST_INLINE void ForwardQuadRound(TLanes<N>& S, const std::uint32_t* Kr,
                                           const std::uint32_t* Km,
                                           std::index_sequence<L...> /*lanes*/) {
    ((S.C[L] ^= F1(S.D[L], Kr[0], Km[0])), ...);
    ((S.B[L] ^= F2(S.C[L], Kr[1], Km[1])), ...);
    ((S.A[L] ^= F3(S.B[L], Kr[2], Km[2])), ...);
    ((S.D[L] ^= F1(S.A[L], Kr[3], Km[3])), ...);
}

template <std::size_t N, std::size_t... L>
GLOSSARY_CAST_INLINE void ReverseQuadRound(TLanes<N>& S, const std::uint32_t* Kr,
                                           const std::uint32_t* Km,
                                           std::index_sequence<L...> /*lanes*/) {
    ((S.D[L] ^= F1(S.A[L], Kr[3], Km[3])), ...);
    ((S.A[L] ^= F3(S.B[L], Kr[2], Km[2])), ...);
    ((S.B[L] ^= F2(S.C[L], Kr[1], Km[1])), ...);
    ((S.C[L] ^= F1(S.D[L], Kr[0], Km[0])), ...);
}

// Q(0) to Q(5) then QBAR(6) to QBAR(11) on every lane, written out in full so that the key
// schedule is read at fixed offsets. Kr and Km hold four values per quad-round.
template <std::size_t N, std::size_t... Q>
GLOSSARY_CAST_INLINE void EncryptLanes(TLanes<N>& Lanes, const std::uint32_t* Kr,
                                       const std::uint32_t* Km, std::index_sequence<Q...> /*six*/) {
    constexpr auto lanes = std::make_index_sequence<N>{};
    TLanes<N> s = Lanes; // a local copy cannot alias the key schedule
    (ForwardQuadRound(s, Kr + 4 * Q, Km + 4 * Q, lanes), ...);
    (ReverseQuadRound(s, Kr + 4 * (6 + Q), Km + 4 * (6 + Q), lanes), ...);
    Lanes = s;
}

template <std::size_t N>
GLOSSARY_CAST_INLINE void EncryptLanes(TLanes<N>& Lanes, const std::uint32_t* Kr,
                                       const std::uint32_t* Km) {
    EncryptLanes(Lanes, Kr, Km, std::make_index_sequence<6>{});
}

// Only the first word A of the result, for keystreams that keep nothing else: after QBAR(9),
// QBAR(10) and QBAR(11) are cut to the steps that A depends on, 5 of the 48 rounds fewer.
template <std::size_t N, std::size_t... L>
GLOSSARY_CAST_INLINE void FinishFirstWord(TLanes<N>& S, const std::uint32_t* Kr,
                                          const std::uint32_t* Km,
                                          std::index_sequence<L...> /*lanes*/) {
    ((S.A[L] ^= F3(S.B[L], Kr[4 * 10 + 2], Km[4 * 10 + 2])), ...);
    ((S.B[L] ^= F2(S.C[L], Kr[4 * 10 + 1], Km[4 * 10 + 1])), ...);
    ((S.A[L] ^= F3(S.B[L], Kr[4 * 11 + 2], Km[4 * 11 + 2])), ...);
}

template <std::size_t N, std::size_t... Q, std::size_t... R>
GLOSSARY_CAST_INLINE void
EncryptFirstWords(TLanes<N>& Lanes, const std::uint32_t* Kr, const std::uint32_t* Km,
                  std::index_sequence<Q...> /*six*/, std::index_sequence<R...> /*four*/) {
    constexpr auto lanes = std::make_index_sequence<N>{};
    TLanes<N> s = Lanes;
    (ForwardQuadRound(s, Kr + 4 * Q, Km + 4 * Q, lanes), ...);
    (ReverseQuadRound(s, Kr + 4 * (6 + R), Km + 4 * (6 + R), lanes), ...);
    FinishFirstWord(s, Kr, Km, lanes);
    Lanes = s;
}

template <std::size_t N>
GLOSSARY_CAST_INLINE void EncryptFirstWords(TLanes<N>& Lanes, const std::uint32_t* Kr,
                                            const std::uint32_t* Km) {
    EncryptFirstWords(Lanes, Kr, Km, std::make_index_sequence<6>{}, std::make_index_sequence<4>{});
}

// Q(11) down to Q(6), then QBAR(5) down to QBAR(0).
template <std::size_t N>
GLOSSARY_CAST_INLINE void DecryptLanes(TLanes<N>& Lanes, const std::uint32_t* Kr,
                                       const std::uint32_t* Km) {
    constexpr auto lanes = std::make_index_sequence<N>{};
    TLanes<N> s = Lanes;
    for (std::size_t i = 12; i-- > 6;) {
        ForwardQuadRound(s, Kr + 4 * i, Km + 4 * i, lanes);
    }
    for (std::size_t i = 6; i-- > 0;) {
        ReverseQuadRound(s, Kr + 4 * i, Km + 4 * i, lanes);
    }
    Lanes = s;
}

} // namespace glossary::crypto::cast
