#pragma once

#include "crypto/Hash.h"

#include <array>
#include <cstdint>

namespace glossary::crypto {

// SHA-1 as published in FIPS 180-1.
class TSha1 final : public THash {
public:
    static constexpr int ClassId = 2;
    static constexpr int ClassHashSize = 160;

    TSha1();
    ~TSha1() override;

    int GetId() const override { return ClassId; }
    std::string GetAlgorithm() const override { return "SHA1"; }
    int GetHashSize() const override { return ClassHashSize; }
    // Hashes the two short test messages of FIPS 180-1 and compares the digests.
    bool SelfTest() const override;

    void Init() override;
    void Final(void* digest) override;
    void Burn() override;
    void Update(const void* buffer, std::size_t size) override;

private:
    void compress();
    void wipeState();

    std::uint32_t LenHi = 0;
    std::uint32_t LenLo = 0;
    std::size_t m_index = 0;
    std::array<std::uint32_t, 5> CurrentHash{};
    std::array<std::uint8_t, 64> HashBuffer{};
};

} // namespace glossary::crypto
