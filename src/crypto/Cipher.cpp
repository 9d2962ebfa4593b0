#include "crypto/Cipher.h"

#include "crypto/CipherErrors.h"
#include "crypto/StreamPieces.h"
#include "crypto/TextCipher.h"
#include "crypto/WipedBytes.h"

#include <ostream>

namespace glossary::crypto {

void TCipher::Init(const void* /*Key*/, int Size, const void* /*InitVector*/) {
    if (fInitialized) {
        Burn();
    }
    // A size below zero can only be a caller's fault; it is refused like 0.
    if (Size <= 0 || Size % 4 != 0 || Size > MaxKeySize()) {
        throw ECipherError(msgInvalidKeySize);
    }
    fInitialized = true;
}

void TCipher::Burn() {
    fInitialized = false;
}

std::string TCipher::EncryptString(const std::string& Str) {
    return EncipherToBase64(
        Str, [this](const void* In, void* Out, std::size_t Size) { Encrypt(In, Out, Size); });
}

std::string TCipher::DecryptString(const std::string& Str) {
    return DecipherFromBase64(
        Str, [this](const void* In, void* Out, std::size_t Size) { Decrypt(In, Out, Size); });
}

std::u16string TCipher::EncryptString(const std::u16string& Str) {
    return EncipherToBase64(
        Str, [this](const void* In, void* Out, std::size_t Size) { Encrypt(In, Out, Size); });
}

std::u16string TCipher::DecryptString(const std::u16string& Str) {
    return DecipherFromBase64(
        Str, [this](const void* In, void* Out, std::size_t Size) { Decrypt(In, Out, Size); });
}

template <typename HashPhrase>
void TCipher::InitThroughHash(const THashClass& HashType, HashPhrase&& Phrase) {
    if (fInitialized) {
        Burn();
    }
    try {
        TWipedBytes digest(static_cast<std::size_t>(HashType.HashSize / 8));
        {
            const std::unique_ptr<THash> hash = HashType.Create();
            hash->Init();
            Phrase(*hash);
            hash->Final(digest.data());
        }
        const int keySize = MaxKeySize() >= HashType.HashSize ? HashType.HashSize : MaxKeySize();
        Init(digest.data(), keySize, nullptr);
    } catch (...) {
        throw ECipherError(msgHashDigestMemory);
    }
}

void TCipher::InitStr(const std::string& Key, const THashClass& HashType) {
    InitThroughHash(HashType, [&Key](THash& Hash) { Hash.UpdateStr(Key); });
}

void TCipher::InitStr(const std::u16string& Key, const THashClass& HashType) {
    InitThroughHash(HashType, [&Key](THash& Hash) { Hash.UpdateStr(Key); });
}

std::size_t TCipher::EncryptStream(std::istream& InStream, std::ostream& OutStream,
                                   std::size_t Size) {
    return ForEachStreamPiece(InStream, Size, [&](std::uint8_t* Piece, std::size_t Count) {
        Encrypt(Piece, Piece, Count);
        OutStream.write(reinterpret_cast<const char*>(Piece), static_cast<std::streamsize>(Count));
    });
}

std::size_t TCipher::DecryptStream(std::istream& InStream, std::ostream& OutStream,
                                   std::size_t Size) {
    return ForEachStreamPiece(InStream, Size, [&](std::uint8_t* Piece, std::size_t Count) {
        Decrypt(Piece, Piece, Count);
        OutStream.write(reinterpret_cast<const char*>(Piece), static_cast<std::streamsize>(Count));
    });
}

} // namespace glossary::crypto
