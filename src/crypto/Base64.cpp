/*
 * Turns bytes into Base64 characters and back, three bytes to four characters at a time. The two
 * buffer functions do the work on memory the caller has sized; the text functions allocate that
 * memory, call them and, when decoding, cut the result to the bytes really written. UTF-16 text
 * passes through its little-endian bytes on the way in and out. Nothing is kept between calls.
 */
#include "crypto/Base64.h"

#include "crypto/Utf16Bytes.h"
#include "crypto/WipedBytes.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace glossary::crypto {

namespace {

constexpr std::string_view Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Symbol values run from 0 to 63, so 255 cannot be mistaken for one.
constexpr std::uint8_t PadMarker = 255;
constexpr char NarrowedNonAscii = '?';

constexpr std::array<std::uint8_t, 256> makeDecodeTable() {
    std::array<std::uint8_t, 256> table{}; // outside the alphabet: 0
    for (std::size_t value = 0; value < Alphabet.size(); ++value) {
        table[static_cast<unsigned char>(Alphabet[value])] = static_cast<std::uint8_t>(value);
    }
    table['='] = PadMarker;
    return table;
}

constexpr std::array<std::uint8_t, 256> DecodeTable = makeDecodeTable();

// The mask keeps the index within the 64 symbols, so callers may pass a value with higher bits
// still set.
char symbol(unsigned value) {
    return Alphabet[value & 63U];
}

std::uint8_t byte(unsigned value) {
    return static_cast<std::uint8_t>(value & 0xFFU);
}

// Returns how many bytes the group gave. "TWE=" has the values 19, 22, 4 and the marker: the first
// byte is 76 | 1 = 77, the second is 353 cut to 8 bits = 97, and the result is 2. All four
// characters are looked up before the first write, so decoding over the input itself works.
std::size_t decodeGroup(const std::uint8_t* in, std::uint8_t* out) {
    const unsigned p = DecodeTable[in[0]];
    const unsigned q = DecodeTable[in[1]];
    const unsigned r = DecodeTable[in[2]];
    const unsigned s = DecodeTable[in[3]];
    out[0] = byte((p << 2U) | (q >> 4U));
    if (r == PadMarker) {
        return 1;
    }
    out[1] = byte((q << 4U) | (r >> 2U));
    if (s == PadMarker) {
        return 2;
    }
    out[2] = byte((r << 6U) | s);
    return 3;
}

// One byte comes out per UTF-16 unit, so the grouping by four is unchanged; the "?" then decodes
// as value 0.
std::string narrowToAnsi(const std::u16string& text) {
    std::string narrow(text.size(), '\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        narrow[i] = text[i] < 0x80 ? static_cast<char>(text[i]) : NarrowedNonAscii;
    }
    return narrow;
}

std::u16string widenAscii(const std::string& text) {
    return {text.begin(), text.end()};
}

} // namespace

std::size_t B64EncodeBuffer(const void* input, void* output, std::size_t size) {
    const auto* in = static_cast<const std::uint8_t*>(input);
    auto* out = static_cast<char*>(output);
    const std::size_t wholeGroups = size / 3;
    for (std::size_t g = 0; g < wholeGroups; ++g, in += 3, out += 4) {
        out[0] = symbol(in[0] >> 2U);
        out[1] = symbol(((in[0] & 3U) << 4U) | (in[1] >> 4U));
        out[2] = symbol(((in[1] & 15U) << 2U) | (in[2] >> 6U));
        out[3] = symbol(in[2]);
    }
    // The one or two bytes left over are handled apart so that nothing past the end of the input
    // is read.
    switch (size % 3) {
    case 1:
        out[0] = symbol(in[0] >> 2U);
        out[1] = symbol((in[0] & 3U) << 4U);
        out[2] = '=';
        out[3] = '=';
        break;
    case 2:
        out[0] = symbol(in[0] >> 2U);
        out[1] = symbol(((in[0] & 3U) << 4U) | (in[1] >> 4U));
        out[2] = symbol((in[1] & 15U) << 2U);
        out[3] = '=';
        break;
    default:
        break;
    }
    // Rounded up to whole groups: 4 bytes give 6 / 3 * 4 = 8 characters.
    return (size + 2) / 3 * 4;
}

std::size_t B64DecodeBuffer(const void* input, void* output, std::size_t size) {
    const auto* in = static_cast<const std::uint8_t*>(input);
    auto* out = static_cast<std::uint8_t*>(output);
    std::size_t written = 0;
    // Characters after the last whole group are ignored: of 10 characters, 8 are decoded.
    for (std::size_t g = 0; g < size / 4; ++g, in += 4) {
        // Output advances by the bytes really produced, so a group following a padded one leaves
        // no gap.
        written += decodeGroup(in, out + written);
    }
    return written;
}

std::string B64EncodeText(const std::string& text) {
    std::string encoded((text.size() + 2) / 3 * 4, '\0');
    B64EncodeBuffer(text.data(), encoded.data(), text.size());
    return encoded;
}

std::u16string B64EncodeText(const std::u16string& text) {
    TWipedBytes bytes(2 * text.size());
    writeUtf16Le(text, bytes.data());
    std::string encoded((bytes.size() + 2) / 3 * 4, '\0');
    B64EncodeBuffer(bytes.data(), encoded.data(), bytes.size());
    return widenAscii(encoded);
}

std::string B64DecodeText(const std::string& text) {
    std::string decoded(text.size() / 4 * 3, '\0');
    // The first size is the upper limit; "TWE=" reserves 3 bytes and keeps 2.
    decoded.resize(B64DecodeBuffer(text.data(), decoded.data(), text.size()));
    return decoded;
}

std::u16string B64DecodeText(const std::u16string& text) {
    const std::string narrow = narrowToAnsi(text);
    TWipedBytes bytes(narrow.size() / 4 * 3);
    const std::size_t written = B64DecodeBuffer(narrow.data(), bytes.data(), narrow.size());
    return readUtf16Le(bytes.data(), written / 2);
}

} // namespace glossary::crypto
