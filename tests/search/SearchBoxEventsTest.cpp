#include "search/SearchBoxEvents.h"

#include "SmallGlossary.h"
#include "search/SearchMessages.h"

#include <gtest/gtest.h>

namespace glossary {
namespace {

using namespace testing_support;

TEST(SearchBoxChange, ActsAtOnceOnOneCharacterAndByTimerOtherwise) {
    const EditionConstants wholeList = WholeListConstants();
    const EditionConstants letters = LetterEditionConstants(QStringLiteral("a"));
    EXPECT_EQ(DecideSearchBoxChange(QStringLiteral(""), wholeList),
              SearchBoxChange::StartFirstLetterTimer);
    EXPECT_EQ(DecideSearchBoxChange(QStringLiteral(" \t "), wholeList),
              SearchBoxChange::StartFirstLetterTimer);
    EXPECT_EQ(DecideSearchBoxChange(QStringLiteral(" b "), wholeList),
              SearchBoxChange::PositionAtOnce);
    EXPECT_EQ(DecideSearchBoxChange(QStringLiteral("b"), letters),
              SearchBoxChange::ListLetterGroupAtOnce);
    EXPECT_EQ(DecideSearchBoxChange(QStringLiteral("be"), wholeList),
              SearchBoxChange::StartListViewTimer);
    EXPECT_EQ(DecideSearchBoxChange(QStringLiteral("be"), letters),
              SearchBoxChange::StartListViewTimer);
}

TEST(EmptyBoxTick, BringsBackTheStartListOnlyForAnEmptyBox) {
    const EditionConstants wholeList = WholeListConstants();
    const EditionConstants letters = LetterEditionConstants(QStringLiteral("a"));
    EXPECT_EQ(DecideEmptyBoxTick(QStringLiteral("b"), wholeList, 5, false), EmptyBoxTick::Nothing);
    EXPECT_EQ(DecideEmptyBoxTick(QStringLiteral(" "), wholeList, 5, false),
              EmptyBoxTick::ShowAllThenSelectFirst);
    EXPECT_EQ(DecideEmptyBoxTick({}, wholeList, 5, true), EmptyBoxTick::SelectFirstRow);
    EXPECT_EQ(DecideEmptyBoxTick({}, wholeList, 0, false), EmptyBoxTick::Nothing);
    EXPECT_EQ(DecideEmptyBoxTick({}, letters, 0, false), EmptyBoxTick::ListStartLetter);
    EXPECT_EQ(DecideEmptyBoxTick(QStringLiteral("b"), letters, 0, false), EmptyBoxTick::Nothing);
}

TEST(DisplayOrderChange, RepeatsASearchOrBrowsesInTheNewOrder) {
    EXPECT_EQ(DecideDisplayOrderChange(true, QStringLiteral("valve"), 2),
              DisplayOrderChange::RepeatFullSearch);
    EXPECT_EQ(DecideDisplayOrderChange(false, QStringLiteral("  "), 0),
              DisplayOrderChange::ListFromStart);
    EXPECT_EQ(DecideDisplayOrderChange(false, QStringLiteral("v"), 0), DisplayOrderChange::Nothing);
    EXPECT_EQ(DecideDisplayOrderChange(false, QStringLiteral("v"), 9),
              DisplayOrderChange::ListForTypedLetter);
    EXPECT_EQ(DecideDisplayOrderChange(false, QStringLiteral("valve"), 9),
              DisplayOrderChange::ListThenPosition);
}

TEST(LanguageBoxes, UncheckingTheLastBoxChecksTheOther) {
    using B = LanguageBoxes;
    const auto same = [](B a, B b) {
        return a.SearchInLang1 == b.SearchInLang1 && a.SearchInLang2 == b.SearchInLang2;
    };
    EXPECT_TRUE(same(LanguageBoxesAfterClick({false, false}, LanguageBox::Lang1), {false, true}));
    EXPECT_TRUE(same(LanguageBoxesAfterClick({false, false}, LanguageBox::Lang2), {true, false}));
    EXPECT_TRUE(same(LanguageBoxesAfterClick({false, true}, LanguageBox::Lang1), {false, true}));
    EXPECT_TRUE(same(LanguageBoxesAfterClick({true, true}, LanguageBox::Lang2), {true, true}));
}

TEST(SearchMessages, AreComposedPerInterface) {
    EditionConstants constants = WholeListConstants();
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

    const SearchMessages a = ComposeSearchMessages(italian, constants, InterfaceLanguage::A);
    EXPECT_EQ(a.msgMinSearchLength,
              QString::fromUtf16(u"Il testo di ricerca minimo \u00E8 3 caratteri."));
    EXPECT_EQ(a.msgTooManyMatches,
              QStringLiteral("Troppe concordanze. Solo le prime 2000 saranno mostrate."));
    const SearchMessages b = ComposeSearchMessages(english, constants, InterfaceLanguage::B);
    EXPECT_EQ(b.msgTooManyMatches,
              QStringLiteral("Too many matches. Only displaying the first 2000. "));
    EXPECT_EQ(CountLabelText(0, b), QStringLiteral("0 matches"));
    EXPECT_EQ(CountLabelText(1, b), QStringLiteral("1 match"));
    EXPECT_EQ(CountLabelText(2000, b), QStringLiteral("2000 matches"));
    EXPECT_EQ(NoMatchesLabelText(QStringLiteral("ab c"), b),
              QStringLiteral("No matches for \"ab c\""));
}

} // namespace
} // namespace glossary
