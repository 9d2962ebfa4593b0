/*
 * Computes a SHA-1 digest from a message given in pieces of any length. Update gathers bytes in
 * HashBuffer and has compress fold each full block into CurrentHash, while LenHi and LenLo count
 * the message bits. Final pads the last block, appends that count, writes the digest and burns the
 * state, so Init must come before the first Update and again after each Final.
 */
#include "crypto/Sha1.h"

#include "crypto/BigEndian.h"
#include "crypto/SecureWipe.h"

#include <algorithm>
#include <bit>
#include <string_view>

namespace glossary::crypto {

namespace {

constexpr std::array<std::uint32_t, 5> InitialHash = {0x67452301, 0xEFCDAB89, 0x98BADCFE,
                                                      0x10325476, 0xC3D2E1F0};

std::array<std::uint8_t, 20> digestOf(std::string_view message) {
    TSha1 hash;
    hash.Init();
    hash.UpdateStr(std::string(message));
    std::array<std::uint8_t, 20> digest{};
    hash.Final(digest.data());
    return digest;
}

} // namespace

TSha1::TSha1() {
    wipeState();
}

TSha1::~TSha1() {
    wipeState();
}

bool TSha1::SelfTest() const {
    constexpr std::array<std::uint8_t, 20> AbcDigest = {0xA9, 0x99, 0x3E, 0x36, 0x47, 0x06, 0x81,
                                                        0x6A, 0xBA, 0x3E, 0x25, 0x71, 0x78, 0x50,
                                                        0xC2, 0x6C, 0x9C, 0xD0, 0xD8, 0x9D};
    constexpr std::array<std::uint8_t, 20> LongDigest = {0x84, 0x98, 0x3E, 0x44, 0x1C, 0x3B, 0xD2,
                                                         0x6E, 0xBA, 0xAE, 0x4A, 0xA1, 0xF9, 0x51,
                                                         0x29, 0xE5, 0xE5, 0x46, 0x70, 0xF1};
    return digestOf("abc") == AbcDigest &&
           digestOf("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq") == LongDigest;
}

void TSha1::Init() {
    // Drops what an unfinished message left behind; it also clears fInitialized, so the flag must
    // be set after it.
    Burn();
    CurrentHash = InitialHash;
    fInitialized = true;
}

void TSha1::Burn() {
    wipeState();
    THash::Burn();
}

// Fills with 0 instead of the default WipeByte, so a burnt object holds the same state as a new
// one.
void TSha1::wipeState() {
    LenHi = 0;
    LenLo = 0;
    m_index = 0;
    secureWipe(CurrentHash, 0);
    secureWipe(HashBuffer, 0);
}

void TSha1::Update(const void* buffer, std::size_t size) {
    checkInitialized();
    const std::uint64_t bits = std::uint64_t{size} * 8U;
    const std::uint32_t oldLo = LenLo;
    LenLo += static_cast<std::uint32_t>(bits);
    // A low word that got smaller has wrapped and carries one: 0xFFFFFFF8 plus 16 bits gives 8, so
    // LenHi rises by 1.
    LenHi += static_cast<std::uint32_t>(bits >> 32U) + (LenLo < oldLo ? 1U : 0U);

    const auto* bytes = static_cast<const std::uint8_t*>(buffer);
    while (size > 0) {
        const std::size_t take = std::min(size, HashBuffer.size() - m_index);
        std::copy_n(bytes, take, HashBuffer.begin() + static_cast<std::ptrdiff_t>(m_index));
        m_index += take;
        bytes += take;
        size -= take;
        if (m_index == HashBuffer.size()) {
            compress();
            m_index = 0;
        }
    }
}

void TSha1::Final(void* digest) {
    checkInitialized();
    // There is room for the marker byte because Update compresses a full block at once, leaving
    // m_index below 64.
    HashBuffer[m_index++] = 0x80;
    // The length needs the last 8 bytes. A 55-byte message leaves m_index at 56 and fits in one
    // block; 56 bytes leave it at 57, so a second block is needed.
    if (m_index > 56) {
        std::fill(HashBuffer.begin() + static_cast<std::ptrdiff_t>(m_index), HashBuffer.end(), 0);
        compress();
        m_index = 0;
    }
    std::fill(HashBuffer.begin() + static_cast<std::ptrdiff_t>(m_index), HashBuffer.begin() + 56,
              0);
    storeBigEndian(LenHi, &HashBuffer[56]);
    storeBigEndian(LenLo, &HashBuffer[60]);
    compress();
    auto* out = static_cast<std::uint8_t*>(digest);
    for (std::size_t i = 0; i < CurrentHash.size(); ++i) {
        storeBigEndian(CurrentHash[i], out + 4 * i);
    }
    // Clears fInitialized too, so another Final or Update without Init throws.
    Burn();
}

void TSha1::compress() {
    std::array<std::uint32_t, 80> w{};
    for (std::size_t t = 0; t < 16; ++t) {
        w[t] = loadBigEndian(&HashBuffer[4 * t]);
    }
    for (std::size_t t = 16; t < 80; ++t) {
        w[t] = std::rotl(w[t - 3] ^ w[t - 8] ^ w[t - 14] ^ w[t - 16], 1);
    }
    std::uint32_t a = CurrentHash[0];
    std::uint32_t b = CurrentHash[1];
    std::uint32_t c = CurrentHash[2];
    std::uint32_t d = CurrentHash[3];
    std::uint32_t e = CurrentHash[4];
    // The caller works out f from b, c and d before the call, so it still sees their values from
    // before this round shifts them along.
    const auto round = [&](std::size_t t, std::uint32_t f, std::uint32_t k) {
        const std::uint32_t temp = std::rotl(a, 5) + f + e + w[t] + k;
        e = d;
        d = c;
        c = std::rotl(b, 30);
        b = a;
        a = temp;
    };
    for (std::size_t t = 0; t < 20; ++t) {
        round(t, (b & c) | (~b & d), 0x5A827999);
    }
    for (std::size_t t = 20; t < 40; ++t) {
        round(t, b ^ c ^ d, 0x6ED9EBA1);
    }
    for (std::size_t t = 40; t < 60; ++t) {
        round(t, (b & c) | (b & d) | (c & d), 0x8F1BBCDC);
    }
    for (std::size_t t = 60; t < 80; ++t) {
        round(t, b ^ c ^ d, 0xCA62C1D6);
    }
    // Adds the result to the previous chaining value modulo 2^32, which links each block to those
    // before it.
    CurrentHash[0] += a;
    CurrentHash[1] += b;
    CurrentHash[2] += c;
    CurrentHash[3] += d;
    CurrentHash[4] += e;
    secureWipe(w, 0);
}

} // namespace glossary::crypto
