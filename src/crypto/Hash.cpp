/*
 * Feeds streams and strings into a hash by turning each into runs of bytes for the virtual Update,
 * so a digest class needs no input handling of its own.
 */
#include "crypto/Hash.h"

#include "crypto/CipherErrors.h"
#include "crypto/StreamPieces.h"
#include "crypto/Utf16Bytes.h"
#include "crypto/WipedBytes.h"

namespace glossary::crypto {

std::size_t THash::UpdateStream(std::istream& stream, std::size_t size) {
    return forEachStreamPiece(stream, size, [this](const std::uint8_t* piece, std::size_t count) {
        Update(piece, count);
    });
}

void THash::UpdateStr(const std::string& str) {
    Update(str.data(), str.size());
}

void THash::UpdateStr(const std::u16string& str) {
    // Holds two bytes a code unit, so "ab" is hashed as 61 00 62 00.
    TWipedBytes bytes(2 * str.size());
    writeUtf16Le(str, bytes.data());
    Update(bytes.data(), bytes.size());
}

void THash::checkInitialized() const {
    if (!fInitialized) {
        throw EHashError(MsgHashNotInitialized);
    }
}

} // namespace glossary::crypto
