#pragma once

#include <QStringList>
#include <span>

namespace glossary::tool {

// A subcommand of glossary-tool. It gets the arguments after its name and returns the exit
// status; problems go to standard error.
struct Subcommand {
    const char* name;
    const char* usage;
    const char* help; // what it does, its options and what it reads, for COMMAND --help
    int (*run)(const QStringList& arguments);
};

std::span<const Subcommand> subcommands();

// The subcommand of that name, or nothing.
const Subcommand* findSubcommand(QStringView name);

const Subcommand& subcommandNamed(const char* name);

// Prints "glossary-tool: <problem>" and the usage of a subcommand on standard error, with
// control and direction characters of the problem escaped; returns exit status 1.
int usageError(const Subcommand& command, const QString& problem);

// Prints the usage and help of a subcommand on standard output; returns exit status 0.
int printSubcommandHelp(const Subcommand& command);

// Prints every usage and the input bounds on the stream given; returns nothing.
void printOverview(std::ostream& out);

} // namespace glossary::tool
