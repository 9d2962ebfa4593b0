/*
 * Checks text matching at two levels: the yes or no answer of TextMatcher, and the search key and
 * target text that explain it. The cases are table rows, each with its own MatchRules, run through
 * one parameterised test per table. When a match row fails, the message shows the key and target
 * made by the helpers here, so the difference can be read off directly. The expected targets
 * further down show why the whole-word rows come out as they do.
 */
#include "text/TextMatcher.h"

#include <gtest/gtest.h>
#include <ostream>

namespace glossary {
namespace {

QString q(const char16_t* text) {
    return QString::fromUtf16(text);
}

QString buildSearchKey(const QString& searchText, const MatchRules& rules, const QLocale& locale) {
    return searchKeyOf(searchText, rules, LocaleLowerCase(locale));
}

// The views point into the caller's strings. Temporaries made in the call live until the full
// expression ends, and the result is a string of its own, so nothing refers to them afterwards.
QString buildTarget(std::initializer_list<QStringView> chosenTexts, const MatchRules& rules,
                    const QLocale& locale) {
    QString target;
    buildTargetText(std::span(chosenTexts.begin(), chosenTexts.size()), rules,
                    LocaleLowerCase(locale), target);
    return target;
}

// Each constant names just the rules it switches on; the rest keep the defaults of MatchRules. The
// Plain rows expect those defaults to find parts of words, ignore case and respect accents.
constexpr MatchRules Plain{};
constexpr MatchRules Words{.wholeWordsOnly = true};
constexpr MatchRules Exact{.caseSensitive = true};
constexpr MatchRules Folding{.ignoreAccents = true};
constexpr MatchRules ExactFolding{.caseSensitive = true, .ignoreAccents = true};

// One search against an entry of two texts; a hit in either one is enough. The what field labels
// the row in test output.
struct MatchCase {
    const char* what;
    const char16_t* searchText;
    const char16_t* text1;
    const char16_t* text2;
    MatchRules rules;
    bool matches;
};

// GoogleTest finds this overload through the namespace of MatchCase, so the two must stay
// together; otherwise it would print the struct as raw bytes.
void PrintTo(const MatchCase& c, std::ostream* os) {
    *os << c.what;
}

class MatchingTest : public testing::TestWithParam<MatchCase> {};

TEST_P(MatchingTest, DecidesAsTheRulesSay) {
    const MatchCase& c = GetParam();
    // A fixed locale keeps the expected lower case independent of the machine's settings.
    const QLocale english(QLocale::English);
    TextMatcher matcher(q(c.searchText), c.rules, english);
    EXPECT_EQ(matcher.matches({q(c.text1), q(c.text2)}), c.matches)
        << "key [" << buildSearchKey(q(c.searchText), c.rules, english).toStdString()
        << "] target [" << buildTarget({q(c.text1), q(c.text2)}, c.rules, english).toStdString()
        << "]";
}

// A whole-word key is wrapped in spaces and sought in a target whose word boundaries have become
// spaces: " valve " occurs in " check valve " but not in " (ball valve) ". The key keeps its own
// hyphens, underscores and comma-spaces, so a key containing one finds nothing under Words, even
// in an identical text. A phrase cannot run from one text into the next, because two spaces part
// them. Lowering precedes folding, so Ó reaches o through ó under Folding but stays Ó under
// ExactFolding.
INSTANTIATE_TEST_SUITE_P(
    Cases, MatchingTest,
    testing::Values(
        MatchCase{"substring inside a word", u"alv", u"ball valve", u"", Plain, true},
        MatchCase{"case folded both sides", u"BALL", u"Ball Valve", u"", Plain, true},
        MatchCase{"case-sensitive differs", u"BALL", u"Ball Valve", u"", Exact, false},
        MatchCase{"case-sensitive equal", u"Ball", u"Ball Valve", u"", Exact, true},
        MatchCase{"full lower case of accents", u"\u00C0NCORA", u"\u00E0ncora", u"", Plain, true},
        MatchCase{"accents respected", u"velocita", u"velocit\u00E0", u"", Plain, false},
        MatchCase{"accents ignored in target", u"velocita", u"velocit\u00E0", u"", Folding, true},
        MatchCase{"accents ignored in key", u"perch\u00E9", u"perch\u00E8", u"", Folding, true},
        MatchCase{"o grave is not folded", u"pero", u"per\u00F2", u"", Folding, false},
        MatchCase{"AE ligature not folded", u"AEther", u"\u00C6ther", u"", ExactFolding, false},
        MatchCase{"AE ligature lowered then folded", u"aether", u"\u00C6ther", u"", Folding, true},
        MatchCase{"ae ligature folded", u"aether", u"\u00E6ther", u"", Folding, true},
        MatchCase{"lower case meets folding", u"ETE", u"\u00C9t\u00C9", u"", Folding, true},
        MatchCase{"E acute folds case-sensitive", u"\u00C9cole", u"Ecole", u"", ExactFolding, true},
        MatchCase{"O acute stays case-sensitive", u"\u00D3pera", u"Opera", u"", ExactFolding,
                  false},
        MatchCase{"O acute meets O acute", u"\u00D3pera", u"\u00D3pera", u"", ExactFolding, true},
        MatchCase{"O acute lowered then folded", u"\u00D3pera", u"Opera", u"", Folding, true},
        MatchCase{"whole word between spaces", u"ball", u"the ball valve", u"", Words, true},
        MatchCase{"whole word at start", u"ball", u"ball valve", u"", Words, true},
        MatchCase{"whole word at end", u"valve", u"ball valve", u"", Words, true},
        MatchCase{"whole word in second text", u"valvola", u"ball valve", u"valvola", Words, true},
        MatchCase{"whole word before hyphen", u"check", u"check-valve", u"", Words, true},
        MatchCase{"whole word after hyphen", u"valve", u"check-valve", u"", Words, true},
        MatchCase{"whole word at underscore", u"valve", u"valve_seat", u"", Words, true},
        MatchCase{"whole word at comma space", u"valve", u"valve, ball", u"", Words, true},
        MatchCase{"no boundary at bracket", u"valve", u"(ball valve)", u"", Words, false},
        MatchCase{"no boundary at full stop", u"valve", u"ball valve.", u"", Words, false},
        MatchCase{"no boundary at bare comma", u"valve", u"valve,ball", u"", Words, false},
        MatchCase{"part of a longer word", u"valve", u"valves", u"", Words, false},
        MatchCase{"longer word without whole words", u"valve", u"valves", u"", Plain, true},
        MatchCase{"three letters whole word", u"tap", u"tap water", u"", Words, true},
        MatchCase{"three letters inside word", u"tap", u"taper", u"", Words, false},
        MatchCase{"key with hyphen never matches", u"check-valve", u"check-valve", u"", Words,
                  false},
        MatchCase{"key with hyphen without words", u"check-valve", u"check-valve", u"", Plain,
                  true},
        MatchCase{"key with underscore", u"valve_seat", u"valve_seat", u"", Words, false},
        MatchCase{"key with comma space", u"valve, ball", u"valve, ball", u"", Words, false},
        MatchCase{"phrase does not span texts", u"valve valvola", u"ball valve", u"valvola", Plain,
                  false},
        MatchCase{"empty key never matches", u"", u"ball valve", u"", Plain, false},
        MatchCase{"blank key never matches", u" \t ", u"ball valve", u"", Plain, false},
        MatchCase{"empty texts", u"valve", u"", u"", Plain, false}));

// Two texts and the exact target string expected from them, spaces included.
struct TargetCase {
    const char* what;
    const char16_t* text1;
    const char16_t* text2;
    MatchRules rules;
    const char16_t* target;
};

void PrintTo(const TargetCase& c, std::ostream* os) {
    *os << c.what;
}

class TargetTextTest : public testing::TestWithParam<TargetCase> {};

TEST_P(TargetTextTest, IsBuiltByTheFixedSteps) {
    const TargetCase& c = GetParam();
    EXPECT_EQ(buildTarget({q(c.text1), q(c.text2)}, c.rules, QLocale(QLocale::English)),
              q(c.target));
}

// Each text has a space on both sides, so two empty texts still give four spaces. Hyphens are
// replaced before comma-spaces: "a,-b" becomes "a, b" and then "a b". The comma step is a single
// pass: in "a,, b" the second comma and the space become one space, and the resulting "a, b" is
// not shortened again. Œ has no folding of its own, so CŒUR becomes coeur only because it is
// lowered first.
INSTANTIATE_TEST_SUITE_P(
    Cases, TargetTextTest,
    testing::Values(
        TargetCase{"texts between single spaces", u"Ball", u"Sfera", Exact, u" Ball  Sfera "},
        TargetCase{"empty texts keep their spaces", u"", u"", Exact, u"    "},
        TargetCase{"boundaries become spaces", u"a-b_c, d", u"x,y", Words, u" a b c d  x,y "},
        TargetCase{"hyphen completes a comma space", u"a,-b", u"", Words, u" a b   "},
        TargetCase{"double comma", u"a,, b", u"", Words, u" a, b   "},
        TargetCase{"lower case then folding", u"\u00C9T\u00C9", u"C\u0152UR",
                   MatchRules{.ignoreAccents = true}, u" ete  coeur "},
        TargetCase{"no boundaries without whole words", u"a-b", u"", Plain, u" a-b   "}));

// The key gets its outer spaces under whole-word rules alone, and accents survive unless folding
// is on. With case-sensitive folding the capital stays, so Été gives Ete. The hyphen in "a-b" is
// kept, unlike in a target.
TEST(SearchKey, IsWrappedLoweredAndFolded) {
    const QLocale english(QLocale::English);
    EXPECT_EQ(buildSearchKey(q(u"\u00C9t\u00E9"), Plain, english), q(u"\u00E9t\u00E9"));
    EXPECT_EQ(buildSearchKey(q(u"\u00C9t\u00E9"), Words, english), q(u" \u00E9t\u00E9 "));
    EXPECT_EQ(buildSearchKey(q(u"\u00C9t\u00E9"), ExactFolding, english), q(u"Ete"));
    EXPECT_EQ(buildSearchKey(q(u"a-b"), Words, english), q(u" a-b "));
}

TEST(SearchKey, FollowsTheLocalesLowerCaseRules) {
    EXPECT_EQ(buildSearchKey(q(u"TIR"), Plain, QLocale(QLocale::English)), q(u"tir"));
    EXPECT_EQ(buildSearchKey(q(u"TIR"), Plain, QLocale(QLocale::Turkish)), q(u"t\u0131r"));
}

} // namespace
} // namespace glossary
