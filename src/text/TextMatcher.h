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
QString SearchKeyOf(const QString& SearchText, const MatchRules& Rules,
                    const LocaleLowerCase& LowerCase);

// Builds into Target the target text of an entry's chosen texts: each one between single
// spaces, in the given order; with whole words "-", "_" and ", " (in that order) become one
// space; then the same lower case and folding as the key. Target's buffer is reused, so a
// caller that keeps it allocates only when the lower case or the folding must change the
// length of a text or leave the Latin-1 range.
void BuildTargetText(std::span<const QStringView> ChosenTexts, const MatchRules& Rules,
                     const LocaleLowerCase& LowerCase, QString& Target);

// Compares one search key with the target texts of many entries: built once per search, with
// one target buffer for all of them.
class TextMatcher {
public:
    TextMatcher(const QString& SearchText, const MatchRules& Rules,
                const QLocale& Locale = QLocale());

    // True when the search key occurs in the target text built from ChosenTexts.
    bool Matches(std::span<const QStringView> ChosenTexts);
    bool Matches(std::initializer_list<QStringView> ChosenTexts) {
        return Matches(std::span(ChosenTexts.begin(), ChosenTexts.size()));
    }

private:
    MatchRules FRules;
    LocaleLowerCase FLowerCase;
    QString FSearchKey;
    QString FTarget;
};

} // namespace glossary
