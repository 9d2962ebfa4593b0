#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace glossary::crypto::testing {

using TBytes = std::vector<std::uint8_t>;

// The bytes written as pairs of hexadecimal digits; spaces are skipped.
inline TBytes FromHex(std::string_view Hex) {
    const auto value = [](char c) {
        return static_cast<std::uint8_t>(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
    };
    TBytes bytes;
    for (std::size_t i = 0; i < Hex.size(); ++i) {
        if (Hex[i] == ' ') {
            continue;
        }
        bytes.push_back(static_cast<std::uint8_t>(value(Hex[i]) << 4U | value(Hex[i + 1])));
        ++i;
    }
    return bytes;
}

// Bytes that differ from position to position, for plaintexts.
inline TBytes Pattern(std::size_t Size, std::uint8_t Seed = 1) {
    TBytes bytes(Size);
    for (std::size_t i = 0; i < Size; ++i) {
        bytes[i] = static_cast<std::uint8_t>(Seed + 37 * i + (i >> 3U));
    }
    return bytes;
}

} // namespace glossary::crypto::testing
