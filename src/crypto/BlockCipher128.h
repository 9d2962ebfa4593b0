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
    void Init(const void* key, int size, const void* initVector) override;
    void Burn() override;
    void Reset() override;
    void SetIV(const void* value) override;
    void GetIV(void* value) const override;

    void EncryptCBC(const void* indata, void* outdata, std::size_t size) override;
    void DecryptCBC(const void* indata, void* outdata, std::size_t size) override;
    void EncryptCFB8bit(const void* indata, void* outdata, std::size_t size) override;
    void DecryptCFB8bit(const void* indata, void* outdata, std::size_t size) override;
    void EncryptCFBblock(const void* indata, void* outdata, std::size_t size) override;
    void DecryptCFBblock(const void* indata, void* outdata, std::size_t size) override;
    void EncryptOFB(const void* indata, void* outdata, std::size_t size) override;
    void DecryptOFB(const void* indata, void* outdata, std::size_t size) override;
    void EncryptCTR(const void* indata, void* outdata, std::size_t size) override;
    void DecryptCTR(const void* indata, void* outdata, std::size_t size) override;

protected:
    TBlockCipher128();

    void checkInitialized() const {
        if (!fInitialized) {
            raiseNotInitialized();
        }
    }
    [[noreturn]] static void raiseNotInitialized();

    // Enciphers the Count blocks that begin at bytes 0, 1, ..., Count - 1 of Window and keeps
    // byte 0 of each in FirstBytes. CFB-8 deciphering knows all these blocks beforehand, so a
    // cipher can work on several of them at once.
    virtual void encryptSlidingBlocks(const std::uint8_t* window, std::size_t count,
                                      std::uint8_t* firstBytes) const;

private:
    friend struct TKeyMaterialInspector;

    void wipeVectors();
    auto streamTail();
    void incrementCounter();

    TBlock IV{};
    TBlock CV{};
};

} // namespace glossary::crypto
