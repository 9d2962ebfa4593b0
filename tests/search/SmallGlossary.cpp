#include "SmallGlossary.h"

#include "text/TextRoutines.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

namespace glossary::testing_support {

namespace {

QString LetterOf(const QString& Term) {
    return StrLeft(AsciiLowerCase(FoldAccents(Term)), 1);
}

std::vector<TFirstLetterPosition> FirstLettersOf(const std::vector<TDictionaryEntry>& Entries) {
    std::vector<TFirstLetterPosition> table;
    for (std::size_t k = 0; k < Entries.size(); ++k) {
        if (k == 0 || Entries[k].SortIndex() != Entries[k - 1].SortIndex()) {
            TFirstLetterPosition record;
            record.SetValues(Entries[k].SortIndex(), static_cast<int>(k));
            table.push_back(record);
        }
    }
    return table;
}

} // namespace

DictionaryStore MakeStore(const std::vector<TestPair>& PairsInLang1Order) {
    const int count = static_cast<int>(PairsInLang1Order.size());
    std::vector<int> lang2Order(PairsInLang1Order.size());
    std::iota(lang2Order.begin(), lang2Order.end(), 0);
    std::stable_sort(lang2Order.begin(), lang2Order.end(), [&](int a, int b) {
        const QString& left = PairsInLang1Order[static_cast<std::size_t>(a)].Lang2;
        const QString& right = PairsInLang1Order[static_cast<std::size_t>(b)].Lang2;
        return std::pair(LetterOf(left), left.toLower()) <
               std::pair(LetterOf(right), right.toLower());
    });
    std::vector<int> lang2IndexOfPair(lang2Order.size());
    for (std::size_t j = 0; j < lang2Order.size(); ++j) {
        lang2IndexOfPair[static_cast<std::size_t>(lang2Order[j])] = static_cast<int>(j);
    }

    DictionaryStore store;
    store.iEntryCount = count;
    store.arrLang1Entries.resize(PairsInLang1Order.size());
    store.arrLang2Entries.resize(PairsInLang1Order.size());
    store.arrNotes.resize(PairsInLang1Order.size());
    for (std::size_t i = 0; i < PairsInLang1Order.size(); ++i) {
        const TestPair& pair = PairsInLang1Order[i];
        const int j = lang2IndexOfPair[i];
        store.arrLang1Entries[i].SetValues(StoredMark + pair.Lang1, j, LetterOf(pair.Lang1),
                                           pair.PairID);
        store.arrLang2Entries[static_cast<std::size_t>(j)].SetValues(
            StoredMark + pair.Lang2, static_cast<int>(i), LetterOf(pair.Lang2), pair.PairID);
        store.arrNotes[static_cast<std::size_t>(pair.PairID)] =
            pair.Notes.isEmpty() ? QString() : StoredMark + pair.Notes;
    }
    store.arrLang1FirstLetters = FirstLettersOf(store.arrLang1Entries);
    store.arrLang2FirstLetters = FirstLettersOf(store.arrLang2Entries);
    store.iLang1FLCount = static_cast<int>(store.arrLang1FirstLetters.size());
    store.iLang2FLCount = static_cast<int>(store.arrLang2FirstLetters.size());
    return store;
}

TextDecipherer FakeDecipherer(int* Calls) {
    return [Calls](const QString& StoredText) {
        if (Calls != nullptr) {
            ++*Calls;
        }
        return StoredText.startsWith(StoredMark) ? StoredText.mid(StoredMark.size()) : StoredText;
    };
}

EditionConstants WholeListConstants() {
    EditionConstants constants;
    constants.LanguageCount = 2;
    constants.EmptySearchMode = QStringLiteral("*");
    constants.ListAllMarker = QStringLiteral("*");
    constants.MaxResults = 2000;
    constants.MinSearchLength = 3;
    constants.OfferIgnoreAccents = 1;
    constants.NotesSearchable = 0;
    constants.ShowSearchInGroup = 1;
    constants.ShowSearchProgress = 0;
    return constants;
}

EditionConstants LetterEditionConstants(const QString& EmptySearchMode) {
    EditionConstants constants = WholeListConstants();
    constants.EmptySearchMode = EmptySearchMode;
    return constants;
}

SearchMessages EnglishMessages() {
    return {QStringLiteral("Search text must be at least 3 characters."),
            QStringLiteral("Too many matches. Only displaying the first 2000. "),
            QStringLiteral("No matches for"), QStringLiteral("match"), QStringLiteral("matches")};
}

std::vector<TestPair> SmallPairs() {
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
