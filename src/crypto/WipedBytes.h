#pragma once

#include "crypto/SecureWipe.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace glossary::crypto {

// A fixed-size byte buffer for secrets (digests, plaintext copies) that overwrites itself
// when it goes out of scope, also when an exception passes through.
class TWipedBytes {
public:
    explicit TWipedBytes(std::size_t Size) : fBytes(Size) {}
    ~TWipedBytes() { SecureWipe(fBytes.data(), fBytes.size()); }

    TWipedBytes(const TWipedBytes&) = delete;
    TWipedBytes& operator=(const TWipedBytes&) = delete;

    std::uint8_t* data() { return fBytes.data(); }
    const std::uint8_t* data() const { return fBytes.data(); }
    std::size_t size() const { return fBytes.size(); }

private:
    std::vector<std::uint8_t> fBytes;
};

} // namespace glossary::crypto
