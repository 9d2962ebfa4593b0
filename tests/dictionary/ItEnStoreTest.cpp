/*
 * Holds the Italian-English edition to the exact shape of its data: counts, first-letter tables,
 * pair IDs and text lengths. The tests share a fixture that loads the store, and read it through
 * the tables, the partner links or the decipherer. The figures belong to a glossary of 319 pairs,
 * so adding or removing a term shifts the group starts after it and needs them renewed.
 */
#include "TestEditions.h"
#include "dictionary/DictionaryLoading.h"
#include "dictionary/EntryDecipherer.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace glossary {
namespace {

using FirstLetters = std::vector<std::pair<QString, int>>;

// Flattens the table into pairs, so that one comparison covers the letters, positions, order and
// number of groups.
FirstLetters tableOf(const std::vector<TFirstLetterPosition>& table) {
    FirstLetters letters;
    for (const TFirstLetterPosition& group : table) {
        letters.emplace_back(group.letter(), group.IndexPosition());
    }
    return letters;
}

FirstLetters expected(std::initializer_list<std::pair<const char*, int>> groups) {
    FirstLetters letters;
    for (const auto& [letter, index] : groups) {
        letters.emplace_back(QString::fromLatin1(letter), index);
    }
    return letters;
}

// GoogleTest builds a new fixture for each test, so the store is loaded anew each time. m_edition
// has to stay declared before m_store, because members are initialised in that order and loading
// reads it.
class ItEnStore : public ::testing::Test {
protected:
    const Edition& m_edition = editions::itEnEdition();
    const DictionaryStore m_store = loadDictionaryStore(m_edition);
};

TEST_F(ItEnStore, HasItsCountsAndFirstLetterTables) {
    EXPECT_EQ(m_store.iEntryCount, 319);
    EXPECT_EQ(m_store.iLang1FLCount, 18);
    EXPECT_EQ(m_store.iLang2FLCount, 21);
    // Each number is the index where a group starts, and the group runs up to the next start: b
    // covers 34 to 43, ten entries, and v, the last, 313 to 318.
    EXPECT_EQ(tableOf(m_store.arrLang1FirstLetters), expected({{"a", 0},
                                                               {"b", 34},
                                                               {"c", 44},
                                                               {"d", 129},
                                                               {"e", 146},
                                                               {"f", 152},
                                                               {"g", 169},
                                                               {"i", 194},
                                                               {"l", 200},
                                                               {"m", 210},
                                                               {"n", 220},
                                                               {"o", 223},
                                                               {"p", 229},
                                                               {"r", 245},
                                                               {"s", 268},
                                                               {"t", 298},
                                                               {"u", 305},
                                                               {"v", 313}}));
    EXPECT_EQ(tableOf(m_store.arrLang2FirstLetters),
              expected({{"a", 0},   {"b", 20},  {"c", 46},  {"d", 80},  {"e", 100}, {"f", 104},
                        {"g", 123}, {"h", 130}, {"i", 142}, {"l", 148}, {"m", 170}, {"n", 181},
                        {"o", 190}, {"p", 197}, {"q", 214}, {"r", 215}, {"s", 242}, {"t", 291},
                        {"u", 309}, {"v", 310}, {"w", 313}}));
}

TEST_F(ItEnStore, GroupsQAndRHoldExactlyTheirRowsInTheEnglishList) {
    // The range goes one row past both ends, to 213 before q and 242 after r, so a group that is
    // too long shows up as well as one that is too short.
    for (int index = 213; index <= 242; ++index) {
        const QString letter = index == 214                   ? QStringLiteral("q")
                               : index >= 215 && index <= 241 ? QStringLiteral("r")
                                                              : QString();
        if (!letter.isEmpty()) {
            EXPECT_EQ(m_store.arrLang2Entries[static_cast<std::size_t>(index)].SortIndex(), letter)
                << "index " << index;
        } else {
            EXPECT_NE(m_store.arrLang2Entries[static_cast<std::size_t>(index)].SortIndex(),
                      QStringLiteral("q"));
            EXPECT_NE(m_store.arrLang2Entries[static_cast<std::size_t>(index)].SortIndex(),
                      QStringLiteral("r"));
        }
    }
}

TEST_F(ItEnStore, TheItalianListHasNoGroupForHQWOrZ) {
    for (const TFirstLetterPosition& group : m_store.arrLang1FirstLetters) {
        EXPECT_FALSE(QStringLiteral("hqwz").contains(group.letter()))
            << group.letter().toStdString();
    }
}

TEST_F(ItEnStore, PairIdsAreTheEnglishIndexButFor158And159) {
    for (int index = 0; index < m_store.iEntryCount; ++index) {
        // IDs equal the English index except that 158 and 159 change places: the entry at 158 has
        // ID 159, and the one at 159 has ID 158.
        const int expectedId = index == 158 ? 159 : index == 159 ? 158 : index;
        const TDictionaryEntry& english = m_store.arrLang2Entries[static_cast<std::size_t>(index)];
        EXPECT_EQ(english.ID(), expectedId) << "index " << index;
        // Follows the link to the Italian partner and back. Since each partner must point back to
        // its own index, no two English entries can share one.
        const TDictionaryEntry& italian =
            m_store.arrLang1Entries[static_cast<std::size_t>(english.LanguageB())];
        EXPECT_EQ(italian.ID(), expectedId);
        EXPECT_EQ(italian.LanguageB(), index);
    }
}

TEST_F(ItEnStore, StoredTextsAreEncipheredTermsOfTheStatedLengths) {
    ASSERT_EQ(m_edition.key.EditionKeyHex.size(), 20);
    const EntryDecipherer decipherer{EditionKey(m_edition.key)};
    // Stored lengths follow from term lengths, at two bytes a unit and four characters for three
    // bytes begun: 46 units give 92 bytes and 124 characters, 36 give 72 and 96, and 3 give 6 and
    // 8. A longer term needs both upper limits raised.
    const struct {
        const std::vector<TDictionaryEntry>& entries;
        int shortestStored, longestStored, shortestTerm, longestTerm;
    } languages[] = {{m_store.arrLang1Entries, 12, 124, 3, 46},
                     {m_store.arrLang2Entries, 8, 96, 3, 36}};
    for (const auto& language : languages) {
        for (const TDictionaryEntry& entry : language.entries) {
            const QString& stored = entry.LanguageA();
            EXPECT_GE(stored.size(), language.shortestStored);
            EXPECT_LE(stored.size(), language.longestStored);
            const QString term = decipherer.DecryptThis(stored);
            EXPECT_GE(term.size(), language.shortestTerm);
            EXPECT_LE(term.size(), language.longestTerm);
        }
    }
    // This edition has HasNotes 0, so whatever slots the list has must hold empty texts.
    for (const QString& notes : m_store.arrNotes) {
        EXPECT_TRUE(notes.isEmpty());
    }
}

} // namespace
} // namespace glossary
