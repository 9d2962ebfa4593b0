/*
 * Builds rows for browsing without a full search and finds the row that typed text leads to. One
 * path lists the whole display list; the other takes one letter, looks up the start of its group
 * in the first-letter table and reads rows from there until the sort letter changes. Positioning
 * works on rows already listed, comparing their captions with the prepared text. No state is kept
 * between calls: the outcome tells the caller what to show.
 */
#include "search/Browsing.h"

#include "search/EntryTexts.h"
#include "search/SearchText.h"
#include "text/LetterRules.h"
#include "text/TextRoutines.h"

#include <algorithm>
#include <cstddef>

namespace glossary {

namespace {

char16_t asciiLower(char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + (u'a' - u'A')) : c;
}

QString letterFromSearchBox(const QString& searchBoxText, bool ignoreAccents,
                            const LetterRules& letters) {
    // Neither the folding nor the lower case touches the characters trimmed.
    const SearchText trimmed(searchBoxText);
    // Folding comes before the cut to one character, so a letter that folds to several counts by
    // the first of them.
    return asciiLowerCase(ignoreAccents ? FoldAccents(trimmed.text(), letters) : trimmed.text());
}

std::vector<ResultRow> letterGroupRows(const GlossarySource& source, const DisplayLists& lists,
                                       const QString& letter, int firstIndex) {
    std::vector<ResultRow> rows;
    const int entryCount = listedEntryCount(source, lists);
    // The walk relies on a group being one unbroken run of the display list. A start at or past
    // the entry count gives no rows.
    for (int k = firstIndex; k < entryCount; ++k) {
        if (lists.display[static_cast<std::size_t>(k)].SortIndex() != letter) {
            break;
        }
        EntryTexts texts(source, lists, k);
        rows.push_back(rowOf(texts));
    }
    return rows;
}

} // namespace

std::vector<ResultRow> allDataRows(const GlossarySource& source, DisplayOrder order) {
    const DisplayLists lists = displayListsOf(source.store, order);
    const int entryCount = listedEntryCount(source, lists);
    std::vector<ResultRow> rows;
    rows.reserve(static_cast<std::size_t>(entryCount));
    for (int k = 0; k < entryCount; ++k) {
        EntryTexts texts(source, lists, k);
        rows.push_back(rowOf(texts));
    }
    return rows;
}

FirstLetterSearchOutcome runFirstLetterSearch(const GlossarySource& source,
                                              const SearchOptions& options, bool appStart,
                                              const QString& searchBoxText, bool allDataShown) {
    using Step = FirstLetterSearchOutcome::Step;
    FirstLetterSearchOutcome outcome;
    if (isWholeListEdition(source.constants)) {
        outcome.action = allDataShown ? Step::KeepList : Step::ShowAllData;
        return outcome;
    }
    outcome.action = Step::ShowLetterGroup;
    // EmptySearchMode is taken as it stands, neither folded nor put in lower case, so its first
    // character must equal a letter of the table exactly.
    const QString letterText = appStart ? source.constants.EmptySearchMode
                                        : letterFromSearchBox(searchBoxText, options.ignoreAccents,
                                                              editionLetters(source.constants));
    if (letterText.isEmpty()) {
        return outcome;
    }
    const QString letter = StrLeft(letterText, 1);
    const DisplayLists lists = displayListsOf(source.store, options.order);
    const int firstIndex =
        GetFirstLetterIndexPos(lists.firstLetters, letter, lists.firstLetterCount);
    if (firstIndex < 0) {
        return outcome;
    }
    outcome.groupFound = true;
    outcome.rows = letterGroupRows(source, lists, letter, firstIndex);
    return outcome;
}

int GetFirstLetterIndexPos(const std::vector<TFirstLetterPosition>& firstLetters,
                           const QString& letter, int numbOfFL) {
    // Clamping keeps the scan inside the table when the count is negative or larger than the
    // vector.
    const int recordCount = std::clamp(numbOfFL, 0, static_cast<int>(firstLetters.size()));
    for (int i = 0; i < recordCount; ++i) {
        const TFirstLetterPosition& record = firstLetters[static_cast<std::size_t>(i)];
        if (record.letter() == letter) {
            return record.IndexPosition();
        }
    }
    return -1;
}

QString navigationText(const QString& searchBoxText) {
    return asciiLowerCase(SearchText(searchBoxText).text());
}

// The prefix must already be normalised, as only the caption is treated here. For caption Abend
// and prefix ab, A and b raise matched to 2 and the loop stops without reading the rest; caption A
// ends with matched at 1 and fails. An empty prefix fits any caption.
bool captionBeginsWith(QStringView caption, QStringView prefix, bool ignoreAccents,
                       const LetterRules& letters) {
    qsizetype matched = 0;
    const auto matchesNext = [&](char16_t c) {
        if (matched < prefix.size() && asciiLower(c) == prefix[matched].unicode()) {
            ++matched;
            return true;
        }
        return false;
    };
    for (qsizetype i = 0; i < caption.size() && matched < prefix.size(); ++i) {
        const char16_t c = caption[i].unicode();
        const std::optional<std::u16string_view> folding =
            ignoreAccents ? letters.foldingOf(c) : std::nullopt;
        if (!folding) {
            if (!matchesNext(c)) {
                return false;
            }
            continue;
        }
        // A prefix that runs out inside a folding still matches: if a letter folds to ae, prefix a
        // is complete after the first of the two characters.
        for (const char16_t f : *folding) {
            if (matched == prefix.size()) {
                break;
            }
            if (!matchesNext(f)) {
                return false;
            }
        }
    }
    return matched == prefix.size();
}

std::optional<int> SearchListView(std::span<const ResultRow> rows, const QString& findText,
                                  bool ignoreAccents, const LetterRules& letters) {
    // Folded once for all rows, as captionBeginsWith leaves its prefix untouched. An empty target
    // finds row 0 when there are rows.
    const QString target = ignoreAccents ? FoldAccents(findText, letters) : findText;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (captionBeginsWith(rows[r].caption, target, ignoreAccents, letters)) {
            return static_cast<int>(r);
        }
    }
    return std::nullopt;
}

} // namespace glossary
