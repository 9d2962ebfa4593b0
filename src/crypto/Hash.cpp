#include "crypto/Hash.h"

#include "crypto/CipherErrors.h"
#include "crypto/StreamPieces.h"
#include "crypto/Utf16Bytes.h"
#include "crypto/WipedBytes.h"

namespace glossary::crypto {

std::size_t THash::UpdateStream(std::istream& Stream, std::size_t Size) {
    return ForEachStreamPiece(Stream, Size, [this](const std::uint8_t* Piece, std::size_t Count) {
        Update(Piece, Count);
    });
}

void THash::UpdateStr(const std::string& Str) {
    Update(Str.data(), Str.size());
}

void THash::UpdateStr(const std::u16string& Str) {
    TWipedBytes bytes(2 * Str.size());
    WriteUtf16LE(Str, bytes.data());
    Update(bytes.data(), bytes.size());
}

void THash::CheckInitialized() const {
    if (!fInitialized) {
        throw EHashError(msgHashNotInitialized);
    }
}

} // namespace glossary::crypto
