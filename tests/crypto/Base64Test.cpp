/*
 * Pins down the Base64 routines for narrow strings, raw buffers and UTF-16 text. Fixed vectors
 * check encoding and decoding separately, and round trips check that the two agree. The
 * decode-only cases record how incomplete groups, early padding and foreign characters are
 * treated. The UTF-16 tests treat each code unit as two bytes, low byte first.
 */
#include "crypto/Base64.h"

#include <gtest/gtest.h>
#include <string>

namespace glossary::crypto {
namespace {

// Widens char by char, so it suits ASCII only: where char is signed, a byte above 0x7F would turn
// into a 0xFFxx unit.
std::u16string wide(const std::string& ascii) {
    return {ascii.begin(), ascii.end()};
}

struct TRfcCase {
    std::string bytes;
    std::string encoded;
};

class Base64RfcTest : public ::testing::TestWithParam<TRfcCase> {};

TEST_P(Base64RfcTest, EncodesAndDecodes) {
    EXPECT_EQ(B64EncodeText(GetParam().bytes), GetParam().encoded);
    EXPECT_EQ(B64DecodeText(GetParam().encoded), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(Rfc4648, Base64RfcTest,
                         ::testing::Values(TRfcCase{"", ""}, TRfcCase{"f", "Zg=="},
                                           TRfcCase{"fo", "Zm8="}, TRfcCase{"foo", "Zm9v"},
                                           TRfcCase{"foob", "Zm9vYg=="},
                                           TRfcCase{"fooba", "Zm9vYmE="},
                                           TRfcCase{"foobar", "Zm9vYmFy"}));

TEST(Base64, BufferRoutinesReportWhatTheyWrote) {
    const std::string bytes = "foobar!";
    // Seven bytes make three groups, the last one padded, so 3 * 4 = 12 characters.
    std::string encoded(12, '\0');
    EXPECT_EQ(B64EncodeBuffer(bytes.data(), encoded.data(), bytes.size()), 12U);
    EXPECT_EQ(encoded, "Zm9vYmFyIQ==");
    // Sized for three full groups of 3 bytes, although the padding leaves only 7 to compare.
    std::string decoded(9, '\0');
    EXPECT_EQ(B64DecodeBuffer(encoded.data(), decoded.data(), encoded.size()), 7U);
    EXPECT_EQ(decoded.substr(0, 7), bytes);
}

// Checked in one direction only, because these inputs are not what the encoder yields: "ffo"
// encodes to "ZmZv", not "Zg==Zm8=".
struct TDecodeCase {
    std::string encoded;
    std::string bytes;
};

class Base64DecodeTest : public ::testing::TestWithParam<TDecodeCase> {};

TEST_P(Base64DecodeTest, DecodesWholeGroupsOnly) {
    EXPECT_EQ(B64DecodeText(GetParam().encoded), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, Base64DecodeTest,
    ::testing::Values(TDecodeCase{"Z", ""}, TDecodeCase{"Zm", ""}, TDecodeCase{"Zm9", ""},
                      TDecodeCase{"Zm9vY", "foo"}, TDecodeCase{"Zm9vYm", "foo"},
                      TDecodeCase{"Zg==Zm8=", "ffo"}, // a short group does not stop decoding
                      TDecodeCase{"Z!==", "d"},       // outside the alphabet counts as "A"
                      TDecodeCase{"ZA==", "d"}, TDecodeCase{"Zg=x", "f"})); // "=" third: one byte

TEST(Base64, EveryByteValueRoundTrips) {
    std::string all;
    for (int b = 0; b < 256; ++b) {
        all.push_back(static_cast<char>(b));
    }
    // 37 leaves remainder 1 when divided by 3, so successive sizes 0, 37 and 74 end in a full
    // group, one spare byte and two spare bytes.
    for (std::size_t size = 0; size <= all.size(); size += 37) {
        const std::string bytes = all.substr(0, size);
        EXPECT_EQ(B64DecodeText(B64EncodeText(bytes)), bytes) << size;
    }
}

TEST(Base64, Utf16TextIsEncodedFromItsLittleEndianBytes) {
    EXPECT_EQ(B64EncodeText(std::u16string(u"A")), u"QQA=");            // 41 00
    EXPECT_EQ(B64EncodeText(std::u16string(u"\u20AC")), u"rCA=");       // AC 20
    EXPECT_EQ(B64EncodeText(std::u16string(u"foo")), wide("ZgBvAG8A")); // 6 bytes, no "="
    EXPECT_EQ(B64EncodeText(std::u16string()), u"");
}

TEST(Base64, Utf16DecodingReadsPairsOfBytesAndDropsAnOddOne) {
    EXPECT_EQ(B64DecodeText(std::u16string(u"QQA=")), u"A");
    // The first byte is the low half, so 66 6F becomes 0x6F66.
    EXPECT_EQ(B64DecodeText(std::u16string(u"Zm8=")), u"\u6F66"); // 66 6F
    EXPECT_EQ(B64DecodeText(std::u16string(u"Zg==")), u"");       // one byte
    EXPECT_EQ(B64DecodeText(std::u16string(u"Zm9v")), u"\u6F66"); // three bytes
    EXPECT_EQ(B64DecodeText(std::u16string(u"Zm9vYg==")), u"\u6F66\u626F");
}

// The three results are compared with each other, not with a literal. A character that expanded to
// several bytes would shift the groups after it and break the equality.
TEST(Base64, Utf16DecodingTurnsNonAsciiIntoOneFixedCharacter) {
    const std::u16string a = B64DecodeText(std::u16string(u"Z\u00E9AAZm8="));
    EXPECT_EQ(a, B64DecodeText(std::u16string(u"Z\u4E2DAAZm8=")));
    EXPECT_EQ(a, B64DecodeText(std::u16string(u"Z?AAZm8=")));
}

TEST(Base64, Utf16TextRoundTripsIncludingSurrogates) {
    const std::u16string text = u"Pressione \u2264 10 bar \U0001F527 \u00E0\u00E8";
    // Sizes count code units, so one cut falls between the surrogates of U+1F527 and the lone half
    // must survive too.
    for (std::size_t size = 0; size <= text.size(); ++size) {
        const std::u16string part = text.substr(0, size);
        EXPECT_EQ(B64DecodeText(B64EncodeText(part)), part) << size;
    }
}

} // namespace
} // namespace glossary::crypto
