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
    std::uint32_t s1a, s2b, s3c, s4d;
};

// The boxes' values for the four bytes of I, most significant byte into S1. The box offsets
// are added in full width so that they fold into the addresses.
GLOSSARY_CAST_INLINE TBoxedBytes lookUp(std::uint32_t i) {
    const std::uint64_t wide = i;
    return {SBoxes[S1Offset + (wide >> 24U)], SBoxes[S2Offset + ((wide >> 16U) & 0xFFU)],
            SBoxes[S3Offset + ((wide >> 8U) & 0xFFU)], SBoxes[S4Offset + (wide & 0xFFU)]};
}

// Returns Value unchanged; the compiler may not merge the sum it comes from into a longer
// chain of dependent operations, which is what it would otherwise make of a balanced sum.
GLOSSARY_CAST_INLINE std::uint32_t keptApart(std::uint32_t value) {
#if defined(__GNUC__) || defined(__clang__)
    __asm__("" : "+r"(value));
#endif
    return value;
}

// The three round functions; Mask is the masking key, Rotation the rotation amount (0-31).

GLOSSARY_CAST_INLINE std::uint32_t f1(std::uint32_t data, std::uint32_t rotation,
                                      std::uint32_t mask) {
    const TBoxedBytes s = lookUp(std::rotl(mask + data, static_cast<int>(rotation)));
    // ((S1 ^ S2) - S3) + S4 computed as (S1 ^ S2) + (S4 - S3): one step shorter.
    return (s.s1a ^ s.s2b) + keptApart(s.s4d - s.s3c);
}

GLOSSARY_CAST_INLINE std::uint32_t f2(std::uint32_t data, std::uint32_t rotation,
                                      std::uint32_t mask) {
    const TBoxedBytes s = lookUp(std::rotl(mask ^ data, static_cast<int>(rotation)));
    return ((s.s1a - s.s2b) + s.s3c) ^ s.s4d;
}

GLOSSARY_CAST_INLINE std::uint32_t f3(std::uint32_t data, std::uint32_t rotation,
                                      std::uint32_t mask) {
    const TBoxedBytes s = lookUp(std::rotl(mask - data, static_cast<int>(rotation)));
    return ((s.s1a + s.s2b) ^ s.s3c) - s.s4d;
}

// The four words of N blocks enciphered side by side: the rounds of different blocks do not
// depend on one another, so the processor overlaps their table look-ups.
template <std::size_t N> struct TLanes {
    std::uint32_t a[N];
    std::uint32_t b[N];
    std::uint32_t c[N];
    std::uint32_t d[N];
};

// Each step is written out for every lane (no loop left for the compiler to keep), so that
// the lanes can live in registers.
template <std::size_t N, std::size_t... L>
GLOSSARY_CAST_INLINE void forwardQuadRound(TLanes<N>& s, const std::uint32_t* kr,
                                           const std::uint32_t* km,
                                           std::index_sequence<L...> /*lanes*/) {
    ((s.c[L] ^= f1(s.d[L], kr[0], km[0])), ...);
    ((s.b[L] ^= f2(s.c[L], kr[1], km[1])), ...);
    ((s.a[L] ^= f3(s.b[L], kr[2], km[2])), ...);
    ((s.d[L] ^= f1(s.a[L], kr[3], km[3])), ...);
}

template <std::size_t N, std::size_t... L>
GLOSSARY_CAST_INLINE void reverseQuadRound(TLanes<N>& s, const std::uint32_t* kr,
                                           const std::uint32_t* km,
                                           std::index_sequence<L...> /*lanes*/) {
    ((s.d[L] ^= f1(s.a[L], kr[3], km[3])), ...);
    ((s.a[L] ^= f3(s.b[L], kr[2], km[2])), ...);
    ((s.b[L] ^= f2(s.c[L], kr[1], km[1])), ...);
    ((s.c[L] ^= f1(s.d[L], kr[0], km[0])), ...);
}

// Q(0) to Q(5) then QBAR(6) to QBAR(11) on every lane, written out in full so that the key
// schedule is read at fixed offsets. Kr and Km hold four values per quad-round.
template <std::size_t N, std::size_t... Q>
GLOSSARY_CAST_INLINE void encryptLanes(TLanes<N>& lanes, const std::uint32_t* kr,
                                       const std::uint32_t* km, std::index_sequence<Q...> /*six*/) {
    constexpr auto Lanes = std::make_index_sequence<N>{};
    TLanes<N> s = lanes; // a local copy cannot alias the key schedule
    (forwardQuadRound(s, kr + 4 * Q, km + 4 * Q, Lanes), ...);
    (reverseQuadRound(s, kr + 4 * (6 + Q), km + 4 * (6 + Q), Lanes), ...);
    lanes = s;
}

template <std::size_t N>
GLOSSARY_CAST_INLINE void encryptLanes(TLanes<N>& lanes, const std::uint32_t* kr,
                                       const std::uint32_t* km) {
    encryptLanes(lanes, kr, km, std::make_index_sequence<6>{});
}

// Only the first word A of the result, for keystreams that keep nothing else: after QBAR(9),
// QBAR(10) and QBAR(11) are cut to the steps that A depends on, 5 of the 48 rounds fewer.
template <std::size_t N, std::size_t... L>
GLOSSARY_CAST_INLINE void finishFirstWord(TLanes<N>& s, const std::uint32_t* kr,
                                          const std::uint32_t* km,
                                          std::index_sequence<L...> /*lanes*/) {
    ((s.a[L] ^= f3(s.b[L], kr[4 * 10 + 2], km[4 * 10 + 2])), ...);
    ((s.b[L] ^= f2(s.c[L], kr[4 * 10 + 1], km[4 * 10 + 1])), ...);
    ((s.a[L] ^= f3(s.b[L], kr[4 * 11 + 2], km[4 * 11 + 2])), ...);
}

template <std::size_t N, std::size_t... Q, std::size_t... R>
GLOSSARY_CAST_INLINE void
encryptFirstWords(TLanes<N>& lanes, const std::uint32_t* kr, const std::uint32_t* km,
                  std::index_sequence<Q...> /*six*/, std::index_sequence<R...> /*four*/) {
    constexpr auto Lanes = std::make_index_sequence<N>{};
    TLanes<N> s = lanes;
    (forwardQuadRound(s, kr + 4 * Q, km + 4 * Q, Lanes), ...);
    (reverseQuadRound(s, kr + 4 * (6 + R), km + 4 * (6 + R), Lanes), ...);
    finishFirstWord(s, kr, km, Lanes);
    lanes = s;
}

template <std::size_t N>
GLOSSARY_CAST_INLINE void encryptFirstWords(TLanes<N>& lanes, const std::uint32_t* kr,
                                            const std::uint32_t* km) {
    encryptFirstWords(lanes, kr, km, std::make_index_sequence<6>{}, std::make_index_sequence<4>{});
}

// Q(11) down to Q(6), then QBAR(5) down to QBAR(0).
template <std::size_t N>
GLOSSARY_CAST_INLINE void decryptLanes(TLanes<N>& lanes, const std::uint32_t* kr,
                                       const std::uint32_t* km) {
    constexpr auto Lanes = std::make_index_sequence<N>{};
    TLanes<N> s = lanes;
    for (std::size_t i = 12; i-- > 6;) {
        forwardQuadRound(s, kr + 4 * i, km + 4 * i, Lanes);
    }
    for (std::size_t i = 6; i-- > 0;) {
        reverseQuadRound(s, kr + 4 * i, km + 4 * i, Lanes);
    }
    lanes = s;
}

} // namespace glossary::crypto::cast
