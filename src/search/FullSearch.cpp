#include "search/FullSearch.h"

#include "search/EntryTexts.h"
#include "search/SearchText.h"
#include "text/TextMatcher.h"
#include "text/TextRoutines.h"

#include <QStringView>
#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

namespace glossary {

namespace {

// The texts an entry is searched in, always in the order language 1, language 2, notes.
std::span<const QStringView> ChooseTexts(EntryTexts& Texts, const SearchOptions& Options,
                                         bool NotesSearched, std::array<QStringView, 3>& Chosen) {
    std::size_t count = 0;
    if (Options.SearchInLang1) {
        Chosen[count++] = Texts.Lang1Term(Options.Order);
    }
    if (Options.SearchInLang2) {
        Chosen[count++] = Texts.Lang2Term(Options.Order);
    }
    if (NotesSearched) {
        Chosen[count++] = Texts.Notes();
    }
    return std::span<const QStringView>(Chosen.data(), count);
}

// Advances the progress bar by one each time Step entries have been scanned.
class ProgressCounter {
public:
    ProgressCounter(bool Shown, int Step, const SearchProgressAdvance& OnAdvance)
        : FShown(Shown && OnAdvance), FStep(Step), FOnAdvance(OnAdvance) {}

    void EntryScanned() {
        if (!FShown) {
            return;
        }
        if (++FCounter == FStep) {
            FCounter = 0;
            FOnAdvance();
        }
    }

private:
    bool FShown;
    int FStep;
    const SearchProgressAdvance& FOnAdvance;
    int FCounter = 0;
};

} // namespace

bool ShowsSearchProgress(const EditionConstants& Constants, const SearchOptions& Options) {
    return Constants.ShowSearchProgress == 1 && Options.SearchInNotes;
}

int SearchProgressStep(int EntryCount) {
    const int whole = EntryCount / 100;
    const int rest = EntryCount % 100;
    const bool roundsUp = rest > 50 || (rest == 50 && whole % 2 == 1);
    return roundsUp ? whole + 1 : whole;
}

std::optional<QString> SearchTextOf(const QString& SearchBoxText,
                                    const EditionConstants& Constants) {
    const SearchText text(SearchBoxText);
    if (text.Length() < Constants.MinSearchLength) {
        return std::nullopt;
    }
    // Terms are held composed (NFC); a query typed or dropped decomposed finds them too.
    return text.Text().normalized(QString::NormalizationForm_C);
}

FullSearchOutcome RunFullSearch(const GlossarySource& Source, const SearchOptions& Options,
                                const QString& SearchBoxText, const SearchSteps& Steps) {
    FullSearchOutcome outcome;
    std::optional<QString> searchText = SearchTextOf(SearchBoxText, Source.Constants);
    if (!searchText) {
        outcome.TooShort = true;
        return outcome;
    }
    outcome.TrimmedSearchText = std::move(*searchText);
    if (Steps.Accepted) {
        Steps.Accepted();
    }

    const DisplayLists lists = DisplayListsOf(Source.Store, Options.Order);
    const int entryCount = ListedEntryCount(Source, lists);
    const int maxResults = Source.Constants.MaxResults;
    const bool notesSearched = Source.Constants.NotesSearchable == 1 && Options.SearchInNotes;
    MatchRules rules = Options.Rules();
    rules.Letters = &EditionLetters(Source.Constants);
    TextMatcher matcher(outcome.TrimmedSearchText, rules);
    ProgressCounter progress(ShowsSearchProgress(Source.Constants, Options),
                             SearchProgressStep(Source.Store.iEntryCount), Steps.Advance);
    std::array<QStringView, 3> chosen;

    outcome.Rows.reserve(static_cast<std::size_t>(std::clamp(maxResults, 0, entryCount)));
    for (int k = 0; k < entryCount; ++k) {
        progress.EntryScanned();
        EntryTexts texts(Source, lists, k);
        if (!matcher.Matches(ChooseTexts(texts, Options, notesSearched, chosen))) {
            continue;
        }
        outcome.Rows.push_back(RowOf(texts));
        if (static_cast<int>(outcome.Rows.size()) == maxResults) {
            outcome.CapReached = true;
            break;
        }
    }

    const int found = static_cast<int>(outcome.Rows.size());
    outcome.ShowAllDataInstead = found == 0 && IsWholeListEdition(Source.Constants);
    outcome.Count =
        outcome.ShowAllDataInstead
            ? ResultsCount{ResultsCount::Kind::NoMatchesFor, 0, outcome.TrimmedSearchText}
            : ResultsCount{ResultsCount::Kind::Matches, found, QString()};
    return outcome;
}

} // namespace glossary
