#pragma once

#include "crypto/WipedBytes.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <istream>

namespace glossary::crypto {

// Streams are read and processed in pieces of this many bytes, the last piece holding the rest.
inline constexpr std::size_t StreamPieceSize = 8192;

// Reads up to Size bytes from Stream piece by piece and hands each piece, in a buffer it may
// change, to Process(bytes, count). Returns the number of bytes read; stops early at the end
// of the stream. The buffer is wiped afterwards.
template <typename Process>
std::size_t forEachStreamPiece(std::istream& stream, std::size_t size, Process&& processPiece) {
    TWipedBytes piece(StreamPieceSize);
    std::size_t total = 0;
    while (total < size) {
        const std::size_t wanted = std::min(StreamPieceSize, size - total);
        stream.read(reinterpret_cast<char*>(piece.data()), static_cast<std::streamsize>(wanted));
        const auto got = static_cast<std::size_t>(stream.gcount());
        if (got == 0) {
            break;
        }
        processPiece(piece.data(), got);
        total += got;
        if (got < wanted) {
            break;
        }
    }
    return total;
}

} // namespace glossary::crypto
