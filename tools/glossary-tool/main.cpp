#include "CommandLine.h"
#include "Subcommand.h"
#include "lib/PrintableText.h"
#include "lib/Utf8.h"

#include <QFile>
#include <QtGlobal>
#include <csignal>
#include <iostream>
#include <optional>
#include <sstream>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#include <windows.h>
// shellapi.h builds on the types of windows.h.
#include <shellapi.h>
#endif

namespace {

void printUsage(std::ostream& out) {
    out << "usage:\n";
    for (const glossary::tool::Subcommand& command : glossary::tool::subcommands()) {
        out << "  glossary-tool " << command.usage << '\n';
    }
    out << "  glossary-tool help [COMMAND]    (also --help, -h, COMMAND --help)\n\n";
    glossary::tool::printOverview(out);
}

// "help", "--help" and "-h" alone, or "help COMMAND": usage on standard output.
std::optional<int> answerHelp(int argc, char* argv[]) {
    const std::string_view first = argv[1];
    if (first != "help" && first != "--help" && first != "-h") {
        return std::nullopt;
    }
    if (argc == 3 && first == "help") {
        const QString name = QString::fromUtf8(argv[2]);
        if (const glossary::tool::Subcommand* command = glossary::tool::findSubcommand(name)) {
            return glossary::tool::printSubcommandHelp(*command);
        }
        std::cerr << "glossary-tool: unknown command \"" << glossary::tool::printableUtf8(name)
                  << "\"\n";
        return 1;
    }
    printUsage(std::cout);
    return 0;
}

#ifdef Q_OS_WIN
// Windows hands main its arguments in the ANSI code page, which loses every character outside
// it; the wide command line has them whole.
QStringList wideArguments() {
    int count = 0;
    LPWSTR* const arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    QStringList list;
    for (int index = 0; arguments != nullptr && index < count; ++index) {
        list.append(QString::fromWCharArray(arguments[index]));
    }
    LocalFree(arguments);
    return list;
}
#endif

// The arguments after the command name, or the 1-based position of one that is not UTF-8.
std::optional<QStringList> commandArguments(int argc, char* argv[], int& badArgument) {
#ifdef Q_OS_WIN
    if (const QStringList all = wideArguments(); all.size() == argc) {
        return all.mid(2);
    }
#endif
    QStringList arguments;
    for (int index = 2; index < argc; ++index) {
        const std::optional<QString> argument = glossary::tool::decodeUtf8Strictly(argv[index]);
        if (!argument) {
            badArgument = index - 1;
            return std::nullopt;
        }
        arguments.append(*argument);
    }
    return arguments;
}

// Writes what a command printed to standard output in one checked piece: a full disk, a closed
// pipe or /dev/full must end in an error and a non-zero status, never in a silent success.
bool writeStandardOutput(const std::string& text) {
    constexpr int KStandardOutputDescriptor = 1;
    QFile out;
    if (text.empty()) {
        return true;
    }
    if (!out.open(KStandardOutputDescriptor, QIODevice::WriteOnly | QIODevice::Unbuffered) ||
        out.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size()) ||
        !out.flush()) {
        std::cerr << "glossary-tool: cannot write to standard output: "
                  << out.errorString().toStdString() << '\n';
        return false;
    }
    return true;
}

int runCommand(int argc, char* argv[]);

} // namespace

int main(int argc, char* argv[]) {
#ifdef Q_OS_WIN
    // The same bytes as elsewhere: UTF-8 with bare line feeds, whatever the console does, and
    // a key read from standard input byte for byte.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#else
    // A file grown past the file-size limit (ulimit -f) then fails with EFBIG, which is
    // reported and cleaned up like any other write error, instead of killing the tool
    // with its temporaries in place.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    std::ostringstream printed;
    std::streambuf* const standardOutput = std::cout.rdbuf(printed.rdbuf());
    const int status = runCommand(argc, argv);
    std::cout.rdbuf(standardOutput);
    return writeStandardOutput(printed.str()) ? status : 1;
}

namespace {

// The command the arguments name, run; its exit status.
int runCommand(int argc, char* argv[]) {
    if (argc < 2) {
        printUsage(std::cerr);
        return 1;
    }
    if (const std::optional<int> status = answerHelp(argc, argv)) {
        return *status;
    }
    const QString name = QString::fromUtf8(argv[1]);
    const glossary::tool::Subcommand* command = glossary::tool::findSubcommand(name);
    if (command == nullptr) {
        std::cerr << "glossary-tool: unknown command \"" << glossary::tool::printableUtf8(name)
                  << "\" (glossary-tool --help lists the commands)\n";
        return 1;
    }
    int badArgument = 0;
    const std::optional<QStringList> arguments = commandArguments(argc, argv, badArgument);
    if (!arguments) {
        return glossary::tool::usageError(
            *command, QStringLiteral("argument %1 is not valid UTF-8").arg(badArgument));
    }
    if (glossary::tool::asksForHelp(*arguments)) {
        return glossary::tool::printSubcommandHelp(*command);
    }
    return command->run(*arguments);
}

} // namespace
