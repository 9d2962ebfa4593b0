/*
 * Scans the display list for entries that match the search text and collects their rows. The box
 * text is first trimmed, measured and composed; a text that passes is reported through
 * steps.accepted before the scan starts. Each entry scanned is counted for the progress bar, has
 * its chosen texts deciphered and goes to the matcher, until the list ends or the row limit is
 * met. The number of rows found then decides what the outcome reports.
 */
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
std::span<const QStringView> chooseTexts(EntryTexts& texts, const SearchOptions& options,
                                         bool notesSearched, std::array<QStringView, 3>& chosen) {
    // The views can point into strings held by texts, so they must not be used after that object
    // is gone; chosen is overwritten for the next entry.
    std::size_t count = 0;
    if (options.searchInLang1) {
        chosen[count++] = texts.lang1Term(options.order);
    }
    if (options.searchInLang2) {
        chosen[count++] = texts.lang2Term(options.order);
    }
    if (notesSearched) {
        chosen[count++] = texts.notes();
    }
    return std::span<const QStringView>(chosen.data(), count);
}

// Advances the progress bar by one each time Step entries have been scanned.
class ProgressCounter {
public:
    // Counting is off without a callback, so entryScanned can call m_onAdvance untested. The
    // callback is held by reference and must outlive the counter.
    ProgressCounter(bool shown, int step, const SearchProgressAdvance& onAdvance)
        : m_shown(shown && onAdvance), m_step(step), m_onAdvance(onAdvance) {}

    void entryScanned() {
        if (!m_shown) {
            return;
        }
        if (++m_counter == m_step) {
            m_counter = 0;
            m_onAdvance();
        }
    }

private:
    bool m_shown;
    int m_step;
    const SearchProgressAdvance& m_onAdvance;
    int m_counter = 0;
};

} // namespace

bool showsSearchProgress(const EditionConstants& constants, const SearchOptions& options) {
    return constants.ShowSearchProgress == 1 && options.searchInNotes;
}

int searchProgressStep(int entryCount) {
    const int whole = entryCount / 100;
    const int rest = entryCount % 100;
    // Halves go to the even neighbour: 250 entries give 2 and 350 give 4. From 0 to 50 entries the
    // step is 0.
    const bool roundsUp = rest > 50 || (rest == 50 && whole % 2 == 1);
    return roundsUp ? whole + 1 : whole;
}

std::optional<QString> searchTextOf(const QString& searchBoxText,
                                    const EditionConstants& constants) {
    const SearchText text(searchBoxText);
    if (text.length() < constants.MinSearchLength) {
        return std::nullopt;
    }
    // Terms are held composed (NFC); a query typed or dropped decomposed finds them too.
    return text.text().normalized(QString::NormalizationForm_C);
}

FullSearchOutcome runFullSearch(const GlossarySource& source, const SearchOptions& options,
                                const QString& searchBoxText, const SearchSteps& steps) {
    FullSearchOutcome outcome;
    std::optional<QString> searchText = searchTextOf(searchBoxText, source.constants);
    if (!searchText) {
        outcome.tooShort = true;
        return outcome;
    }
    outcome.trimmedSearchText = std::move(*searchText);
    if (steps.accepted) {
        steps.accepted();
    }

    const DisplayLists lists = displayListsOf(source.store, options.order);
    const int entryCount = listedEntryCount(source, lists);
    const int maxResults = source.constants.MaxResults;
    const bool notesSearched = source.constants.NotesSearchable == 1 && options.searchInNotes;
    MatchRules rules = options.rules();
    rules.languageLetters = &editionLetters(source.constants);
    TextMatcher matcher(outcome.trimmedSearchText, rules);
    ProgressCounter progress(showsSearchProgress(source.constants, options),
                             searchProgressStep(source.store.iEntryCount), steps.advance);
    std::array<QStringView, 3> chosen;

    outcome.rows.reserve(static_cast<std::size_t>(std::clamp(maxResults, 0, entryCount)));
    for (int k = 0; k < entryCount; ++k) {
        // Counted before the match test, so entries that do not match move the bar too.
        progress.entryScanned();
        EntryTexts texts(source, lists, k);
        if (!matcher.matches(chooseTexts(texts, options, notesSearched, chosen))) {
            continue;
        }
        // Terms already deciphered for the matcher are reused here, as both steps work on the same
        // object.
        outcome.rows.push_back(rowOf(texts));
        // With MaxResults at 100, the hundredth row ends the scan, and capReached is set even if
        // no later entry would have matched.
        if (static_cast<int>(outcome.rows.size()) == maxResults) {
            outcome.capReached = true;
            break;
        }
    }

    const int found = static_cast<int>(outcome.rows.size());
    // In letter editions a search without matches keeps its empty list and reports zero matches.
    outcome.showAllDataInstead = found == 0 && isWholeListEdition(source.constants);
    outcome.count =
        outcome.showAllDataInstead
            ? ResultsCount{ResultsCount::Kind::NoMatchesFor, 0, outcome.trimmedSearchText}
            : ResultsCount{ResultsCount::Kind::Matches, found, QString()};
    return outcome;
}

} // namespace glossary
