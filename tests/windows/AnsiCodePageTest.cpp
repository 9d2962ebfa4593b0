// Stored texts are narrowed to 8 bits before Base64 decoding, as Windows' ANSI code page would
// narrow them. This reads them through the system's own conversion and compares.
#include "crypto/Base64.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <windows.h>

namespace glossary::crypto {
namespace {

// Converted with the system's ANSI code page, never by best fit (which would turn a foreign
// letter into a Base64 one), decoded, and read as UTF-16LE.
std::u16string DecodedThroughAnsiCodePage(const std::u16string& text) {
    const auto* wide = reinterpret_cast<const wchar_t*>(text.data());
    const int length = static_cast<int>(text.size());
    const int size = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide, length, nullptr, 0,
                                         nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide, length, narrow.data(), size, nullptr,
                        nullptr);
    const std::string bytes = B64DecodeText(narrow);
    std::u16string decoded(bytes.size() / 2, u'\0');
    std::memcpy(decoded.data(), bytes.data(), decoded.size() * 2);
    return decoded;
}

TEST(AnsiCodePage, StoredTextsDecodeAsThroughTheSystemConversion) {
    CPINFO info{};
    ASSERT_TRUE(GetCPInfo(CP_ACP, &info));
    if (info.MaxCharSize != 1) {
        GTEST_SKIP() << "a multi-byte ANSI code page narrows one character to two bytes";
    }
    const std::u16string stored = B64EncodeText(std::u16string(u"capacità parassita"));
    std::vector<std::u16string> texts{stored, u"", u"QQ", u"QQB", u"QQBCAA=="};
    // A foreign character in place of a Base64 one: in the code page (é, €, no-break space)
    // or outside it (中).
    for (const char16_t foreign : {u'\u00E9', u'\u20AC', u'\u00A0', u'\u4E2D'}) {
        std::u16string damaged = stored;
        damaged[5] = foreign;
        texts.push_back(damaged);
    }
    for (const std::u16string& text : texts) {
        EXPECT_EQ(B64DecodeText(text), DecodedThroughAnsiCodePage(text))
            << "stored text of " << text.size() << " code units";
    }
}

} // namespace
} // namespace glossary::crypto
