#pragma once

#include "crypto/Hash.h"

#include <cstddef>
#include <iosfwd>
#include <string>

namespace glossary::crypto {

// The base of every cipher: key set-up (directly or from a pass phrase through a hash), the
// data, string and stream operations, and the wiping of key material. Sizes of keys are in
// bits, sizes of data in bytes.
class TCipher {
public:
    TCipher() = default;
    virtual ~TCipher() = default;
    TCipher(const TCipher&) = delete;
    TCipher& operator=(const TCipher&) = delete;

    int Id() const { return GetId(); }
    std::string Algorithm() const { return GetAlgorithm(); }
    int MaxKeySize() const { return GetMaxKeySize(); }
    bool Initialized() const { return fInitialized; }

    virtual int GetId() const { return -1; }
    virtual std::string GetAlgorithm() const { return {}; }
    virtual int GetMaxKeySize() const { return -1; }
    virtual bool SelfTest() const { return false; }

    // Sets a key of Size bits from the bytes at Key. InitVector is a starting vector of one
    // block, or nullptr. Burns any key set before.
    virtual void Init(const void* key, int size, const void* initVector);
    // Overwrites all key material and marks the cipher not initialised.
    virtual void Burn();
    // Returns the chaining state to the starting vector.
    virtual void Reset() = 0;
    virtual void Encrypt(const void* indata, void* outdata, std::size_t size) = 0;
    virtual void Decrypt(const void* indata, void* outdata, std::size_t size) = 0;

    // Whole strings in and out; the enciphered form is Base64 text of the same width.
    virtual std::string EncryptString(const std::string& str);
    virtual std::string DecryptString(const std::string& str);
    // The UTF-16 forms encipher the UTF-16LE bytes of the text.
    virtual std::u16string EncryptString(const std::u16string& str);
    virtual std::u16string DecryptString(const std::u16string& str);

    // Sets the key from a pass phrase: the key is the digest of the phrase's bytes (its
    // UTF-16LE bytes for the UTF-16 form), cut to MaxKeySize bits when that is smaller.
    void InitStr(const std::string& key, const THashClass& hashType);
    void InitStr(const std::u16string& key, const THashClass& hashType);

    // Read up to Size bytes from InStream in pieces, pass them through Encrypt or Decrypt and
    // write them to OutStream. Return the number of bytes read.
    std::size_t EncryptStream(std::istream& inStream, std::ostream& outStream, std::size_t size);
    std::size_t DecryptStream(std::istream& inStream, std::ostream& outStream, std::size_t size);

protected:
    bool fInitialized = false;

private:
    template <typename HashPhrase>
    void initThroughHash(const THashClass& hashType, HashPhrase&& phrase);
};

} // namespace glossary::crypto
