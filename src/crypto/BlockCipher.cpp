#include "crypto/BlockCipher.h"

#include "crypto/TextCipher.h"

namespace glossary::crypto {

void TBlockCipher::Encrypt(const void* Indata, void* Outdata, std::size_t Size) {
    switch (fCipherMode) {
    case TCipherMode::cmCBC:
        EncryptCBC(Indata, Outdata, Size);
        break;
    case TCipherMode::cmCFB8bit:
        EncryptCFB8bit(Indata, Outdata, Size);
        break;
    case TCipherMode::cmCFBblock:
        EncryptCFBblock(Indata, Outdata, Size);
        break;
    case TCipherMode::cmOFB:
        EncryptOFB(Indata, Outdata, Size);
        break;
    case TCipherMode::cmCTR:
        EncryptCTR(Indata, Outdata, Size);
        break;
    }
}

void TBlockCipher::Decrypt(const void* Indata, void* Outdata, std::size_t Size) {
    switch (fCipherMode) {
    case TCipherMode::cmCBC:
        DecryptCBC(Indata, Outdata, Size);
        break;
    case TCipherMode::cmCFB8bit:
        DecryptCFB8bit(Indata, Outdata, Size);
        break;
    case TCipherMode::cmCFBblock:
        DecryptCFBblock(Indata, Outdata, Size);
        break;
    case TCipherMode::cmOFB:
        DecryptOFB(Indata, Outdata, Size);
        break;
    case TCipherMode::cmCTR:
        DecryptCTR(Indata, Outdata, Size);
        break;
    }
}

std::string TBlockCipher::EncryptString(const std::string& Str) {
    return EncipherToBase64(Str, [this](const void* In, void* Out, std::size_t Size) {
        EncryptCFB8bit(In, Out, Size);
    });
}

std::string TBlockCipher::DecryptString(const std::string& Str) {
    return DecipherFromBase64(Str, [this](const void* In, void* Out, std::size_t Size) {
        DecryptCFB8bit(In, Out, Size);
    });
}

std::u16string TBlockCipher::EncryptString(const std::u16string& Str) {
    return EncipherToBase64(Str, [this](const void* In, void* Out, std::size_t Size) {
        EncryptCFB8bit(In, Out, Size);
    });
}

std::u16string TBlockCipher::DecryptString(const std::u16string& Str) {
    return DecipherFromBase64(Str, [this](const void* In, void* Out, std::size_t Size) {
        DecryptCFB8bit(In, Out, Size);
    });
}

} // namespace glossary::crypto
