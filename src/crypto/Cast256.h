#pragma once

// How the program turns one stored text into the shown text, given the 20-character pass
// phrase (an ASCII prefix followed by the edition key):
//
//     #include "crypto/Cast256.h"
//     #include "crypto/Sha1.h"
//
//     namespace gc = glossary::crypto;
//     gc::TCast256 cipher;                       // not initialised yet
//     cipher.InitStr(passPhrase, gc::HashClassOf<gc::TSha1>); // std::u16string pass phrase
//     const std::u16string shown = cipher.DecryptString(storedText); // std::u16string Base64
//     cipher.Burn();                             // the destructor burns as well
//
// With Qt: passPhrase = phrase.toStdU16String(), QString::fromStdU16String(shown); wipe the
// pass phrase afterwards with gc::SecureWipe(passPhrase.data(), 2 * passPhrase.size()).
// Every stored text starts from the starting vector: to decipher several texts with one
// set-up, call cipher.Reset() before each. EncryptString is the counterpart that makes a
// stored text.

#include "crypto/BlockCipher128.h"

#include <array>
#include <cstdint>

namespace glossary::crypto {

// CAST-256 (RFC 2612): 128-bit blocks, keys of 4 to 256 bits in steps of 4.
class TCast256 final : public TBlockCipher128 {
public:
    static constexpr int ClassId = 15;
    static constexpr int ClassMaxKeySize = 256;

    TCast256();
    ~TCast256() override;

    int GetId() const override { return ClassId; }
    std::string GetAlgorithm() const override { return "Cast256"; }
    int GetMaxKeySize() const override { return ClassMaxKeySize; }
    // Enciphers and deciphers the published test blocks under 128-, 192- and 256-bit keys.
    bool SelfTest() const override;

    void Burn() override;
    void EncryptECB(const void* indata, void* outdata) const override;
    void DecryptECB(const void* indata, void* outdata) const override;

protected:
    void SetupKey(const void* key, int size) override;
    void encryptSlidingBlocks(const std::uint8_t* window, std::size_t count,
                              std::uint8_t* firstBytes) const override;

private:
    friend struct TKeyMaterialInspector;

    static constexpr std::size_t QuadRounds = 12;

    void wipeKeySchedule();

    // Per quad-round: four rotation amounts (0-31) and four masking keys.
    std::array<std::uint32_t, 4 * QuadRounds> Kr{};
    std::array<std::uint32_t, 4 * QuadRounds> Km{};
};

} // namespace glossary::crypto
