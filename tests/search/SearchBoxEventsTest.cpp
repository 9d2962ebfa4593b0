/*
 * Checks the decisions taken when the search box, the display order or a language box changes, and
 * the wording of the search messages. The decision functions are given the current state as plain
 * arguments and answer with an enum value or the corrected boxes, so no window, timer or glossary
 * is needed here. Message texts are composed from interface strings and edition constants, and the
 * label functions then build on the composed result.
 */
#include "search/SearchBoxEvents.h"

#include "SmallGlossary.h"
#include "search/SearchMessages.h"

#include <gtest/gtest.h>

namespace glossary {
namespace {

using namespace testing_support;

// The length after trimming decides: none starts one timer, one character acts at once, more start
// the other timer. The kind of edition matters for a single character only, which either moves
// within the whole list or lists that letter's group.
TEST(SearchBoxChange, ActsAtOnceOnOneCharacterAndByTimerOtherwise) {
    const EditionConstants wholeList = wholeListConstants();
    const EditionConstants letters = letterEditionConstants(QStringLiteral("a"));
    EXPECT_EQ(decideSearchBoxChange(QStringLiteral(""), wholeList),
              SearchBoxChange::StartFirstLetterTimer);
    EXPECT_EQ(decideSearchBoxChange(QStringLiteral(" \t "), wholeList),
              SearchBoxChange::StartFirstLetterTimer);
    EXPECT_EQ(decideSearchBoxChange(QStringLiteral(" b "), wholeList),
              SearchBoxChange::PositionAtOnce);
    EXPECT_EQ(decideSearchBoxChange(QStringLiteral("b"), letters),
              SearchBoxChange::ListLetterGroupAtOnce);
    EXPECT_EQ(decideSearchBoxChange(QStringLiteral("be"), wholeList),
              SearchBoxChange::StartListViewTimer);
    EXPECT_EQ(decideSearchBoxChange(QStringLiteral("be"), letters),
              SearchBoxChange::StartListViewTimer);
}

TEST(EmptyBoxTick, BringsBackTheStartListOnlyForAnEmptyBox) {
    const EditionConstants wholeList = wholeListConstants();
    const EditionConstants letters = letterEditionConstants(QStringLiteral("a"));
    EXPECT_EQ(decideEmptyBoxTick(QStringLiteral("b"), wholeList, 5, false), EmptyBoxTick::Nothing);
    EXPECT_EQ(decideEmptyBoxTick(QStringLiteral(" "), wholeList, 5, false),
              EmptyBoxTick::ShowAllThenSelectFirst);
    // The last flag separates this from the case above: when it is set, the rows are kept and just
    // the first is selected.
    EXPECT_EQ(decideEmptyBoxTick({}, wholeList, 5, true), EmptyBoxTick::SelectFirstRow);
    // With a count of 0 a whole-list edition does nothing, while a letter edition goes on to list
    // its start letter.
    EXPECT_EQ(decideEmptyBoxTick({}, wholeList, 0, false), EmptyBoxTick::Nothing);
    EXPECT_EQ(decideEmptyBoxTick({}, letters, 0, false), EmptyBoxTick::ListStartLetter);
    EXPECT_EQ(decideEmptyBoxTick(QStringLiteral("b"), letters, 0, false), EmptyBoxTick::Nothing);
}

TEST(DisplayOrderChange, RepeatsASearchOrBrowsesInTheNewOrder) {
    // The flag outranks the box text. Without it the trimmed text decides, and for a single letter
    // the count does too: "v" gives Nothing at 0 but lists its letter at 9.
    EXPECT_EQ(decideDisplayOrderChange(true, QStringLiteral("valve"), 2),
              DisplayOrderChange::RepeatFullSearch);
    EXPECT_EQ(decideDisplayOrderChange(false, QStringLiteral("  "), 0),
              DisplayOrderChange::ListFromStart);
    EXPECT_EQ(decideDisplayOrderChange(false, QStringLiteral("v"), 0), DisplayOrderChange::Nothing);
    EXPECT_EQ(decideDisplayOrderChange(false, QStringLiteral("v"), 9),
              DisplayOrderChange::ListForTypedLetter);
    EXPECT_EQ(decideDisplayOrderChange(false, QStringLiteral("valve"), 9),
              DisplayOrderChange::ListThenPosition);
}

TEST(LanguageBoxes, UncheckingTheLastBoxChecksTheOther) {
    using B = LanguageBoxes;
    // Takes its arguments by value as B, so the braced pairs below convert to it. The call's
    // parentheses also keep the macro from splitting those braces at their commas.
    const auto same = [](B a, B b) {
        return a.searchInLang1 == b.searchInLang1 && a.searchInLang2 == b.searchInLang2;
    };
    // The boxes are passed as they stand after the click, together with the one clicked. Both off
    // means the last checked box was just cleared, so the other one is switched on.
    EXPECT_TRUE(same(languageBoxesAfterClick({false, false}, LanguageBox::Lang1), {false, true}));
    EXPECT_TRUE(same(languageBoxesAfterClick({false, false}, LanguageBox::Lang2), {true, false}));
    EXPECT_TRUE(same(languageBoxesAfterClick({false, true}, LanguageBox::Lang1), {false, true}));
    EXPECT_TRUE(same(languageBoxesAfterClick({true, true}, LanguageBox::Lang2), {true, true}));
}

TEST(SearchMessages, AreComposedPerInterface) {
    EditionConstants constants = wholeListConstants();
    InterfaceStrings italian;
    italian.MinLengthPrefixText = QString::fromUtf16(u"Il testo di ricerca minimo \u00E8 ");
    italian.MinLengthSuffixText = QStringLiteral(" caratteri.");
    italian.TooManyPrefixText = QStringLiteral("Troppe concordanze. Solo le prime ");
    italian.TooManySuffixText = QStringLiteral("saranno mostrate.");
    InterfaceStrings english;
    english.TooManyPrefixText = QStringLiteral("Too many matches. Only displaying the first ");
    english.TooManySuffixText = QStringLiteral(". ");
    english.MatchText = QStringLiteral("match");
    english.MatchesText = QStringLiteral("matches");
    english.NoMatchesText = QStringLiteral("No matches for");

    const SearchMessages a = composeSearchMessages(italian, constants, InterfaceLanguage::A);
    EXPECT_EQ(a.msgMinSearchLength,
              QString::fromUtf16(u"Il testo di ricerca minimo \u00E8 3 caratteri."));
    // Interface A puts a space between the number and the suffix, as this suffix has none of its
    // own. Interface B joins them directly, since its suffix begins with a full stop; the same
    // rule for both would spoil one of the texts.
    EXPECT_EQ(a.msgTooManyMatches,
              QStringLiteral("Troppe concordanze. Solo le prime 2000 saranno mostrate."));
    const SearchMessages b = composeSearchMessages(english, constants, InterfaceLanguage::B);
    EXPECT_EQ(b.msgTooManyMatches,
              QStringLiteral("Too many matches. Only displaying the first 2000. "));
    // Just the count 1 takes the singular word.
    EXPECT_EQ(countLabelText(0, b), QStringLiteral("0 matches"));
    EXPECT_EQ(countLabelText(1, b), QStringLiteral("1 match"));
    EXPECT_EQ(countLabelText(2000, b), QStringLiteral("2000 matches"));
    EXPECT_EQ(noMatchesLabelText(QStringLiteral("ab c"), b),
              QStringLiteral("No matches for \"ab c\""));
}

} // namespace
} // namespace glossary
