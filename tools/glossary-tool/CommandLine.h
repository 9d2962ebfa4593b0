#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <span>

namespace glossary::tool {

// An option a subcommand takes: "--name VALUE" when it takes a value, "--name" alone when not.
struct OptionSpec {
    const char* name;
    bool takesValue;
};

struct CommandLine {
    QHash<QString, QString> options; // by name with its dashes; flags hold an empty value
    QStringList positional;

    bool has(const char* name) const { return options.contains(QLatin1String(name)); }
    QString value(const char* name) const { return options.value(QLatin1String(name)); }
};

// Whether the arguments ask for help: "--help" or "-h" before any "--".
bool asksForHelp(const QStringList& arguments);

// Splits the arguments of a subcommand into its options and the rest. An option's value
// follows it or is joined to it by "=" ("--format=tsv"). "--" ends the options; after it, and
// for "-" alone, an argument is positional even when it begins with a dash.
// An unknown option, an option given twice and a value missing at the end are problems. A
// problem names the option, never a value given to it.
std::optional<CommandLine> parseCommandLine(const QStringList& arguments,
                                            std::span<const OptionSpec> known, QString& problem);

} // namespace glossary::tool
