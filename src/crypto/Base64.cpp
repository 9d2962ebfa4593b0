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
constexpr std::uint8_t PadMarker = 255;
constexpr char NarrowedNonAscii = '?';

constexpr std::array<std::uint8_t, 256> MakeDecodeTable() {
    std::array<std::uint8_t, 256> table{}; // outside the alphabet: 0
    for (std::size_t value = 0; value < Alphabet.size(); ++value) {
        table[static_cast<unsigned char>(Alphabet[value])] = static_cast<std::uint8_t>(value);
    }
    table['='] = PadMarker;
    return table;
}

constexpr std::array<std::uint8_t, 256> DecodeTable = MakeDecodeTable();

char Symbol(unsigned Value) {
    return Alphabet[Value & 63U];
}

std::uint8_t Byte(unsigned Value) {
    return static_cast<std::uint8_t>(Value & 0xFFU);
}

std::size_t DecodeGroup(const std::uint8_t* In, std::uint8_t* Out) {
    const unsigned p = DecodeTable[In[0]];
    const unsigned q = DecodeTable[In[1]];
    const unsigned r = DecodeTable[In[2]];
    const unsigned s = DecodeTable[In[3]];
    Out[0] = Byte((p << 2U) | (q >> 4U));
    if (r == PadMarker) {
        return 1;
    }
    Out[1] = Byte((q << 4U) | (r >> 2U));
    if (s == PadMarker) {
        return 2;
    }
    Out[2] = Byte((r << 6U) | s);
    return 3;
}

std::string NarrowToAnsi(const std::u16string& Text) {
    std::string narrow(Text.size(), '\0');
    for (std::size_t i = 0; i < Text.size(); ++i) {
        narrow[i] = Text[i] < 0x80 ? static_cast<char>(Text[i]) : NarrowedNonAscii;
    }
    return narrow;
}

std::u16string WidenAscii(const std::string& Text) {
    return {Text.begin(), Text.end()};
}

} // namespace

std::size_t B64EncodeBuffer(const void* Input, void* Output, std::size_t Size) {
    const auto* in = static_cast<const std::uint8_t*>(Input);
    auto* out = static_cast<char*>(Output);
    const std::size_t wholeGroups = Size / 3;
    for (std::size_t g = 0; g < wholeGroups; ++g, in += 3, out += 4) {
        out[0] = Symbol(in[0] >> 2U);
        out[1] = Symbol(((in[0] & 3U) << 4U) | (in[1] >> 4U));
        out[2] = Symbol(((in[1] & 15U) << 2U) | (in[2] >> 6U));
        out[3] = Symbol(in[2]);
    }
    switch (Size % 3) {
    case 1:
        out[0] = Symbol(in[0] >> 2U);
        out[1] = Symbol((in[0] & 3U) << 4U);
        out[2] = '=';
        out[3] = '=';
        break;
    case 2:
        out[0] = Symbol(in[0] >> 2U);
        out[1] = Symbol(((in[0] & 3U) << 4U) | (in[1] >> 4U));
        out[2] = Symbol((in[1] & 15U) << 2U);
        out[3] = '=';
        break;
    default:
        break;
    }
    return (Size + 2) / 3 * 4;
}

std::size_t B64DecodeBuffer(const void* Input, void* Output, std::size_t Size) {
    const auto* in = static_cast<const std::uint8_t*>(Input);
    auto* out = static_cast<std::uint8_t*>(Output);
    std::size_t written = 0;
    for (std::size_t g = 0; g < Size / 4; ++g, in += 4) {
        written += DecodeGroup(in, out + written);
    }
    return written;
}

std::string B64EncodeText(const std::string& Text) {
    std::string encoded((Text.size() + 2) / 3 * 4, '\0');
    B64EncodeBuffer(Text.data(), encoded.data(), Text.size());
    return encoded;
}

std::u16string B64EncodeText(const std::u16string& Text) {
    TWipedBytes bytes(2 * Text.size());
    WriteUtf16LE(Text, bytes.data());
    std::string encoded((bytes.size() + 2) / 3 * 4, '\0');
    B64EncodeBuffer(bytes.data(), encoded.data(), bytes.size());
    return WidenAscii(encoded);
}

std::string B64DecodeText(const std::string& Text) {
    std::string decoded(Text.size() / 4 * 3, '\0');
    decoded.resize(B64DecodeBuffer(Text.data(), decoded.data(), Text.size()));
    return decoded;
}

std::u16string B64DecodeText(const std::u16string& Text) {
    const std::string narrow = NarrowToAnsi(Text);
    TWipedBytes bytes(narrow.size() / 4 * 3);
    const std::size_t written = B64DecodeBuffer(narrow.data(), bytes.data(), narrow.size());
    return ReadUtf16LE(bytes.data(), written / 2);
}

} // namespace glossary::crypto
