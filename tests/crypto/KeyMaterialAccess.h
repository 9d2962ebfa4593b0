#pragma once

#include "crypto/Cast256.h"

#include <algorithm>

namespace glossary::crypto {

// Looks at a cipher's key schedule and vectors, which nothing else may read.
struct TKeyMaterialInspector {
    static bool AllKeyMaterialIs(const TCast256& Cipher, std::uint8_t Value) {
        const auto allBytes = [Value](const auto& Array) {
            const auto* bytes = reinterpret_cast<const std::uint8_t*>(Array.data());
            return std::all_of(bytes, bytes + sizeof(Array),
                               [Value](std::uint8_t b) { return b == Value; });
        };
        const TBlockCipher128& base = Cipher;
        return allBytes(Cipher.Kr) && allBytes(Cipher.Km) && allBytes(base.IV) && allBytes(base.CV);
    }
};

} // namespace glossary::crypto
