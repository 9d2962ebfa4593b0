#include "search/Browsing.h"

#include "search/EntryTexts.h"
#include "search/SearchText.h"
#include "text/LetterRules.h"
#include "text/TextRoutines.h"

#include <algorithm>
#include <cstddef>

namespace glossary {

namespace {

char16_t AsciiLower(char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + (u'a' - u'A')) : c;
}

QString LetterFromSearchBox(const QString& SearchBoxText, bool IgnoreAccents,
                            const LetterRules& Letters) {
    // Neither the folding nor the lower case touches the characters trimmed.
    const SearchText trimmed(SearchBoxText);
    return AsciiLowerCase(IgnoreAccents ? FoldAccents(trimmed.Text(), Letters) : trimmed.Text());
}

std::vector<ResultRow> LetterGroupRows(const GlossarySource& Source, const DisplayLists& Lists,
                                       const QString& Letter, int FirstIndex) {
    std::vector<ResultRow> rows;
    const int entryCount = ListedEntryCount(Source, Lists);
    for (int k = FirstIndex; k < entryCount; ++k) {
        if (Lists.Display[static_cast<std::size_t>(k)].SortIndex() != Letter) {
            break;
        }
        EntryTexts texts(Source, Lists, k);
        rows.push_back(RowOf(texts));
    }
    return rows;
}

} // namespace

std::vector<ResultRow> AllDataRows(const GlossarySource& Source, DisplayOrder Order) {
    const DisplayLists lists = DisplayListsOf(Source.Store, Order);
    const int entryCount = ListedEntryCount(Source, lists);
    std::vector<ResultRow> rows;
    rows.reserve(static_cast<std::size_t>(entryCount));
    for (int k = 0; k < entryCount; ++k) {
        EntryTexts texts(Source, lists, k);
        rows.push_back(RowOf(texts));
    }
    return rows;
}

FirstLetterSearchOutcome RunFirstLetterSearch(const GlossarySource& Source,
                                              const SearchOptions& Options, bool blnAppStart,
                                              const QString& SearchBoxText, bool blnAllDataShown) {
    using Step = FirstLetterSearchOutcome::Step;
    FirstLetterSearchOutcome outcome;
    if (IsWholeListEdition(Source.Constants)) {
        outcome.Action = blnAllDataShown ? Step::KeepList : Step::ShowAllData;
        return outcome;
    }
    outcome.Action = Step::ShowLetterGroup;
    const QString letterText = blnAppStart
                                   ? Source.Constants.EmptySearchMode
                                   : LetterFromSearchBox(SearchBoxText, Options.IgnoreAccents,
                                                         EditionLetters(Source.Constants));
    if (letterText.isEmpty()) {
        return outcome;
    }
    const QString letter = StrLeft(letterText, 1);
    const DisplayLists lists = DisplayListsOf(Source.Store, Options.Order);
    const int firstIndex =
        GetFirstLetterIndexPos(lists.FirstLetters, letter, lists.FirstLetterCount);
    if (firstIndex < 0) {
        return outcome;
    }
    outcome.GroupFound = true;
    outcome.Rows = LetterGroupRows(Source, lists, letter, firstIndex);
    return outcome;
}

int GetFirstLetterIndexPos(const std::vector<TFirstLetterPosition>& FirstLetters,
                           const QString& strLetter, int iNumbOfFL) {
    const int recordCount = std::clamp(iNumbOfFL, 0, static_cast<int>(FirstLetters.size()));
    for (int i = 0; i < recordCount; ++i) {
        const TFirstLetterPosition& record = FirstLetters[static_cast<std::size_t>(i)];
        if (record.Letter() == strLetter) {
            return record.IndexPosition();
        }
    }
    return -1;
}

QString NavigationText(const QString& SearchBoxText) {
    return AsciiLowerCase(SearchText(SearchBoxText).Text());
}

bool CaptionBeginsWith(QStringView Caption, QStringView Prefix, bool IgnoreAccents,
                       const LetterRules& Letters) {
    qsizetype matched = 0;
    const auto matchesNext = [&](char16_t c) {
        if (matched < Prefix.size() && AsciiLower(c) == Prefix[matched].unicode()) {
            ++matched;
            return true;
        }
        return false;
    };
    for (qsizetype i = 0; i < Caption.size() && matched < Prefix.size(); ++i) {
        const char16_t c = Caption[i].unicode();
        const std::optional<std::u16string_view> folding =
            IgnoreAccents ? Letters.FoldingOf(c) : std::nullopt;
        if (!folding) {
            if (!matchesNext(c)) {
                return false;
            }
            continue;
        }
        for (const char16_t f : *folding) {
            if (matched == Prefix.size()) {
                break;
            }
            if (!matchesNext(f)) {
                return false;
            }
        }
    }
    return matched == Prefix.size();
}

std::optional<int> SearchListView(std::span<const ResultRow> Rows, const QString& FindText,
                                  bool IgnoreAccents, const LetterRules& Letters) {
    const QString target = IgnoreAccents ? FoldAccents(FindText, Letters) : FindText;
    for (std::size_t r = 0; r < Rows.size(); ++r) {
        if (CaptionBeginsWith(Rows[r].Caption, target, IgnoreAccents, Letters)) {
            return static_cast<int>(r);
        }
    }
    return std::nullopt;
}

} // namespace glossary
