#pragma once

#include "crypto/Cipher.h"
#include "crypto/CipherMode.h"

namespace glossary::crypto {

// A cipher on fixed-size blocks with its modes of operation. Encrypt and Decrypt follow
// CipherMode; the string operations always use 8-bit cipher feedback.
class TBlockCipher : public TCipher {
public:
    int BlockSize() const { return GetBlockSize(); } // bits
    TCipherMode CipherMode() const { return fCipherMode; }
    void setCipherMode(TCipherMode mode) { fCipherMode = mode; }

    virtual int GetBlockSize() const { return -1; }
    // Sets the starting vector (one block) and resets the chaining vector to it.
    virtual void SetIV(const void* value) = 0;
    // Reads the current chaining vector (one block).
    virtual void GetIV(void* value) const = 0;
    // One block; Indata and Outdata may be the same block.
    virtual void EncryptECB(const void* indata, void* outdata) const = 0;
    virtual void DecryptECB(const void* indata, void* outdata) const = 0;

    // Size bytes; Indata and Outdata may be the same buffer.
    virtual void EncryptCBC(const void* indata, void* outdata, std::size_t size) = 0;
    virtual void DecryptCBC(const void* indata, void* outdata, std::size_t size) = 0;
    virtual void EncryptCFB8bit(const void* indata, void* outdata, std::size_t size) = 0;
    virtual void DecryptCFB8bit(const void* indata, void* outdata, std::size_t size) = 0;
    virtual void EncryptCFBblock(const void* indata, void* outdata, std::size_t size) = 0;
    virtual void DecryptCFBblock(const void* indata, void* outdata, std::size_t size) = 0;
    virtual void EncryptOFB(const void* indata, void* outdata, std::size_t size) = 0;
    virtual void DecryptOFB(const void* indata, void* outdata, std::size_t size) = 0;
    virtual void EncryptCTR(const void* indata, void* outdata, std::size_t size) = 0;
    virtual void DecryptCTR(const void* indata, void* outdata, std::size_t size) = 0;

    void Encrypt(const void* indata, void* outdata, std::size_t size) override;
    void Decrypt(const void* indata, void* outdata, std::size_t size) override;

    std::string EncryptString(const std::string& str) override;
    std::string DecryptString(const std::string& str) override;
    std::u16string EncryptString(const std::u16string& str) override;
    std::u16string DecryptString(const std::u16string& str) override;

protected:
    // The key schedule of the concrete cipher, run by Init after the size check.
    virtual void SetupKey(const void* /*Key*/, int /*Size*/) {}

private:
    TCipherMode fCipherMode = TCipherMode::cmCBC;
};

} // namespace glossary::crypto
