#pragma once

#include <concepts>
#include <cstddef>
#include <iosfwd>
#include <memory>
#include <string>

namespace glossary::crypto {

// A message digest: Init, any number of Update calls, then Final, after which the hash is
// burnt and must be initialised again.
class THash {
public:
    THash() = default;
    virtual ~THash() = default;
    THash(const THash&) = delete;
    THash& operator=(const THash&) = delete;

    int Id() const { return GetId(); }
    std::string Algorithm() const { return GetAlgorithm(); }
    int HashSize() const { return GetHashSize(); } // bits
    bool Initialized() const { return fInitialized; }

    virtual int GetId() const { return -1; }
    virtual std::string GetAlgorithm() const { return {}; }
    virtual int GetHashSize() const { return -1; }
    virtual bool SelfTest() const { return false; }

    virtual void Init() = 0;
    // Writes HashSize / 8 bytes to Digest.
    virtual void Final(void* digest) = 0;
    virtual void Burn() { fInitialized = false; }
    virtual void Update(const void* buffer, std::size_t size) = 0;

    // Hashes up to Size bytes read from Stream; returns the number of bytes read.
    std::size_t UpdateStream(std::istream& stream, std::size_t size);
    // Hashes the bytes of Str as they are.
    void UpdateStr(const std::string& str);
    // Hashes the UTF-16LE bytes of Str, without terminator or byte-order mark.
    void UpdateStr(const std::u16string& str);

protected:
    void checkInitialized() const;

    bool fInitialized = false;
};

// What a cipher needs to know about a hash class before it has an object of it: the digest
// size in bits and how to make one.
struct THashClass {
    int HashSize;
    std::unique_ptr<THash> (*create)();
};

template <std::derived_from<THash> T>
inline constexpr THashClass HashClassOf{T::ClassHashSize, []() -> std::unique_ptr<THash> {
                                            return std::make_unique<T>();
                                        }};

} // namespace glossary::crypto
