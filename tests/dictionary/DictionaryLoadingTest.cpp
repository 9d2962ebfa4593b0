/*
 * Loads two small one-language editions and checks the stores made from them.
 * expectStoreInvariants covers the general rules of a store, while the other tests pin counts,
 * letters and terms of one edition, so a change to that edition's data needs the numbers here
 * changed with it. Terms of the plain edition, which has no key, are compared as stored; notes
 * pass through EntryDecipherer first, which restores their line breaks.
 */
#include "dictionary/DictionaryLoading.h"

#include "StoreInvariants.h"
#include "TestEditions.h"
#include "dictionary/EntryDecipherer.h"

#include <gtest/gtest.h>

namespace glossary {
namespace {

using editions::notesOneLanguageEdition;
using editions::plainOneLanguageEdition;

QString lettersOf(const std::vector<TFirstLetterPosition>& table) {
    QString letters;
    for (const TFirstLetterPosition& group : table) {
        letters += group.letter();
    }
    return letters;
}

TEST(DictionaryLoading, TestEditionsLoadIntoConsistentStores) {
    for (const Edition* edition : {&plainOneLanguageEdition(), &notesOneLanguageEdition()}) {
        const DictionaryStore store = loadDictionaryStore(*edition);
        EXPECT_GT(store.iEntryCount, 0);
        testing::expectStoreInvariants(store);
    }
}

TEST(DictionaryLoading, PlainOneLanguageEditionListsItsTermsInDictionaryOrder) {
    const Edition& edition = plainOneLanguageEdition();
    EXPECT_EQ(edition.constants.LanguageCount, 1);
    EXPECT_EQ(edition.constants.EmptySearchMode, QStringLiteral("b"));
    EXPECT_TRUE(edition.key.EditionKeyHex.isEmpty());

    const DictionaryStore store = loadDictionaryStore(edition);
    EXPECT_EQ(store.iEntryCount, 42);
    // A letter without terms gets no group: h, k, q, u, x and y are missing here, which leaves 20
    // groups for the 42 entries.
    EXPECT_EQ(lettersOf(store.arrLang1FirstLetters), QStringLiteral("abcdefgijlmnoprstvwz"));
    // Case does not decide the order: "back", "Bakelite", "battery" follow one another.
    const int b = store.arrLang1FirstLetters[1].IndexPosition();
    EXPECT_EQ(store.arrLang1Entries[static_cast<std::size_t>(b)].LanguageA(),
              QStringLiteral("back electromotive force"));
    EXPECT_EQ(store.arrLang1Entries[static_cast<std::size_t>(b + 1)].LanguageA(),
              QStringLiteral("Bakelite insulation"));
    EXPECT_EQ(store.arrLang1Entries[static_cast<std::size_t>(b + 2)].LanguageA(),
              QStringLiteral("battery"));
    // One language: the second column repeats the term, so both lists are the same.
    for (int index = 0; index < store.iEntryCount; ++index) {
        const auto slot = static_cast<std::size_t>(index);
        EXPECT_EQ(store.arrLang1Entries[slot].LanguageA(), store.arrLang2Entries[slot].LanguageA());
        // LanguageB holds the index of the partner in the other list. With two equal lists, entry
        // 5 is paired with entry 5.
        EXPECT_EQ(store.arrLang1Entries[slot].LanguageB(), index);
    }
}

TEST(DictionaryLoading, NotesOneLanguageEditionShowsNotesWithLineBreaks) {
    const Edition& edition = notesOneLanguageEdition();
    EXPECT_EQ(edition.constants.HasNotes, 1);
    EXPECT_EQ(edition.constants.CompactLayout, 1);
    EXPECT_EQ(edition.constants.LanguageCount, 1);

    const DictionaryStore store = loadDictionaryStore(edition);
    const EntryDecipherer decipherer{EditionKey(edition.key)};
    // Without this flag the test would pass when no entry matches, since the expectation on the
    // notes sits inside the condition.
    bool sawBobina = false;
    for (const TDictionaryEntry& entry : store.arrLang1Entries) {
        if (decipherer.DecryptThis(entry.LanguageA()) == QStringLiteral("bobina")) {
            sawBobina = true;
            // Notes are found by pair ID, not by position in the sorted list, so both entries of a
            // pair lead to the same notes.
            const QString notes =
                decipherer.DecryptThis(store.arrNotes[static_cast<std::size_t>(entry.ID())]);
            EXPECT_EQ(notes, QStringLiteral("Conduttore avvolto a spirale.\r\n"
                                            "Esempio: bobina di accensione."));
        }
    }
    EXPECT_TRUE(sawBobina);
}

TEST(DictionaryLoading, LoadDictionaryDataGrowsListsThatAreTooShort) {
    const Edition& edition = notesOneLanguageEdition();
    // One list starts with a single entry and the others start empty; the loader has to resize
    // them itself, so callers need not know the counts beforehand.
    std::vector<TDictionaryEntry> lang1(1);
    std::vector<TDictionaryEntry> lang2;
    std::vector<QString> notes;
    LoadDictionaryData(edition, lang1, lang2, notes);
    EXPECT_EQ(lang1.size(), edition.lang1Entries.size());
    EXPECT_EQ(lang2.size(), edition.lang2Entries.size());
    EXPECT_EQ(notes.size(), edition.notes.size());
}

} // namespace
} // namespace glossary
