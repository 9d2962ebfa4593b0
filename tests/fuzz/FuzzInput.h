#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

namespace glossary::fuzz {

// Takes a fuzzer's bytes apart: the first byte tells where the input splits in two, so the
// fuzzer can vary both parts (a text and a pattern, a key and a stored text) independently.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* Data, std::size_t Size) : fData(Data), fSize(Size) {}

    // The bytes after the first one, cut where the first byte's share of them says.
    std::pair<std::string, std::string> SplitBytes() const {
        if (fSize == 0) {
            return {};
        }
        const std::size_t rest = fSize - 1;
        const std::size_t cut = rest * fData[0] / 255;
        const char* bytes = reinterpret_cast<const char*>(fData + 1);
        return {std::string(bytes, cut), std::string(bytes + cut, rest - cut)};
    }

    std::pair<std::u16string, std::u16string> SplitUtf16() const {
        const auto [first, second] = SplitBytes();
        return {AsUtf16(first), AsUtf16(second)};
    }

    std::string bytes() const { return std::string(reinterpret_cast<const char*>(fData), fSize); }

    std::u16string Utf16() const { return AsUtf16(bytes()); }

    // The bytes read as little-endian UTF-16 code units; an odd last byte is dropped.
    static std::u16string AsUtf16(const std::string& Bytes) {
        std::u16string text(Bytes.size() / 2, u'\0');
        for (std::size_t i = 0; i < text.size(); ++i) {
            const auto low = static_cast<std::uint8_t>(Bytes[2 * i]);
            const auto high = static_cast<std::uint8_t>(Bytes[2 * i + 1]);
            text[i] = static_cast<char16_t>(low | (high << 8));
        }
        return text;
    }

private:
    const std::uint8_t* fData;
    std::size_t fSize;
};

} // namespace glossary::fuzz
