#include "GlossaryTsvReader.h"

#include "EditionSourceError.h"
#include "TextFile.h"

#include <QStringList>
#include <map>

namespace glossary::tool {

namespace {

const QString expectedHeader = QStringLiteral("id\tlang1\tlang2\tnotes");
constexpr qsizetype columnCount = 4;
// Far above any real term; it keeps a stray huge line out of the program and its messages.
constexpr qsizetype termLengthLimit = 200;

int parsePairId(const QString& path, int lineNumber, const QString& column) {
    const bool allDigits =
        !column.isEmpty() && column.size() <= 9 &&
        std::all_of(column.begin(), column.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (!allDigits) {
        throw EditionSourceError(
            path, lineNumber, QStringLiteral("pair ID \"%1\" is not a decimal number").arg(column));
    }
    return column.toInt();
}

void checkTermLength(const QString& path, int lineNumber, const char* columnName,
                     const QString& term) {
    if (term.size() > termLengthLimit) {
        throw EditionSourceError(
            path, lineNumber,
            QStringLiteral("%1 term too long: %2 UTF-16 code units, at most %3")
                .arg(QLatin1String(columnName))
                .arg(term.size())
                .arg(termLengthLimit));
    }
}

GlossaryRow parseRow(const QString& path, int lineNumber, const QString& line) {
    const QStringList columns = line.split(QLatin1Char('\t'));
    if (columns.size() < columnCount) {
        throw EditionSourceError(
            path, lineNumber,
            QStringLiteral("missing columns: %1 of 4 (id, lang1, lang2, notes)")
                .arg(columns.size()));
    }
    if (columns.size() > columnCount) {
        throw EditionSourceError(
            path, lineNumber,
            QStringLiteral("extra columns: %1 instead of 4 (id, lang1, lang2, notes)")
                .arg(columns.size()));
    }
    GlossaryRow row;
    row.line = lineNumber;
    row.pairId = parsePairId(path, lineNumber, columns[0]);
    row.lang1 = columns[1];
    row.lang2 = columns[2];
    if (row.lang1.isEmpty()) {
        throw EditionSourceError(path, lineNumber, QStringLiteral("empty lang1 term"));
    }
    if (row.lang2.isEmpty()) {
        throw EditionSourceError(path, lineNumber, QStringLiteral("empty lang2 term"));
    }
    checkTermLength(path, lineNumber, "lang1", row.lang1);
    checkTermLength(path, lineNumber, "lang2", row.lang2);
    if (!UnescapeNotes(columns[3], row.notes)) {
        throw EditionSourceError(
            path, lineNumber, QStringLiteral("bad escape in notes: only \\n and \\\\ are allowed"));
    }
    return row;
}

void checkPairIds(const QString& path, const std::vector<GlossaryRow>& rows) {
    std::map<int, int> lineOfPairId;
    const int pairCount = static_cast<int>(rows.size());
    for (const GlossaryRow& row : rows) {
        if (row.pairId >= pairCount) {
            throw EditionSourceError(path, row.line,
                                     QStringLiteral("pair ID %1 out of range 0 to %2")
                                         .arg(row.pairId)
                                         .arg(pairCount - 1));
        }
        const auto [existing, inserted] = lineOfPairId.emplace(row.pairId, row.line);
        if (!inserted) {
            throw EditionSourceError(path, row.line,
                                     QStringLiteral("duplicate pair ID %1 (first on line %2)")
                                         .arg(row.pairId)
                                         .arg(existing->second));
        }
    }
}

} // namespace

bool UnescapeNotes(const QString& escaped, QString& text) {
    text.clear();
    for (qsizetype i = 0; i < escaped.size(); ++i) {
        if (escaped[i] != u'\\') {
            text.append(escaped[i]);
            continue;
        }
        if (i + 1 == escaped.size()) {
            return false;
        }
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

std::vector<GlossaryRow> ReadGlossaryTsv(const QString& path) {
    const QStringList lines = ReadUtf8Lines(path);
    if (lines.isEmpty() || lines.front() != expectedHeader) {
        throw EditionSourceError(
            path, 1, QStringLiteral("the header must be \"id<TAB>lang1<TAB>lang2<TAB>notes\""));
    }
    std::vector<GlossaryRow> rows;
    rows.reserve(static_cast<std::size_t>(lines.size()));
    for (qsizetype index = 1; index < lines.size(); ++index) {
        rows.push_back(parseRow(path, static_cast<int>(index) + 1, lines[index]));
    }
    if (rows.empty()) {
        throw EditionSourceError(path, 1, QStringLiteral("the glossary has no pairs"));
    }
    checkPairIds(path, rows);
    return rows;
}

} // namespace glossary::tool
