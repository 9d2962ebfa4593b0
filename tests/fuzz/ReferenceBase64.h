#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace glossary::fuzz {

// A plain Base64 decoder written from the rules alone, to hold the program's decoder against:
// groups of four characters, "=" as a marker that shortens its group, characters outside
// the alphabet worth 0, characters after the last whole group ignored.
inline int referenceBase64Value(char c) {
    constexpr std::string_view Alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    if (c == '=') {
        return 255;
    }
    const std::size_t at = Alphabet.find(c);
    return at == std::string_view::npos ? 0 : static_cast<int>(at);
}

inline std::string referenceBase64Decode(std::string_view text) {
    std::string bytes;
    for (std::size_t group = 0; group + 4 <= text.size(); group += 4) {
        const int p = referenceBase64Value(text[group]);
        const int q = referenceBase64Value(text[group + 1]);
        const int r = referenceBase64Value(text[group + 2]);
        const int s = referenceBase64Value(text[group + 3]);
        bytes += static_cast<char>(((p << 2) | (q >> 4)) & 0xFF);
        if (r == 255) {
            continue;
        }
        bytes += static_cast<char>(((q << 4) | (r >> 2)) & 0xFF);
        if (s == 255) {
            continue;
        }
        bytes += static_cast<char>(((r << 6) | s) & 0xFF);
    }
    return bytes;
}

} // namespace glossary::fuzz
