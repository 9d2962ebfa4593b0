#pragma once

#include "crypto/BlockCipher.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace glossary::crypto {

struct TKeyMaterialInspector; // lets the tests see that burnt key material is overwritten

// The base of ciphers with 16-byte blocks: the starting vector IV, the chaining vector CV
// and the modes of operation built on the concrete cipher's EncryptECB and DecryptECB.
class TBlockCipher128 : public TBlockCipher {
public:
    static constexpr std::size_t BlockBytes = 16;
    using TBlock = std::array<std::uint8_t, BlockBytes>;

    ~TBlockCipher128() override;

    int GetBlockSize() const override { return 8 * BlockBytes; }

    // Without InitVector the starting vector is the encryption of a zero block under the key.
    void Init(const void* Key, int Size, const void* InitVector) override;
    void Burn() override;
    void Reset() override;
    void SetIV(const void* Value) override;
    void GetIV(void* Value) const override;

    void EncryptCBC(const void* Indata, void* Outdata, std::size_t Size) override;
    void DecryptCBC(const void* Indata, void* Outdata, std::size_t Size) override;
    void EncryptCFB8bit(const void* Indata, void* Outdata, std::size_t Size) override;
    void DecryptCFB8bit(const void* Indata, void* Outdata, std::size_t Size) override;
    void EncryptCFBblock(const void* Indata, void* Outdata, std::size_t Size) override;
    void DecryptCFBblock(const void* Indata, void* Outdata, std::size_t Size) override;
    void EncryptOFB(const void* Indata, void* Outdata, std::size_t Size) override;
    void DecryptOFB(const void* Indata, void* Outdata, std::size_t Size) override;
    void EncryptCTR(const void* Indata, void* Outdata, std::size_t Size) override;
    void DecryptCTR(const void* Indata, void* Outdata, std::size_t Size) override;

protected:
    TBlockCipher128();

    void CheckInitialized() const {
        if (!fInitialized) {
            RaiseNotInitialized();
        }
    }
    [[noreturn]] static void RaiseNotInitialized();

    // Enciphers the Count blocks that begin at bytes 0, 1, ..., Count - 1 of Window and keeps
    // byte 0 of each in FirstBytes. CFB-8 deciphering knows all these blocks beforehand, so a
    // cipher can work on several of them at once.
    virtual void EncryptSlidingBlocks(const std::uint8_t* Window, std::size_t Count,
                                      std::uint8_t* FirstBytes) const;

private:
    friend struct TKeyMaterialInspector;

    void WipeVectors();
    auto StreamTail();
    void IncrementCounter();

    TBlock IV{};
    TBlock CV{};
};

} // namespace glossary::crypto
