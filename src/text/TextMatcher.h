#pragma once

#include "text/LocaleLowerCase.h"
#include "text/MatchRules.h"

#include <QLocale>
#include <QString>
#include <QStringView>
#include <initializer_list>
#include <span>

namespace glossary {

// The search key of a search text, trimmed already by the search: with whole words, one space
// before and one after; in full lower case unless case-sensitive; accents folded when they are
// ignored.
QString searchKeyOf(const QString& searchText, const MatchRules& rules,
                    const LocaleLowerCase& lowerCase);

// Builds into Target the target text of an entry's chosen texts: each one between single
// spaces, in the given order; with whole words "-", "_" and ", " (in that order) become one
// space; then the same lower case and folding as the key. Target's buffer is reused, so a
// caller that keeps it allocates only when the lower case or the folding must change the
// length of a text or leave the Latin-1 range.
void buildTargetText(std::span<const QStringView> chosenTexts, const MatchRules& rules,
                     const LocaleLowerCase& lowerCase, QString& target);

// Compares one search key with the target texts of many entries: built once per search, with
// one target buffer for all of them.
class TextMatcher {
public:
    TextMatcher(const QString& searchText, const MatchRules& rules,
                const QLocale& locale = QLocale());

    // True when the search key occurs in the target text built from ChosenTexts.
    bool matches(std::span<const QStringView> chosenTexts);
    bool matches(std::initializer_list<QStringView> chosenTexts) {
        return matches(std::span(chosenTexts.begin(), chosenTexts.size()));
    }

private:
    MatchRules m_rules;
    LocaleLowerCase m_lowerCase;
    QString m_searchKey;
    QString m_target;
};

} // namespace glossary
