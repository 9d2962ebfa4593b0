/*
 * Sends the general Encrypt and Decrypt calls to the operation for the mode currently set, which a
 * derived class supplies. The string operations bypass that choice: they hand a callback to the
 * shared Base64 helpers, which treat narrow and UTF-16 text alike. The mode is read at each call,
 * so both directions must be run with the same one set.
 */
#include "crypto/BlockCipher.h"

#include "crypto/TextCipher.h"

namespace glossary::crypto {

void TBlockCipher::Encrypt(const void* indata, void* outdata, std::size_t size) {
    // There is no default branch: a mode without a case would return with outdata unwritten.
    switch (fCipherMode) {
    case TCipherMode::cmCBC:
        EncryptCBC(indata, outdata, size);
        break;
    case TCipherMode::cmCFB8bit:
        EncryptCFB8bit(indata, outdata, size);
        break;
    case TCipherMode::cmCFBblock:
        EncryptCFBblock(indata, outdata, size);
        break;
    case TCipherMode::cmOFB:
        EncryptOFB(indata, outdata, size);
        break;
    case TCipherMode::cmCTR:
        EncryptCTR(indata, outdata, size);
        break;
    }
}

void TBlockCipher::Decrypt(const void* indata, void* outdata, std::size_t size) {
    switch (fCipherMode) {
    case TCipherMode::cmCBC:
        DecryptCBC(indata, outdata, size);
        break;
    case TCipherMode::cmCFB8bit:
        DecryptCFB8bit(indata, outdata, size);
        break;
    case TCipherMode::cmCFBblock:
        DecryptCFBblock(indata, outdata, size);
        break;
    case TCipherMode::cmOFB:
        DecryptOFB(indata, outdata, size);
        break;
    case TCipherMode::cmCTR:
        DecryptCTR(indata, outdata, size);
        break;
    }
}

std::string TBlockCipher::EncryptString(const std::string& str) {
    // Cipher feedback by single bytes gives as many bytes as it takes, so a string of any length
    // needs no padding.
    return encipherToBase64(str, [this](const void* in, void* out, std::size_t size) {
        EncryptCFB8bit(in, out, size);
    });
}

std::string TBlockCipher::DecryptString(const std::string& str) {
    return decipherFromBase64(str, [this](const void* in, void* out, std::size_t size) {
        DecryptCFB8bit(in, out, size);
    });
}

std::u16string TBlockCipher::EncryptString(const std::u16string& str) {
    return encipherToBase64(str, [this](const void* in, void* out, std::size_t size) {
        EncryptCFB8bit(in, out, size);
    });
}

std::u16string TBlockCipher::DecryptString(const std::u16string& str) {
    return decipherFromBase64(str, [this](const void* in, void* out, std::size_t size) {
        DecryptCFB8bit(in, out, size);
    });
}

} // namespace glossary::crypto
