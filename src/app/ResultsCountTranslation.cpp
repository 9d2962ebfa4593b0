/*
 * Splits the label at its first double quote, translates the front part and joins the untouched
 * rest back on.
 */
#include "app/ResultsCountTranslation.h"

namespace glossary {

namespace {

void ReplaceEvery(QString& text, const QString& before, const QString& after) {
    // An empty text to find would match around each character and scatter the new word through the
    // label.
    if (!before.isEmpty()) {
        text.replace(before, after, Qt::CaseInsensitive);
    }
}

} // namespace

QString TranslateResultsCount(const QString& label, const InterfaceStrings& from,
                              const InterfaceStrings& to) {
    const qsizetype quoteStart = label.indexOf(QLatin1Char('"'));
    QString ownWords = quoteStart < 0 ? label : label.left(quoteStart);
    const QString quoted = quoteStart < 0 ? QString() : label.mid(quoteStart);
    // Goes first because the no-match text may itself contain a count word.
    ReplaceEvery(ownWords, from.NoMatchesText, to.NoMatchesText);
    ReplaceEvery(ownWords, from.MatchesText, to.MatchesText);
    ReplaceEvery(ownWords, from.MatchText, to.MatchText);
    return ownWords + quoted;
}

} // namespace glossary
