/*
 * Pins down the exact results of the text helpers, mostly through tables of input and expected
 * output. Accent folding follows a fixed table, and the tests cover both the characters in it and
 * close relatives that must stay as they are. Positions count from 1, with 0 for not found. The
 * lowering tests form a contrast: asciiLowerCase changes A to Z alone, while LocaleLowerCase also
 * lowers accented, Greek and ligature letters.
 */
#include "text/TextRoutines.h"

#include "text/LocaleLowerCase.h"

#include <gtest/gtest.h>
#include <ostream>

namespace glossary {
namespace {

QString q(const char16_t* text) {
    return QString::fromUtf16(text);
}

// The 29 characters become 31, since æ and œ each turn into two letters. Input and expected text
// run in the same order, so a wrong row shows up at its own place.
TEST(FoldAccents, FoldsEveryCharacterOfTheTableInOrder) {
    const QString table = q(u"\u00C5\u00C0\u00E5\u00E2\u00E1\u00E0\u00E3\u00E7\u00C9\u00C8"
                            u"\u00E8\u00E9\u00EA\u00EB\u00CE\u00EE\u00EC\u00ED\u00EF\u00F1"
                            u"\u00F4\u00F3\u00F6\u00D9\u00F9\u00FB\u00E6\u0153\u0161");
    EXPECT_EQ(FoldAccents(table), q(u"AAaaaaacEEeeeeIiiiinoooUuuaeoes"));
}

// General accent stripping would fail here: ò, ú and Ó stay, although ó, ù and Ù fold.
TEST(FoldAccents, LeavesEveryOtherCharacterAlone) {
    // ò ú ü ä ø ß and the upper-case letters without a row of their own, among them the
    // upper-case forms of œ and š.
    const QString untouched = q(u"\u00F2\u00FA\u00FC\u00E4\u00F8\u00DF\u00C1\u00D2\u00CC\u00C7"
                                u"\u00C6\u0152\u0160\u00D3\u00DA abc-XYZ");
    EXPECT_EQ(FoldAccents(untouched), untouched);
}

TEST(FoldAccents, FoldsWithinWordsAndGrowsForLigatures) {
    EXPECT_EQ(FoldAccents(q(u"perch\u00E8 pi\u00F9 c\u0153ur \u00C9t\u00E9 ")),
              q(u"perche piu coeur Ete "));
}

// Compares buffer addresses, not contents. QString shares its data between copies, so equal
// addresses mean that the text was handed back without a new allocation.
TEST(FoldAccents, ReturnsTextWithoutTableCharactersWithoutCopyingIt) {
    const QString text = q(u"valvola di ritegno \u00F2");
    EXPECT_EQ(FoldAccents(text).constData(), text.constData());
}

TEST(FoldAccentsInPlace, GivesTheSameTextAsFoldAccents) {
    for (const QString& text :
         {q(u"citt\u00E0 \u00E8"), q(u"\u00E6ther \u00E9t\u00E9 \u0153"), q(u""), q(u"plain")}) {
        // The loop variable is const and folding changes its argument, so it works on a copy. The
        // samples include ligatures, which make the text longer, and an empty text.
        QString inPlace = text;
        foldAccentsInPlace(inPlace);
        EXPECT_EQ(inPlace, FoldAccents(text)) << text.toStdString();
    }
}

struct StrLeftCase {
    const char16_t* text;
    std::uint16_t count;
    const char16_t* expected;
};

void PrintTo(const StrLeftCase& c, std::ostream* os) {
    *os << QString::fromUtf16(c.text).toStdString() << " / " << c.count;
}

class StrLeftTest : public testing::TestWithParam<StrLeftCase> {};

TEST_P(StrLeftTest, TakesTheFirstCharacters) {
    EXPECT_EQ(StrLeft(q(GetParam().text), GetParam().count), q(GetParam().expected));
}

// A count beyond the length gives the whole text, and a count of 0 or an empty text gives an empty
// one. The count is in characters, so è is taken whole.
INSTANTIATE_TEST_SUITE_P(Cases, StrLeftTest,
                         testing::Values(StrLeftCase{u"valve", 1, u"v"},
                                         StrLeftCase{u"valve", 3, u"val"},
                                         StrLeftCase{u"valve", 5, u"valve"},
                                         StrLeftCase{u"valve", 40, u"valve"},
                                         StrLeftCase{u"valve", 0, u""}, StrLeftCase{u"", 3, u""},
                                         StrLeftCase{u"\u00E8 x", 1, u"\u00E8"}));

// The position counts from 1, and 0 means not found.
struct FindCase {
    const char16_t* text;
    const char16_t* find;
    int position;
};

void PrintTo(const FindCase& c, std::ostream* os) {
    *os << QString::fromUtf16(c.text).toStdString() << " / "
        << QString::fromUtf16(c.find).toStdString();
}

class FindTest : public testing::TestWithParam<FindCase> {};

TEST_P(FindTest, PositionAndContainsAgree) {
    const FindCase& c = GetParam();
    EXPECT_EQ(StrPosition(q(c.text), q(c.find)), c.position);
    // Both functions are held to one expected number, so they cannot drift apart.
    EXPECT_EQ(StrContains(q(c.text), q(c.find)), c.position > 0);
}

// An empty search text counts as not found, even in an empty text, whereas QString::indexOf plus 1
// would give 1. Case and accents matter: Valve is not found in "ball valve", nor a in città.
INSTANTIATE_TEST_SUITE_P(
    Cases, FindTest,
    testing::Values(FindCase{u"ball valve", u"ball", 1}, FindCase{u"ball valve", u"valve", 6},
                    FindCase{u"ball valve", u"l", 3}, FindCase{u"ball valve", u"Valve", 0},
                    FindCase{u"ball valve", u"valves", 0}, FindCase{u"ball valve", u"", 0},
                    FindCase{u"", u"valve", 0}, FindCase{u"", u"", 0},
                    FindCase{u"citt\u00E0", u"a", 0}));

// Shared by the suites for RemoveBracketed, trimControls and asciiLowerCase.
struct TextCase {
    const char16_t* text;
    const char16_t* expected;
};

// The quotes make leading and trailing spaces visible in the test output.
void PrintTo(const TextCase& c, std::ostream* os) {
    *os << '"' << QString::fromUtf16(c.text).toStdString() << '"';
}

class RemoveBracketedTest : public testing::TestWithParam<TextCase> {};

TEST_P(RemoveBracketedTest, CutsBeforeTheFirstBracket) {
    EXPECT_EQ(RemoveBracketed(q(GetParam().text)), q(GetParam().expected));
}

// The space before the bracket stays, so "valve (ball)" gives "valve " with its blank. A text that
// starts with a bracket is left whole, where a cut would leave nothing.
INSTANTIATE_TEST_SUITE_P(Cases, RemoveBracketedTest,
                         testing::Values(TextCase{u"valve (ball)", u"valve "},
                                         TextCase{u"valve(ball)", u"valve"},
                                         TextCase{u"(ball) valve", u"(ball) valve"},
                                         TextCase{u"ball valve", u"ball valve"},
                                         TextCase{u"a (b) (c)", u"a "}, TextCase{u"x(", u"x"},
                                         TextCase{u"", u""}));

class TrimControlsTest : public testing::TestWithParam<TextCase> {};

TEST_P(TrimControlsTest, RemovesCharactersUpToSpaceAtBothEnds) {
    EXPECT_EQ(trimControls(q(GetParam().text)), q(GetParam().expected));
}

// Spaces inside the text are kept. The no-break space U+00A0 lies above the ordinary space and
// must stay, although QString::trimmed would remove it.
INSTANTIATE_TEST_SUITE_P(Cases, TrimControlsTest,
                         testing::Values(TextCase{u"  ball  valve \t\r\n", u"ball  valve"},
                                         TextCase{u"\u0001\u001Fx\u0000", u"x"},
                                         TextCase{u"\u00A0x\u00A0", u"\u00A0x\u00A0"},
                                         TextCase{u" \t ", u""}, TextCase{u"", u""},
                                         TextCase{u"x", u"x"}));

class AsciiLowerCaseTest : public testing::TestWithParam<TextCase> {};

TEST_P(AsciiLowerCaseTest, LowersOnlyAToZ) {
    EXPECT_EQ(asciiLowerCase(q(GetParam().text)), q(GetParam().expected));
}

// The characters @, [, ` and { are the direct neighbours of A to Z and a to z, so a range that is
// off by one would change one of them.
INSTANTIATE_TEST_SUITE_P(Cases, AsciiLowerCaseTest,
                         testing::Values(TextCase{u"Ball VALVE", u"ball valve"},
                                         TextCase{u"\u00C9t\u00C9 \u00C0", u"\u00C9t\u00C9 \u00C0"},
                                         TextCase{u"@[`{Z", u"@[`{z"}, TextCase{u"", u""}));

// The multiplication sign U+00D7 lies among the accented capitals but has no lower case. Lowering
// by a fixed offset of 32 would turn it into the division sign.
TEST(LocaleLowerCase, LowersAccentedAndOtherScriptsToo) {
    QString text = q(u"\u00C0 \u00C9T\u00C9 \u00D7 \u0152 \u0160 \u0394");
    LocaleLowerCase(QLocale()).apply(text);
    EXPECT_EQ(text, q(u"\u00E0 \u00E9t\u00E9 \u00D7 \u0153 \u0161 \u03B4"));
}

} // namespace
} // namespace glossary
