#pragma once

#include "PrintableText.h"

#include <QString>
#include <stdexcept>
#include <string>
#include <vector>

namespace glossary::tool {

// A fault in an edition's source files, located by file and line so the edition maker can
// go straight to it. The message reads "file:line: what is wrong" ("file: what is wrong" for
// the whole file, line 0), with control and direction characters shown escaped, since it
// quotes the file's own text.
class EditionSourceError : public std::runtime_error {
public:
    EditionSourceError(const QString& file, int line, const QString& problem)
        : std::runtime_error(printableUtf8(located(file, line, problem))), m_line(line),
          m_problem(problem) {}

    // "file:line: problem", or "file: problem" when the problem is the whole file's.
    static QString located(const QString& file, int line, const QString& problem) {
        return line > 0 ? QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(problem)
                        : QStringLiteral("%1: %2").arg(file, problem);
    }

    int line() const { return m_line; }
    const QString& problem() const { return m_problem; }

protected:
    // A fault whose message is already made and printable.
    EditionSourceError(const std::string& message, int line, const QString& problem)
        : std::runtime_error(message), m_line(line), m_problem(problem) {}

private:
    int m_line;
    QString m_problem;
};

// Several faults found in one run, so that all of them can be put right before the next:
// the message holds one "file:line: problem" a line, in the order they were found. line()
// and problem() are the first fault's.
class EditionSourceErrors : public EditionSourceError {
public:
    EditionSourceErrors(const std::vector<EditionSourceError>& faults, const QString& summary)
        : EditionSourceError(joined(faults, summary), faults.front().line(),
                             faults.front().problem()) {}

private:
    static std::string joined(const std::vector<EditionSourceError>& faults,
                              const QString& summary) {
        std::string message;
        for (const EditionSourceError& fault : faults) {
            message += fault.what();
            message += '\n';
        }
        return message + printableUtf8(summary);
    }
};

} // namespace glossary::tool
