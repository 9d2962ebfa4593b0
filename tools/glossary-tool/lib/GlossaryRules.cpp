/*
 * Checks the texts of one glossary row and throws EditionSourceError at the first rule broken.
 * checkRowTexts applies the rules that hold in every edition, and checkRowForEdition adds those
 * that depend on the settings: letter groups, the line-break marker and the one-language layout.
 * They are separate so that parseGlossaryTsv can read rows without knowing an edition. No state is
 * kept between rows, and each text brings its own line number, so a problem points at the text at
 * fault.
 */
#include "GlossaryRules.h"

#include "DictionaryOrder.h"
#include "EditionSourceError.h"
#include "EditionText.h"
#include "InputLimits.h"

#include <QRegularExpression>

namespace glossary::tool {

namespace {

void checkTerm(const QString& path, int line, const char* column, const QString& term) {
    if (term.isEmpty()) {
        throw EditionSourceError(path, line,
                                 QStringLiteral("empty %1 term").arg(QLatin1String(column)));
    }
    if (const std::optional<QString> problem =
            editionTextProblem(term, TermMaxLength, LineBreaks::Refused)) {
        throw EditionSourceError(path, line,
                                 QStringLiteral("%1 term %2").arg(QLatin1String(column), *problem));
    }
    // The same word composed and decomposed looks the same but would be two terms, each
    // found only by a query in its own form.
    if (term != term.normalized(QString::NormalizationForm_C)) {
        // For example, "e" followed by U+0301 composes to the single U+00E9, so the two strings
        // differ and the term is refused rather than changed.
        throw EditionSourceError(path, line,
                                 QStringLiteral("%1 term \"%2\" is not in Unicode normalization "
                                                "form C (import normalizes terms)")
                                     .arg(QLatin1String(column), term));
    }
}

void checkLetterGroup(const QString& path, int line, const char* column, const QString& term,
                      const LetterRules& letters) {
    if (!letterGroupOf(term, letters)) {
        throw EditionSourceError(path, line,
                                 QStringLiteral("%1 term \"%2\" does not begin with a letter "
                                                "a to z after accent folding")
                                     .arg(QLatin1String(column), term));
    }
}

void checkNoLineBreakMarker(const QString& path, int line, const QString& text) {
    if (text.contains(QStringLiteral("#13#10"), Qt::CaseInsensitive)) {
        throw EditionSourceError(path, line,
                                 QStringLiteral("\"#13#10\" would be shown as a line break in "
                                                "an edition without a key"));
    }
}

} // namespace

std::optional<QString> languageTagProblem(const QString& tag) {
    // Two or three letters, then subtags of one to eight letters or digits: "de-AT" matches, "d"
    // and "de_AT" do not.
    static const QRegularExpression WellFormed(
        QStringLiteral("^[A-Za-z]{2,3}(-[A-Za-z0-9]{1,8})*$"));
    if (!WellFormed.match(tag).hasMatch()) {
        return QStringLiteral("\"%1\" is not a language tag such as \"de\" or \"de-AT\"").arg(tag);
    }
    if (!LetterRules::knowsLanguage(tag)) {
        return QStringLiteral("\"%1\" is a language whose letters are not known; the known "
                              "languages are %2")
            .arg(tag, LetterRules::knownLanguages().join(QStringLiteral(", ")));
    }
    return std::nullopt;
}

const LetterRules& editionLetters(const EditionSettings& settings) {
    return LetterRules::forLanguages(settings.constants.Lang1Tag, settings.constants.Lang2Tag);
}

void checkRowTexts(const QString& path, const GlossaryRow& row, const RowLines& lines) {
    checkTerm(path, lines.lang1, "lang1", row.lang1);
    checkTerm(path, lines.lang2, "lang2", row.lang2);
    // Notes may break lines, but only as CR LF, the form that unescapeNotes produces.
    if (const std::optional<QString> problem =
            editionTextProblem(row.notes, NotesMaxLength, LineBreaks::AsCrLf)) {
        throw EditionSourceError(path, lines.notes, QStringLiteral("notes %1").arg(*problem));
    }
}

void checkRowForEdition(const QString& path, const GlossaryRow& row, const RowLines& lines,
                        const EditionSettings& settings) {
    // The letter rules come from both language tags together, so the two columns are judged alike
    // whichever language a term is in.
    const LetterRules& letters = editionLetters(settings);
    checkLetterGroup(path, lines.lang1, "lang1", row.lang1, letters);
    checkLetterGroup(path, lines.lang2, "lang2", row.lang2, letters);
    if (!settings.hasKey()) {
        checkNoLineBreakMarker(path, lines.lang1, row.lang1);
        checkNoLineBreakMarker(path, lines.lang2, row.lang2);
        checkNoLineBreakMarker(path, lines.notes, row.notes);
    }
    // A one-language edition lists its terms once in each list; repeating the term in the
    // lang2 column keeps both lists, and so the partner links, the same.
    if (settings.constants.LanguageCount == 1 && row.lang2 != row.lang1) {
        // The comparison is exact: lang2 "Haus" is refused beside lang1 "haus". The problem goes
        // on the line of lang2, since lang1 is the text to be repeated.
        throw EditionSourceError(path, lines.lang2,
                                 QStringLiteral("an edition with one language repeats the lang1 "
                                                "term in the lang2 column"));
    }
}

} // namespace glossary::tool
