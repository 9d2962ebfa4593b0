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
    FuzzInput(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    // The bytes after the first one, cut where the first byte's share of them says.
    std::pair<std::string, std::string> splitBytes() const {
        if (m_size == 0) {
            return {};
        }
        const std::size_t rest = m_size - 1;
        const std::size_t cut = rest * m_data[0] / 255;
        const char* bytes = reinterpret_cast<const char*>(m_data + 1);
        return {std::string(bytes, cut), std::string(bytes + cut, rest - cut)};
    }

    std::pair<std::u16string, std::u16string> splitUtf16() const {
        const auto [first, second] = splitBytes();
        return {asUtf16(first), asUtf16(second)};
    }

    std::string bytes() const { return std::string(reinterpret_cast<const char*>(m_data), m_size); }

    std::u16string utf16() const { return asUtf16(bytes()); }

    // The bytes read as little-endian UTF-16 code units; an odd last byte is dropped.
    static std::u16string asUtf16(const std::string& bytes) {
        std::u16string text(bytes.size() / 2, u'\0');
        for (std::size_t i = 0; i < text.size(); ++i) {
            const auto low = static_cast<std::uint8_t>(bytes[2 * i]);
            const auto high = static_cast<std::uint8_t>(bytes[2 * i + 1]);
            text[i] = static_cast<char16_t>(low | (high << 8));
        }
        return text;
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
};

} // namespace glossary::fuzz
