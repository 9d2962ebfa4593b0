#pragma once

#include "crypto/Cast256.h"

#include <algorithm>

namespace glossary::crypto {

// Looks at a cipher's key schedule and vectors, which nothing else may read.
struct TKeyMaterialInspector {
    static bool allKeyMaterialIs(const TCast256& cipher, std::uint8_t value) {
        const auto allBytes = [value](const auto& array) {
            const auto* bytes = reinterpret_cast<const std::uint8_t*>(array.data());
            return std::all_of(bytes, bytes + sizeof(array),
                               [value](std::uint8_t b) { return b == value; });
        };
        const TBlockCipher128& base = cipher;
        return allBytes(cipher.Kr) && allBytes(cipher.Km) && allBytes(base.IV) && allBytes(base.CV);
    }
};

} // namespace glossary::crypto
