#pragma once

#include "PrintableText.h"

#include <QString>
#include <stdexcept>

namespace glossary::tool {

// A fault in an edition's source files, located by file and line so the edition maker can
// go straight to it. The message reads "file:line: what is wrong" ("file: what is wrong" for
// the whole file, line 0), with control and direction characters shown escaped, since it
// quotes the file's own text.
class EditionSourceError : public std::runtime_error {
public:
    EditionSourceError(const QString& file, int line, const QString& problem)
        : std::runtime_error(PrintableUtf8(Located(file, line, problem))), m_line(line),
          m_problem(problem) {}

    // "file:line: problem", or "file: problem" when the problem is the whole file's.
    static QString Located(const QString& file, int line, const QString& problem) {
        return line > 0 ? QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(problem)
                        : QStringLiteral("%1: %2").arg(file, problem);
    }

    int line() const { return m_line; }
    const QString& problem() const { return m_problem; }

private:
    int m_line;
    QString m_problem;
};

} // namespace glossary::tool
