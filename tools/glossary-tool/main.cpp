#include "Subcommand.h"
#include "lib/Utf8.h"

#include <iostream>
#include <optional>

namespace {

void printUsage() {
    std::cerr << "usage:\n";
    for (const glossary::tool::Subcommand& command : glossary::tool::Subcommands()) {
        std::cerr << "  glossary-tool " << command.usage << '\n';
    }
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        printUsage();
        return 1;
    }
    const std::string_view name = argv[1];
    for (const glossary::tool::Subcommand& command : glossary::tool::Subcommands()) {
        if (name != command.name) {
            continue;
        }
        QStringList arguments;
        for (int index = 2; index < argc; ++index) {
            const std::optional<QString> argument = glossary::tool::DecodeUtf8Strictly(argv[index]);
            if (!argument) {
                return glossary::tool::UsageError(
                    command, QStringLiteral("argument %1 is not valid UTF-8").arg(index - 1));
            }
            arguments.append(*argument);
        }
        return command.run(arguments);
    }
    std::cerr << "glossary-tool: unknown command \"" << name << "\"\n";
    printUsage();
    return 1;
}
