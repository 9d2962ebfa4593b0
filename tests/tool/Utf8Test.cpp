#include "lib/Utf8.h"

#include <gtest/gtest.h>

namespace glossary::tool {
namespace {

TEST(Utf8, DecodesEveryLengthOfSequence) {
    const std::optional<QString> text = decodeUtf8Strictly("a\xC3\xA8\xE2\x84\xA6\xF0\x9D\x9C\x94");
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, QString::fromUtf16(u"a\u00E8\u2126\U0001D714"));
    EXPECT_EQ(text->size(), 5); // the last character is a surrogate pair
}

TEST(Utf8, KeepsU_FEFFWhereverItStands) {
    // Only a file's leading byte-order mark is dropped, by the file reader; the decoder
    // keeps every U+FEFF, first one included.
    const std::optional<QString> text = decodeUtf8Strictly("\xEF\xBB\xBF"
                                                           "a\xEF\xBB\xBF");
    ASSERT_TRUE(text.has_value());
    // Built unit by unit: QString::fromUtf16 would drop the first U+FEFF itself.
    const QChar mark(0xFEFF);
    EXPECT_EQ(*text, mark + QStringLiteral("a") + mark);
}

TEST(Utf8, RefusesMalformedSequences) {
    for (const char* malformed : {
             "\x80",             // continuation byte without a lead
             "\xC3",             // truncated
             "\xC3\x28",         // lead followed by a non-continuation byte
             "\xC0\xAF",         // overlong "/"
             "\xE0\x80\xAF",     // overlong in three bytes
             "\xED\xA0\x80",     // an encoded surrogate
             "\xF4\x90\x80\x80", // above U+10FFFF
             "\xFF",
         }) {
        EXPECT_FALSE(decodeUtf8Strictly(malformed).has_value())
            << "accepted " << QByteArray(malformed).toHex().toStdString();
    }
}

} // namespace
} // namespace glossary::tool
