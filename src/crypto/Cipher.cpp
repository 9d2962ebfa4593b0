/*
 * Implements what ciphers share whatever their algorithm: checking the key size, deriving a key
 * from a pass phrase, and feeding strings and streams to the virtual Encrypt and Decrypt. InitStr
 * hashes the phrase and passes the digest to the virtual Init, so a derived cipher's own set-up
 * runs. fInitialized records whether a key is set.
 */
#include "crypto/Cipher.h"

#include "crypto/CipherErrors.h"
#include "crypto/StreamPieces.h"
#include "crypto/TextCipher.h"
#include "crypto/WipedBytes.h"

#include <ostream>

namespace glossary::crypto {

void TCipher::Init(const void* /*Key*/, int size, const void* /*InitVector*/) {
    // Burning comes before the size check, so a refused size leaves the cipher without a key
    // instead of with the old one.
    if (fInitialized) {
        Burn();
    }
    // A size below zero can only be a caller's fault; it is refused like 0.
    if (size <= 0 || size % 4 != 0 || size > MaxKeySize()) {
        throw ECipherError(MsgInvalidKeySize);
    }
    fInitialized = true;
}

// This class holds no key material, only the flag; a derived class has to overwrite its own.
void TCipher::Burn() {
    fInitialized = false;
}

std::string TCipher::EncryptString(const std::string& str) {
    return encipherToBase64(
        str, [this](const void* in, void* out, std::size_t size) { Encrypt(in, out, size); });
}

std::string TCipher::DecryptString(const std::string& str) {
    return decipherFromBase64(
        str, [this](const void* in, void* out, std::size_t size) { Decrypt(in, out, size); });
}

std::u16string TCipher::EncryptString(const std::u16string& str) {
    return encipherToBase64(
        str, [this](const void* in, void* out, std::size_t size) { Encrypt(in, out, size); });
}

std::u16string TCipher::DecryptString(const std::u16string& str) {
    return decipherFromBase64(
        str, [this](const void* in, void* out, std::size_t size) { Decrypt(in, out, size); });
}

// Phrase is a callback that feeds the text to the hash, which lets both string widths share this
// code.
template <typename HashPhrase>
void TCipher::initThroughHash(const THashClass& hashType, HashPhrase&& phrase) {
    if (fInitialized) {
        Burn();
    }
    try {
        // HashSize is in bits: a 160-bit hash needs 20 bytes.
        TWipedBytes digest(static_cast<std::size_t>(hashType.HashSize / 8));
        {
            const std::unique_ptr<THash> hash = hashType.create();
            hash->Init();
            phrase(*hash);
            hash->Final(digest.data());
        }
        // The smaller of the two sizes wins: under a 256-bit maximum, a 160-bit digest is used
        // whole, while a 512-bit one gives its first 256 bits.
        const int keySize = MaxKeySize() >= hashType.HashSize ? hashType.HashSize : MaxKeySize();
        Init(digest.data(), keySize, nullptr);
    } catch (...) {
        throw ECipherError(MsgHashDigestMemory);
    }
}

void TCipher::InitStr(const std::string& key, const THashClass& hashType) {
    initThroughHash(hashType, [&key](THash& hash) { hash.UpdateStr(key); });
}

void TCipher::InitStr(const std::u16string& key, const THashClass& hashType) {
    initThroughHash(hashType, [&key](THash& hash) { hash.UpdateStr(key); });
}

std::size_t TCipher::EncryptStream(std::istream& inStream, std::ostream& outStream,
                                   std::size_t size) {
    return forEachStreamPiece(inStream, size, [&](std::uint8_t* piece, std::size_t count) {
        // The piece is enciphered in place, so Encrypt must accept the same buffer as input and
        // output.
        Encrypt(piece, piece, count);
        outStream.write(reinterpret_cast<const char*>(piece), static_cast<std::streamsize>(count));
    });
}

std::size_t TCipher::DecryptStream(std::istream& inStream, std::ostream& outStream,
                                   std::size_t size) {
    return forEachStreamPiece(inStream, size, [&](std::uint8_t* piece, std::size_t count) {
        Decrypt(piece, piece, count);
        outStream.write(reinterpret_cast<const char*>(piece), static_cast<std::streamsize>(count));
    });
}

} // namespace glossary::crypto
