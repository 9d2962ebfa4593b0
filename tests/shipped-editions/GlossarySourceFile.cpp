/*
 * Reads an edition's glossary.tsv into pairs by splitting it into lines and then at tabs, undoing
 * backslash escapes in the notes column alone.
 */
#include "GlossarySourceFile.h"

#include <QFile>
#include <QStringList>
#include <QtGlobal>

namespace glossary::test {

namespace {

// A single pass uses up each backslash with the character after it, so an escaped backslash
// followed by n stays a backslash and an n, not a line break. A lone backslash at the end is kept.
QString unescaped(const QString& escaped) {
    QString text;
    for (qsizetype i = 0; i < escaped.size(); ++i) {
        if (escaped[i] == u'\\' && i + 1 < escaped.size()) {
            ++i;
            text.append(escaped[i] == u'n' ? QChar(u'\n') : escaped[i]);
        } else {
            text.append(escaped[i]);
        }
    }
    return text;
}

} // namespace

std::vector<SourcePair> readSourcePairs(const QString& folder) {
    QFile file(folder + QStringLiteral("/glossary.tsv"));
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("cannot read %s", qPrintable(file.fileName()));
    }
    std::vector<SourcePair> pairs;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // Starts at 1 to pass over the header line.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList columns = lines[i].split(u'\t');
        if (columns.size() < 3) {
            qFatal("%s:%lld: fewer than three columns", qPrintable(file.fileName()),
                   static_cast<long long>(i + 1));
        }
        // The notes column may be absent: value(3) then gives an empty string, where an index
        // would be out of range.
        pairs.push_back({columns[1], columns[2], unescaped(columns.value(3))});
    }
    return pairs;
}

} // namespace glossary::test
