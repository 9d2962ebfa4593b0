#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace glossary::crypto::testing {

using TBytes = std::vector<std::uint8_t>;

// The bytes written as pairs of hexadecimal digits; spaces are skipped.
inline TBytes fromHex(std::string_view hex) {
    const auto value = [](char c) {
        return static_cast<std::uint8_t>(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
    };
    TBytes bytes;
    for (std::size_t i = 0; i < hex.size(); ++i) {
        if (hex[i] == ' ') {
            continue;
        }
        bytes.push_back(static_cast<std::uint8_t>(value(hex[i]) << 4U | value(hex[i + 1])));
        ++i;
    }
    return bytes;
}

// Bytes that differ from position to position, for plaintexts.
inline TBytes pattern(std::size_t size, std::uint8_t seed = 1) {
    TBytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<std::uint8_t>(seed + 37 * i + (i >> 3U));
    }
    return bytes;
}

} // namespace glossary::crypto::testing
