#pragma once

#include "dictionary/DictionaryStore.h"
#include "edition/EditionConstants.h"
#include "search/GlossarySource.h"
#include "search/SearchMessages.h"

#include <QString>
#include <vector>

namespace glossary::testing_support {

// One pair of a test glossary: its terms as shown, its pair ID and its notes.
struct TestPair {
    QString lang1;
    QString lang2;
    int pairId;
    QString notes;
};

// Stored texts of the test glossary carry this mark, which the fake decipherer removes; a
// text shown with the mark was never deciphered.
inline const QString StoredMark = QStringLiteral("enc:");

// Builds a store from pairs listed in language-1 display order; the language-2 list is
// sorted by letter group and text, and both first-letter tables are derived.
DictionaryStore makeStore(const std::vector<TestPair>& pairsInLang1Order);

// A decipherer that removes StoredMark, counting its calls when Calls is given.
TextDecipherer fakeDecipherer(int* calls = nullptr);

EditionConstants wholeListConstants();
EditionConstants letterEditionConstants(const QString& emptySearchMode);
SearchMessages englishMessages();

// Nine Italian-English pairs over the letter groups a, e and v of language 1, with terms
// beginning with e, É and é, and pair IDs that differ from both list indices.
std::vector<TestPair> smallPairs();

} // namespace glossary::testing_support
