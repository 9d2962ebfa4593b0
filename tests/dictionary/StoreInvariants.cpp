/*
 * Checks a store from its sizes inwards: the counts come first and end the check when they
 * disagree, because the later steps use values from one list as indexes into another. A failed
 * ASSERT leaves only the function it stands in, so a helper that gives up does not keep the next
 * ones from running.
 */
#include "StoreInvariants.h"

#include <gtest/gtest.h>
#include <set>

namespace glossary::testing {

namespace {

// Each group ends where the next starts, and the last at the end of the list: starts 0 and 3 in
// five entries give 0 to 2 and 3 to 4. The first start must be 0, or leading entries would belong
// to no group. An empty table fails.
void expectGroupsMatchTable(const std::vector<TDictionaryEntry>& entries,
                            const std::vector<TFirstLetterPosition>& table) {
    ASSERT_FALSE(table.empty());
    EXPECT_EQ(table.front().IndexPosition(), 0);
    for (std::size_t group = 0; group < table.size(); ++group) {
        const int first = table[group].IndexPosition();
        const int end = group + 1 < table.size() ? table[group + 1].IndexPosition()
                                                 : static_cast<int>(entries.size());
        ASSERT_LT(first, end) << "group " << group << " is empty";
        if (group > 0) {
            EXPECT_LT(table[group - 1].letter(), table[group].letter());
        }
        for (int index = first; index < end; ++index) {
            EXPECT_EQ(entries[static_cast<std::size_t>(index)].SortIndex(), table[group].letter())
                << "entry " << index;
        }
    }
}

// If entry 4 names partner 7, entry 7 of the other list must name 4 and carry the same pair ID.
// The range is asserted first because the index is used right after.
void expectPartnersRoundTrip(const std::vector<TDictionaryEntry>& from,
                             const std::vector<TDictionaryEntry>& to) {
    for (std::size_t index = 0; index < from.size(); ++index) {
        const int partner = from[index].LanguageB();
        ASSERT_GE(partner, 0);
        ASSERT_LT(partner, static_cast<int>(to.size()));
        const TDictionaryEntry& partnerEntry = to[static_cast<std::size_t>(partner)];
        EXPECT_EQ(partnerEntry.LanguageB(), static_cast<int>(index));
        EXPECT_EQ(partnerEntry.ID(), from[index].ID());
    }
}

// With n entries and IDs limited to 0 to n - 1, no repeats means that each ID occurs exactly once,
// so it can serve as an index into arrNotes.
void expectUniqueIds(const std::vector<TDictionaryEntry>& entries) {
    std::set<int> ids;
    for (const TDictionaryEntry& entry : entries) {
        EXPECT_GE(entry.ID(), 0);
        EXPECT_LT(entry.ID(), static_cast<int>(entries.size()));
        EXPECT_TRUE(ids.insert(entry.ID()).second) << "pair ID " << entry.ID() << " twice";
    }
}

} // namespace

void expectStoreInvariants(const DictionaryStore& store) {
    const auto count = static_cast<std::size_t>(store.iEntryCount);
    ASSERT_EQ(store.arrLang1Entries.size(), count);
    ASSERT_EQ(store.arrLang2Entries.size(), count);
    ASSERT_EQ(store.arrNotes.size(), count);
    ASSERT_EQ(store.arrLang1FirstLetters.size(), static_cast<std::size_t>(store.iLang1FLCount));
    ASSERT_EQ(store.arrLang2FirstLetters.size(), static_cast<std::size_t>(store.iLang2FLCount));
    expectGroupsMatchTable(store.arrLang1Entries, store.arrLang1FirstLetters);
    expectGroupsMatchTable(store.arrLang2Entries, store.arrLang2FirstLetters);
    expectPartnersRoundTrip(store.arrLang1Entries, store.arrLang2Entries);
    expectPartnersRoundTrip(store.arrLang2Entries, store.arrLang1Entries);
    expectUniqueIds(store.arrLang1Entries);
    expectUniqueIds(store.arrLang2Entries);
}

} // namespace glossary::testing
