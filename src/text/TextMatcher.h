#pragma once

#include "text/LocaleLowerCase.h"
#include "text/MatchRules.h"

#include <QLocale>
#include <QString>
#include <QStringView>
#include <initializer_list>
#include <span>

namespace glossary {

// The search key of a search-box text: trimmed; with whole words, one space before and one
// after; in full lower case unless case-sensitive; accents folded when they are ignored.
QString BuildSearchKey(const QString& SearchText, const MatchRules& Rules,
                       const QLocale& Locale = QLocale());

// The target text of an entry's chosen texts: each one between single spaces, in the given
// order; with whole words "-", "_" and ", " (in that order) become one space; then the
// same lower case and folding as the key.
QString BuildTargetText(std::span<const QStringView> ChosenTexts, const MatchRules& Rules,
                        const QLocale& Locale = QLocale());
inline QString BuildTargetText(std::initializer_list<QStringView> ChosenTexts,
                               const MatchRules& Rules, const QLocale& Locale = QLocale()) {
    return BuildTargetText(std::span(ChosenTexts.begin(), ChosenTexts.size()), Rules, Locale);
}

// Compares one search key with the target texts of many entries. Built once per search; the
// target is assembled in a buffer kept between calls, so a test allocates only when the
// lower case or the folding must change the length of a text or leave the Latin-1 range.
class TextMatcher {
public:
    TextMatcher(const QString& SearchText, const MatchRules& Rules,
                const QLocale& Locale = QLocale());

    const QString& SearchKey() const { return FSearchKey; }

    // True when the search key occurs in the target text built from ChosenTexts.
    bool Matches(std::span<const QStringView> ChosenTexts);
    bool Matches(std::initializer_list<QStringView> ChosenTexts) {
        return Matches(std::span(ChosenTexts.begin(), ChosenTexts.size()));
    }

    // The target text of the last call of Matches (or BuildTarget).
    const QString& TargetText() const { return FTarget; }

    void BuildTarget(std::span<const QStringView> ChosenTexts);

private:
    MatchRules FRules;
    LocaleLowerCase FLowerCase;
    QString FSearchKey;
    QString FTarget;
};

} // namespace glossary
