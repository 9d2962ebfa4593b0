#include "Subcommand.h"

#include <array>
#include <cstring>
#include <iostream>

namespace glossary::tool {

int RunBuildCommand(const QStringList& arguments);
int RunVerifyCommand(const QStringList& arguments);
int RunEncryptCommand(const QStringList& arguments);
int RunDecryptCommand(const QStringList& arguments);
int RunSearchCommand(const QStringList& arguments);
int RunSynthCommand(const QStringList& arguments);
int RunImportCommand(const QStringList& arguments);

namespace {

const std::array subcommands = {
    Subcommand{"build", "build EDITION_DIR OUT_DIR [--symbol NAME]", RunBuildCommand},
    Subcommand{"verify", "verify EDITION_DIR", RunVerifyCommand},
    Subcommand{"encrypt", "encrypt --key KEY_JSON TERM...", RunEncryptCommand},
    Subcommand{"decrypt", "decrypt --key KEY_JSON STORED...", RunDecryptCommand},
    Subcommand{"search",
               "search EDITION_DIR [--whole-words] [--case-sensitive] [--respect-accents] "
               "[--in 1|2|both] [--order 1|2] [--interface A|B] [--] TEXT",
               RunSearchCommand},
    Subcommand{"synth", "synth --pairs N --seed S OUT_DIR", RunSynthCommand},
    Subcommand{"import", "import --format tbx|tsv --lang1 CODE --lang2 CODE FILE EDITION_DIR",
               RunImportCommand},
};

} // namespace

std::span<const Subcommand> Subcommands() {
    return subcommands;
}

const Subcommand& SubcommandNamed(const char* name) {
    for (const Subcommand& command : subcommands) {
        if (std::strcmp(command.name, name) == 0) {
            return command;
        }
    }
    return subcommands.front();
}

int UsageError(const Subcommand& command, const QString& problem) {
    std::cerr << "glossary-tool: " << problem.toStdString() << "\nusage: glossary-tool "
              << command.usage << '\n';
    return 1;
}

} // namespace glossary::tool
