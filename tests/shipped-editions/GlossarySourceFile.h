#pragma once

#include <QString>
#include <vector>

namespace glossary::test {

// One pair of an edition's glossary.tsv, as the publisher wrote it.
struct SourcePair {
    QString lang1;
    QString lang2;
    QString notes; // escapes undone: "\n" is a line break, "\\" a backslash
};

// The pairs of FOLDER/glossary.tsv, below its header line; an unreadable file ends the run.
std::vector<SourcePair> readSourcePairs(const QString& folder);

} // namespace glossary::test
