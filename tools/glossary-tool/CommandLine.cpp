#include "CommandLine.h"

#include <algorithm>

namespace glossary::tool {

namespace {

const QString EndOfOptions = QStringLiteral("--");

bool looksLikeOption(const QString& argument) {
    return argument.size() > 1 && argument.startsWith(u'-');
}

// An option as a problem may show it: "--key=…" would carry its value.
QString optionName(const QString& argument) {
    const qsizetype equals = argument.indexOf(u'=');
    return equals < 0 ? argument : argument.first(equals) + QStringLiteral("=…");
}

} // namespace

bool asksForHelp(const QStringList& arguments) {
    for (const QString& argument : arguments) {
        if (argument == EndOfOptions) {
            return false;
        }
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            return true;
        }
    }
    return false;
}

std::optional<CommandLine> parseCommandLine(const QStringList& arguments,
                                            std::span<const OptionSpec> known, QString& problem) {
    CommandLine parsed;
    bool optionsEnded = false;
    for (qsizetype index = 0; index < arguments.size(); ++index) {
        const QString& argument = arguments[index];
        if (optionsEnded || !looksLikeOption(argument)) {
            parsed.positional.append(argument);
            continue;
        }
        if (argument == EndOfOptions) {
            optionsEnded = true;
            continue;
        }
        // "--name=value" as GNU tools take it; the value may itself hold "=".
        const qsizetype equals = argument.indexOf(u'=');
        const QString name = equals < 0 ? argument : argument.first(equals);
        const auto knownOption =
            std::find_if(known.begin(), known.end(), [&](const OptionSpec& option) {
                return name == QLatin1String(option.name);
            });
        if (knownOption == known.end()) {
            problem = QStringLiteral("unknown option %1%2")
                          .arg(optionName(argument),
                               name.startsWith(QLatin1String("--"))
                                   ? QString()
                                   : QStringLiteral(" (put -- before a text that begins with "
                                                    "a dash)"));
            return std::nullopt;
        }
        if (parsed.options.contains(name)) {
            problem = QStringLiteral("%1 is given more than once").arg(name);
            return std::nullopt;
        }
        if (!knownOption->takesValue) {
            if (equals >= 0) {
                problem = QStringLiteral("%1 takes no value").arg(name);
                return std::nullopt;
            }
            parsed.options.insert(name, QString());
        } else if (equals >= 0) {
            parsed.options.insert(name, argument.sliced(equals + 1));
        } else if (index + 1 == arguments.size()) {
            problem = QStringLiteral("%1 needs a value").arg(name);
            return std::nullopt;
        } else {
            parsed.options.insert(name, arguments[++index]);
        }
    }
    return parsed;
}

} // namespace glossary::tool
