#pragma once

#include <stdexcept>

namespace glossary::crypto {

// Raised on misuse of a cipher: a bad key size or a failed pass-phrase set-up.
class ECipherError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Raised when a block cipher is used without a key.
class EBlockCipherError : public ECipherError {
public:
    using ECipherError::ECipherError;
};

// Raised when a hash is used before Init.
class EHashError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr const char* MsgInvalidKeySize = "Invalid key size";
inline constexpr const char* MsgCipherNotInitialized = "Cipher not initialized";
inline constexpr const char* MsgHashNotInitialized = "Hash not initialized";
inline constexpr const char* MsgHashDigestMemory =
    "Unable to allocate sufficient memory for hash digest";

} // namespace glossary::crypto
