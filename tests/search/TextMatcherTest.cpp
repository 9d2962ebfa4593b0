#include "text/TextMatcher.h"

#include <gtest/gtest.h>
#include <ostream>

namespace glossary {
namespace {

QString Q(const char16_t* text) {
    return QString::fromUtf16(text);
}

QString BuildSearchKey(const QString& SearchText, const MatchRules& Rules, const QLocale& Locale) {
    return SearchKeyOf(SearchText, Rules, LocaleLowerCase(Locale));
}

QString BuildTarget(std::initializer_list<QStringView> ChosenTexts, const MatchRules& Rules,
                    const QLocale& Locale) {
    QString target;
    BuildTargetText(std::span(ChosenTexts.begin(), ChosenTexts.size()), Rules,
                    LocaleLowerCase(Locale), target);
    return target;
}

constexpr MatchRules Plain{};
constexpr MatchRules Words{.WholeWordsOnly = true};
constexpr MatchRules Exact{.CaseSensitive = true};
constexpr MatchRules Folding{.IgnoreAccents = true};
constexpr MatchRules ExactFolding{.CaseSensitive = true, .IgnoreAccents = true};

struct MatchCase {
    const char* what;
    const char16_t* searchText;
    const char16_t* text1;
    const char16_t* text2;
    MatchRules rules;
    bool matches;
};

void PrintTo(const MatchCase& c, std::ostream* os) {
    *os << c.what;
}

class MatchingTest : public testing::TestWithParam<MatchCase> {};

TEST_P(MatchingTest, DecidesAsTheRulesSay) {
    const MatchCase& c = GetParam();
    const QLocale english(QLocale::English);
    TextMatcher matcher(Q(c.searchText), c.rules, english);
    EXPECT_EQ(matcher.Matches({Q(c.text1), Q(c.text2)}), c.matches)
        << "key [" << BuildSearchKey(Q(c.searchText), c.rules, english).toStdString()
        << "] target [" << BuildTarget({Q(c.text1), Q(c.text2)}, c.rules, english).toStdString()
        << "]";
}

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
    EXPECT_EQ(BuildTarget({Q(c.text1), Q(c.text2)}, c.rules, QLocale(QLocale::English)),
              Q(c.target));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TargetTextTest,
    testing::Values(
        TargetCase{"texts between single spaces", u"Ball", u"Sfera", Exact, u" Ball  Sfera "},
        TargetCase{"empty texts keep their spaces", u"", u"", Exact, u"    "},
        TargetCase{"boundaries become spaces", u"a-b_c, d", u"x,y", Words, u" a b c d  x,y "},
        TargetCase{"hyphen completes a comma space", u"a,-b", u"", Words, u" a b   "},
        TargetCase{"double comma", u"a,, b", u"", Words, u" a, b   "},
        TargetCase{"lower case then folding", u"\u00C9T\u00C9", u"C\u0152UR",
                   MatchRules{.IgnoreAccents = true}, u" ete  coeur "},
        TargetCase{"no boundaries without whole words", u"a-b", u"", Plain, u" a-b   "}));

TEST(SearchKey, IsWrappedLoweredAndFolded) {
    const QLocale english(QLocale::English);
    EXPECT_EQ(BuildSearchKey(Q(u"\u00C9t\u00E9"), Plain, english), Q(u"\u00E9t\u00E9"));
    EXPECT_EQ(BuildSearchKey(Q(u"\u00C9t\u00E9"), Words, english), Q(u" \u00E9t\u00E9 "));
    EXPECT_EQ(BuildSearchKey(Q(u"\u00C9t\u00E9"), ExactFolding, english), Q(u"Ete"));
    EXPECT_EQ(BuildSearchKey(Q(u"a-b"), Words, english), Q(u" a-b "));
}

TEST(SearchKey, FollowsTheLocalesLowerCaseRules) {
    EXPECT_EQ(BuildSearchKey(Q(u"TIR"), Plain, QLocale(QLocale::English)), Q(u"tir"));
    EXPECT_EQ(BuildSearchKey(Q(u"TIR"), Plain, QLocale(QLocale::Turkish)), Q(u"t\u0131r"));
}

} // namespace
} // namespace glossary
