/*
 * Builds a small in-memory glossary, with matching settings and messages, for search tests.
 * makeStore turns pairs listed in language-1 order into two entry lists that refer to each other
 * by index, a notes array addressed by pair ID, and first-letter tables taken from the finished
 * lists. The texts are stored behind StoredMark and fakeDecipherer strips it again, so a test can
 * see whether a text was deciphered and how often.
 */
#include "SmallGlossary.h"

#include "text/TextRoutines.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

namespace glossary::testing_support {

namespace {

// Folding must come before lowering, because asciiLowerCase leaves accented letters alone: É folds
// to E and then lowers to e. The other way round É would end as E, in a letter group of its own.
QString letterOf(const QString& term) {
    return StrLeft(asciiLowerCase(FoldAccents(term)), 1);
}

// Adds a record where the letter differs from that of the entry before, so the entries must
// already be grouped by letter; a letter that came back later would get a second record. The
// language-1 list of smallPairs gives a at 0, e at 2 and v at 5.
std::vector<TFirstLetterPosition> firstLettersOf(const std::vector<TDictionaryEntry>& entries) {
    std::vector<TFirstLetterPosition> table;
    for (std::size_t k = 0; k < entries.size(); ++k) {
        if (k == 0 || entries[k].SortIndex() != entries[k - 1].SortIndex()) {
            TFirstLetterPosition record;
            record.SetValues(entries[k].SortIndex(), static_cast<int>(k));
            table.push_back(record);
        }
    }
    return table;
}

} // namespace

// The language-1 order is taken as given and not sorted here. Pair IDs index arrNotes, so they
// must be distinct and run from 0 to the number of pairs less one.
DictionaryStore makeStore(const std::vector<TestPair>& pairsInLang1Order) {
    const int count = static_cast<int>(pairsInLang1Order.size());
    std::vector<int> lang2Order(pairsInLang1Order.size());
    std::iota(lang2Order.begin(), lang2Order.end(), 0);
    // Sorts positions, not pairs, so that each pair can still be traced to its language-1 index.
    // The letter comes first in the key to keep each group together, as firstLettersOf requires.
    std::stable_sort(lang2Order.begin(), lang2Order.end(), [&](int a, int b) {
        const QString& left = pairsInLang1Order[static_cast<std::size_t>(a)].lang2;
        const QString& right = pairsInLang1Order[static_cast<std::size_t>(b)].lang2;
        return std::pair(letterOf(left), left.toLower()) <
               std::pair(letterOf(right), right.toLower());
    });
    // Turns the sorted order round, from list position to pair into pair to list position. With
    // smallPairs, lang2Order starts 1, 6, 2 and ends with 0, so pair 0 (acqua, water) gets
    // language-2 index 8.
    std::vector<int> lang2IndexOfPair(lang2Order.size());
    for (std::size_t j = 0; j < lang2Order.size(); ++j) {
        lang2IndexOfPair[static_cast<std::size_t>(lang2Order[j])] = static_cast<int>(j);
    }

    DictionaryStore store;
    store.iEntryCount = count;
    store.arrLang1Entries.resize(pairsInLang1Order.size());
    store.arrLang2Entries.resize(pairsInLang1Order.size());
    store.arrNotes.resize(pairsInLang1Order.size());
    for (std::size_t i = 0; i < pairsInLang1Order.size(); ++i) {
        const TestPair& pair = pairsInLang1Order[i];
        const int j = lang2IndexOfPair[i];
        store.arrLang1Entries[i].SetValues(StoredMark + pair.lang1, j, letterOf(pair.lang1),
                                           pair.pairId);
        store.arrLang2Entries[static_cast<std::size_t>(j)].SetValues(
            StoredMark + pair.lang2, static_cast<int>(i), letterOf(pair.lang2), pair.pairId);
        // Empty notes stay empty instead of becoming a bare mark.
        store.arrNotes[static_cast<std::size_t>(pair.pairId)] =
            pair.notes.isEmpty() ? QString() : StoredMark + pair.notes;
    }
    store.arrLang1FirstLetters = firstLettersOf(store.arrLang1Entries);
    store.arrLang2FirstLetters = firstLettersOf(store.arrLang2Entries);
    store.iLang1FLCount = static_cast<int>(store.arrLang1FirstLetters.size());
    store.iLang2FLCount = static_cast<int>(store.arrLang2FirstLetters.size());
    return store;
}

TextDecipherer fakeDecipherer(int* calls) {
    // The counter is held by pointer, so it must outlive the returned function, and copies of that
    // function add to the same counter. A text without the mark is counted too and comes back
    // unchanged.
    return [calls](const QString& storedText) {
        if (calls != nullptr) {
            ++*calls;
        }
        return storedText.startsWith(StoredMark) ? storedText.mid(StoredMark.size()) : storedText;
    };
}

EditionConstants wholeListConstants() {
    EditionConstants constants;
    constants.LanguageCount = 2;
    constants.EmptySearchMode = QStringLiteral("*");
    constants.ListAllMarker = QStringLiteral("*");
    // englishMessages spells out this limit and the minimum length below as 2000 and 3, so change
    // them together.
    constants.MaxResults = 2000;
    constants.MinSearchLength = 3;
    constants.OfferIgnoreAccents = 1;
    constants.NotesSearchable = 0;
    constants.ShowSearchInGroup = 1;
    constants.ShowSearchProgress = 0;
    return constants;
}

EditionConstants letterEditionConstants(const QString& emptySearchMode) {
    EditionConstants constants = wholeListConstants();
    constants.EmptySearchMode = emptySearchMode;
    return constants;
}

SearchMessages englishMessages() {
    return {QStringLiteral("Search text must be at least 3 characters."),
            QStringLiteral("Too many matches. Only displaying the first 2000. "),
            QStringLiteral("No matches for"), QStringLiteral("match"), QStringLiteral("matches")};
}

// The IDs use each number from 0 to 8 once, as makeStore needs. The order ignores accents and
// case, which keeps Ebollizione, Émbolo and éntasi in one letter group.
std::vector<TestPair> smallPairs() {
    return {
        {QStringLiteral("acqua"), QStringLiteral("water"), 7, {}},
        {QString::fromUtf16(u"\u00E0ncora"), QStringLiteral("anchor"), 0, {}},
        {QStringLiteral("Ebollizione"), QStringLiteral("boiling"), 2, {}},
        {QString::fromUtf16(u"\u00C9mbolo"), QStringLiteral("plunger"), 5, {}},
        {QString::fromUtf16(u"\u00E9ntasi"), QStringLiteral("entasis"), 4, {}},
        {QStringLiteral("valore"), QStringLiteral("value"), 8, {}},
        {QStringLiteral("valvola a sfera"), QStringLiteral("ball valve"), 1, {}},
        {QStringLiteral("valvola di ritegno"), QStringLiteral("check-valve"), 3, {}},
        {QString::fromUtf16(u"velocit\u00E0"), QStringLiteral("speed"), 6, {}},
    };
}

} // namespace glossary::testing_support
