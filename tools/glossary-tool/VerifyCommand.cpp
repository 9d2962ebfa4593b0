/*
 * Reads one edition folder, checks the values derived from its content and prints a summary of the
 * glossary to standard output. Reading comes first because the checks and the summary both work on
 * the source it returns. A failed check arrives as an EditionSourceError, so the summary is
 * printed only after the checks have passed; the error itself goes to standard error with exit
 * code 1.
 */
#include "CommandLine.h"
#include "Subcommand.h"
#include "lib/DerivedValueChecks.h"
#include "lib/EditionSource.h"
#include "lib/EditionSourceError.h"
#include "lib/PrintableText.h"

#include <iostream>
#include <string>

namespace glossary::tool {

namespace {

void printFirstLetters(const char* caption, const std::vector<ArrangedFirstLetter>& table) {
    std::cout << caption << " first letters (" << table.size() << "):";
    const char* separator = " ";
    // The separator is a space before the first group and a comma afterwards: a at 0 and b at 12
    // print as "(2): a 0, b 12".
    for (const ArrangedFirstLetter& group : table) {
        std::cout << separator << static_cast<char>(group.letter) << ' ' << group.indexPosition;
        separator = ", ";
    }
    std::cout << '\n';
}

} // namespace

int runVerifyCommand(const QStringList& arguments) {
    QString problem;
    const std::optional<CommandLine> line = parseCommandLine(arguments, {}, problem);
    if (!line || line->positional.size() != 1) {
        return usageError(subcommandNamed("verify"),
                          line ? QStringLiteral("expected an edition folder") : problem);
    }
    try {
        const EditionSource source = readEditionFolder(line->positional.front());
        QString fontProblem;
        // A font that does not load is no failure here: the checks get a null pointer and skip the
        // text widths, and the reason is printed after the summary.
        const std::optional<WindowFontMeasure> font = WindowFontMeasure::load(fontProblem);
        checkDerivedValues(line->positional.front(), source, font ? &*font : nullptr);
        const ArrangedGlossary& glossary = source.glossary;
        std::cout << "pairs: " << glossary.lang1Entries.size() << '\n'
                  << "lang1 letter groups: " << glossary.lang1FirstLetters.size() << '\n'
                  << "lang2 letter groups: " << glossary.lang2FirstLetters.size() << '\n'
                  << "key: " << (source.settings.hasKey() ? "yes" : "none") << '\n'
                  << "packaging: "
                  << (source.settings.packaging
                          ? source.settings.packaging->packageName.toStdString()
                          : std::string("none"))
                  << '\n';
        printFirstLetters("lang1", glossary.lang1FirstLetters);
        printFirstLetters("lang2", glossary.lang2FirstLetters);
        if (!font) {
            std::cout << "widths: not measured (" << printableUtf8(fontProblem) << ")\n";
        }
    } catch (const EditionSourceError& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}

} // namespace glossary::tool
