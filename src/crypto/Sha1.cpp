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

std::array<std::uint8_t, 20> DigestOf(std::string_view Message) {
    TSha1 hash;
    hash.Init();
    hash.UpdateStr(std::string(Message));
    std::array<std::uint8_t, 20> digest{};
    hash.Final(digest.data());
    return digest;
}

} // namespace

TSha1::TSha1() {
    WipeState();
}

TSha1::~TSha1() {
    WipeState();
}

bool TSha1::SelfTest() const {
    constexpr std::array<std::uint8_t, 20> abcDigest = {0xA9, 0x99, 0x3E, 0x36, 0x47, 0x06, 0x81,
                                                        0x6A, 0xBA, 0x3E, 0x25, 0x71, 0x78, 0x50,
                                                        0xC2, 0x6C, 0x9C, 0xD0, 0xD8, 0x9D};
    constexpr std::array<std::uint8_t, 20> longDigest = {0x84, 0x98, 0x3E, 0x44, 0x1C, 0x3B, 0xD2,
                                                         0x6E, 0xBA, 0xAE, 0x4A, 0xA1, 0xF9, 0x51,
                                                         0x29, 0xE5, 0xE5, 0x46, 0x70, 0xF1};
    return DigestOf("abc") == abcDigest &&
           DigestOf("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq") == longDigest;
}

void TSha1::Init() {
    Burn();
    CurrentHash = InitialHash;
    fInitialized = true;
}

void TSha1::Burn() {
    WipeState();
    THash::Burn();
}

void TSha1::WipeState() {
    LenHi = 0;
    LenLo = 0;
    Index = 0;
    SecureWipe(CurrentHash, 0);
    SecureWipe(HashBuffer, 0);
}

void TSha1::Update(const void* Buffer, std::size_t Size) {
    CheckInitialized();
    const std::uint64_t bits = std::uint64_t{Size} * 8U;
    const std::uint32_t oldLo = LenLo;
    LenLo += static_cast<std::uint32_t>(bits);
    LenHi += static_cast<std::uint32_t>(bits >> 32U) + (LenLo < oldLo ? 1U : 0U);

    const auto* bytes = static_cast<const std::uint8_t*>(Buffer);
    while (Size > 0) {
        const std::size_t take = std::min(Size, HashBuffer.size() - Index);
        std::copy_n(bytes, take, HashBuffer.begin() + static_cast<std::ptrdiff_t>(Index));
        Index += take;
        bytes += take;
        Size -= take;
        if (Index == HashBuffer.size()) {
            Compress();
            Index = 0;
        }
    }
}

void TSha1::Final(void* Digest) {
    CheckInitialized();
    HashBuffer[Index++] = 0x80;
    if (Index > 56) {
        std::fill(HashBuffer.begin() + static_cast<std::ptrdiff_t>(Index), HashBuffer.end(), 0);
        Compress();
        Index = 0;
    }
    std::fill(HashBuffer.begin() + static_cast<std::ptrdiff_t>(Index), HashBuffer.begin() + 56, 0);
    StoreBigEndian(LenHi, &HashBuffer[56]);
    StoreBigEndian(LenLo, &HashBuffer[60]);
    Compress();
    auto* out = static_cast<std::uint8_t*>(Digest);
    for (std::size_t i = 0; i < CurrentHash.size(); ++i) {
        StoreBigEndian(CurrentHash[i], out + 4 * i);
    }
    Burn();
}

void TSha1::Compress() {
    std::array<std::uint32_t, 80> w{};
    for (std::size_t t = 0; t < 16; ++t) {
        w[t] = LoadBigEndian(&HashBuffer[4 * t]);
    }
    for (std::size_t t = 16; t < 80; ++t) {
        w[t] = std::rotl(w[t - 3] ^ w[t - 8] ^ w[t - 14] ^ w[t - 16], 1);
    }
    std::uint32_t a = CurrentHash[0];
    std::uint32_t b = CurrentHash[1];
    std::uint32_t c = CurrentHash[2];
    std::uint32_t d = CurrentHash[3];
    std::uint32_t e = CurrentHash[4];
    const auto round = [&](std::size_t T, std::uint32_t F, std::uint32_t K) {
        const std::uint32_t temp = std::rotl(a, 5) + F + e + w[T] + K;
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
    CurrentHash[0] += a;
    CurrentHash[1] += b;
    CurrentHash[2] += c;
    CurrentHash[3] += d;
    CurrentHash[4] += e;
    SecureWipe(w, 0);
}

} // namespace glossary::crypto
