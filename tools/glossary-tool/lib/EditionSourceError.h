#pragma once

#include <QString>
#include <stdexcept>

namespace glossary::tool {

// A fault in an edition's source files, located by file and line so the edition maker can
// go straight to it. The message reads "file:line: what is wrong".
class EditionSourceError : public std::runtime_error {
public:
    EditionSourceError(const QString& file, int line, const QString& problem)
        : std::runtime_error(
              QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(problem).toStdString()) {}
};

} // namespace glossary::tool
