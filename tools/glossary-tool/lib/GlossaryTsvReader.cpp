/*
 * Turns the bytes of a glossary.tsv into rows, throwing at the first fault, so that a caller gets
 * either a complete glossary or an exception. Each line after the header goes through parseRow,
 * which splits it, reads the ID, unescapes the notes and applies checkRowTexts. checkPairIds runs
 * only once all rows are in, because the valid ID range depends on their number. Rows are returned
 * in file order, not sorted by ID, and the rules that depend on an edition's settings are left to
 * checkRowForEdition.
 */
#include "GlossaryTsvReader.h"

#include "EditionSourceError.h"
#include "GlossaryRules.h"
#include "InputLimits.h"
#include "TextFile.h"

#include <QStringList>
#include <algorithm>

namespace glossary::tool {

namespace {

const QString ExpectedHeader = QStringLiteral("id\tlang1\tlang2\tnotes");
constexpr qsizetype ColumnCount = 4;

int parsePairId(const QString& path, int lineNumber, const QString& column) {
    // Nine digits at most keep the value at or below 999999999, so toInt cannot overflow. Signs,
    // blanks and digits of other scripts are refused, while leading zeros pass: "007" is ID 7.
    const bool allDigits =
        !column.isEmpty() && column.size() <= 9 &&
        std::all_of(column.begin(), column.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (!allDigits) {
        throw EditionSourceError(
            path, lineNumber, QStringLiteral("pair ID \"%1\" is not a decimal number").arg(column));
    }
    return column.toInt();
}

GlossaryRow parseRow(const QString& path, int lineNumber, const QString& line) {
    // Counted before the line is split, so that a line of millions of tabs costs no more
    // than its own length.
    const qsizetype count = line.count(QLatin1Char('\t')) + 1;
    if (count < ColumnCount) {
        throw EditionSourceError(
            path, lineNumber,
            QStringLiteral("missing columns: %1 of 4 (id, lang1, lang2, notes)").arg(count));
    }
    if (count > ColumnCount) {
        throw EditionSourceError(
            path, lineNumber,
            QStringLiteral("extra columns: %1 instead of 4 (id, lang1, lang2, notes)").arg(count));
    }
    const QStringList columns = line.split(QLatin1Char('\t'));
    GlossaryRow row;
    row.line = lineNumber;
    row.pairId = parsePairId(path, lineNumber, columns[0]);
    row.lang1 = columns[1];
    row.lang2 = columns[2];
    // Only the notes are unescaped; a backslash in a term stays an ordinary character.
    if (!unescapeNotes(columns[3], row.notes)) {
        throw EditionSourceError(
            path, lineNumber, QStringLiteral("bad escape in notes: only \\n and \\\\ are allowed"));
    }
    // Runs after unescaping, so the rules see the notes as text: an escaped backslash is one
    // character here, not two.
    checkRowTexts(path, row, oneLine(lineNumber));
    return row;
}

// Each ID of 0 to N-1 once; the line of each ID's row is kept to name the first of two.
void checkPairIds(const QString& path, const std::vector<GlossaryRow>& rows) {
    const int pairCount = static_cast<int>(rows.size());
    std::vector<int> lineOfPairId(rows.size(), 0);
    for (const GlossaryRow& row : rows) {
        // Gaps need no check of their own: N different IDs below N must use every number from 0 to
        // N-1. Three rows with the IDs 0, 1 and 3 fail here at 3.
        if (row.pairId >= pairCount) {
            throw EditionSourceError(path, row.line,
                                     QStringLiteral("pair ID %1 out of range 0 to %2")
                                         .arg(row.pairId)
                                         .arg(pairCount - 1));
        }
        int& firstLine = lineOfPairId[static_cast<std::size_t>(row.pairId)];
        if (firstLine != 0) {
            throw EditionSourceError(path, row.line,
                                     QStringLiteral("duplicate pair ID %1 (first on line %2)")
                                         .arg(row.pairId)
                                         .arg(firstLine));
        }
        firstLine = row.line;
    }
}

} // namespace

// After a false result, text holds whatever was converted before the bad escape and must not be
// used.
bool unescapeNotes(const QString& escaped, QString& text) {
    text.clear();
    for (qsizetype i = 0; i < escaped.size(); ++i) {
        if (escaped[i] != u'\\') {
            text.append(escaped[i]);
            continue;
        }
        if (i + 1 == escaped.size()) {
            return false;
        }
        // The index moves past the escaped character too, so an escaped backslash followed by "n"
        // gives a backslash and the letter n, not a line break.
        const QChar next = escaped[++i];
        if (next == u'n') {
            text.append(QStringLiteral("\r\n"));
        } else if (next == u'\\') {
            text.append(u'\\');
        } else {
            return false;
        }
    }
    return true;
}

std::vector<GlossaryRow> parseGlossaryTsv(const QString& path, QByteArrayView bytes) {
    std::vector<GlossaryRow> rows;
    forEachUtf8Line(path, bytes, [&](int lineNumber, const QString& line) {
        if (lineNumber == 1) {
            if (line != ExpectedHeader) {
                throw EditionSourceError(
                    path, 1,
                    QStringLiteral("the header must be \"id<TAB>lang1<TAB>lang2<TAB>notes\""));
            }
            return;
        }
        // Tested before the row is parsed, so that one pair too many is refused without being
        // stored.
        if (rows.size() == static_cast<std::size_t>(GlossaryMaxPairs)) {
            throw EditionSourceError(path, lineNumber,
                                     QStringLiteral("more than %1 pairs").arg(GlossaryMaxPairs));
        }
        rows.push_back(parseRow(path, lineNumber, line));
    });
    if (rows.empty()) {
        throw EditionSourceError(path, 1,
                                 bytes.isEmpty() || bytes == "\xEF\xBB\xBF"
                                     ? QStringLiteral("the header must be \"id<TAB>lang1<TAB>"
                                                      "lang2<TAB>notes\"")
                                     : QStringLiteral("the glossary has no pairs"));
    }
    checkPairIds(path, rows);
    return rows;
}

std::vector<GlossaryRow> readGlossaryTsv(const QString& path) {
    // The temporary byte array lives until parseGlossaryTsv returns, so the view into it stays
    // valid throughout.
    return parseGlossaryTsv(path, readInputBytes(path, GlossaryTsvMaxBytes));
}

} // namespace glossary::tool
