#pragma once

#include <QStringList>
#include <span>

namespace glossary::tool {

// A subcommand of glossary-tool. It gets the arguments after its name and returns the exit
// status; problems go to standard error.
struct Subcommand {
    const char* name;
    const char* usage;
    int (*run)(const QStringList& arguments);
};

std::span<const Subcommand> Subcommands();

// Prints "glossary-tool: <problem>" and the usage of a subcommand; returns exit status 1.
int UsageError(const Subcommand& command, const QString& problem);

const Subcommand& SubcommandNamed(const char* name);

} // namespace glossary::tool
