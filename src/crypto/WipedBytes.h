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
    explicit TWipedBytes(std::size_t size) : m_bytes(size) {}
    ~TWipedBytes() { secureWipe(m_bytes.data(), m_bytes.size()); }

    TWipedBytes(const TWipedBytes&) = delete;
    TWipedBytes& operator=(const TWipedBytes&) = delete;

    std::uint8_t* data() { return m_bytes.data(); }
    const std::uint8_t* data() const { return m_bytes.data(); }
    std::size_t size() const { return m_bytes.size(); }

private:
    std::vector<std::uint8_t> m_bytes;
};

} // namespace glossary::crypto
