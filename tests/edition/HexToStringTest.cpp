/*
 * Checks that hex digits become one UTF-16 unit per pair, in upper or lower case, including an odd
 * digit count and a zero.
 */
#include "edition/HexToString.h"

#include <gtest/gtest.h>
#include <ostream>

namespace glossary {
namespace {

struct HexCase {
    const char* digits;
    std::u16string expected;
};

void PrintTo(const HexCase& c, std::ostream* os) {
    *os << '"' << c.digits << '"';
}

// The name testing means GoogleTest's namespace here; a header declaring glossary::testing, such
// as StoreInvariants.h, would hide it.
class HexToStringTest : public testing::TestWithParam<HexCase> {};

TEST_P(HexToStringTest, DecodesPairsOfDigits) {
    const HexCase& c = GetParam();
    EXPECT_EQ(HexToString(QString::fromLatin1(c.digits)).toStdU16String(), c.expected);
}

// An unpaired last digit counts as a unit of its own: "414" gives 0x41, then 0x04. The zero is
// built with a count, as reading a literal would stop at it.
INSTANTIATE_TEST_SUITE_P(Cases, HexToStringTest,
                         testing::Values(HexCase{"", u""}, HexCase{"4142", u"AB"},
                                         HexCase{"ff", u"\u00FF"}, HexCase{"FF", u"\u00FF"},
                                         HexCase{"414", u"A\u0004"},
                                         HexCase{"00", std::u16string(1, u'\0')},
                                         HexCase{"0a1B2c3D4e5F60718293", u"\u000A\u001B\u002C\u003D"
                                                                         u"\u004E\u005F\u0060\u0071"
                                                                         u"\u0082\u0093"}));

} // namespace
} // namespace glossary
