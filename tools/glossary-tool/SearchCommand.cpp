// glossary-tool search: the window's full search run on an edition folder, through the
// window's own search controller and store loader.
//
//   glossary-tool search EDITION_DIR [--whole-words] [--case-sensitive] [--respect-accents]
//                        [--in 1|2|both] [--order 1|2] [--interface A|B] [--] TEXT
//
// The options start as the window starts (accents ignored where the edition offers it, both
// languages, language 1 first, interface A) and each flag changes one of them. Prints one line
// per listed row, the term, a TAB and its translation (the term alone in one-language
// editions), then the count label's text as the last line. A search without match prints
// only the label: the window would list the whole glossary under it, which a query has no
// use for. The too-many message goes to standard error, after which the capped rows follow.
//
// Exit status: 0 when the search ran, matches or not; 1 for a usage or edition error; 2 when
// the text is shorter than the minimum search length (the message goes to standard error and
// nothing is printed).

#include "Subcommand.h"
#include "lib/EditionSource.h"
#include "lib/EditionSourceError.h"
#include "lib/PlainEdition.h"
#include "search/SearchController.h"

#include <iostream>
#include <optional>
#include <string>

namespace glossary::tool {

namespace {

constexpr int TooShortStatus = 2;

struct SearchRequest {
    QString editionDir;
    QString text;
    std::optional<bool> wholeWords;
    std::optional<bool> caseSensitive;
    std::optional<bool> respectAccents;
    std::optional<QString> languages;
    std::optional<DisplayOrder> order;
    InterfaceLanguage interface = InterfaceLanguage::A;
};

// Reads the arguments; returns the problem to report, or nothing when they are complete.
std::optional<QString> ParseArguments(const QStringList& arguments, SearchRequest& request) {
    QStringList positional;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (optionsEnded || !argument.startsWith(QStringLiteral("--"))) {
            positional.append(argument);
            continue;
        }
        const auto value = [&]() -> std::optional<QString> {
            return i + 1 < arguments.size() ? std::optional(arguments[++i]) : std::nullopt;
        };
        if (argument == QStringLiteral("--")) {
            optionsEnded = true;
        } else if (argument == QStringLiteral("--whole-words")) {
            request.wholeWords = true;
        } else if (argument == QStringLiteral("--case-sensitive")) {
            request.caseSensitive = true;
        } else if (argument == QStringLiteral("--respect-accents")) {
            request.respectAccents = true;
        } else if (argument == QStringLiteral("--in")) {
            request.languages = value();
            if (!request.languages || (*request.languages != QStringLiteral("1") &&
                                       *request.languages != QStringLiteral("2") &&
                                       *request.languages != QStringLiteral("both"))) {
                return QStringLiteral("--in takes 1, 2 or both");
            }
        } else if (argument == QStringLiteral("--order")) {
            const std::optional<QString> order = value();
            if (order == QStringLiteral("1")) {
                request.order = DisplayOrder::Lang1First;
            } else if (order == QStringLiteral("2")) {
                request.order = DisplayOrder::Lang2First;
            } else {
                return QStringLiteral("--order takes 1 or 2");
            }
        } else if (argument == QStringLiteral("--interface")) {
            const std::optional<QString> language = value();
            if (language == QStringLiteral("A")) {
                request.interface = InterfaceLanguage::A;
            } else if (language == QStringLiteral("B")) {
                request.interface = InterfaceLanguage::B;
            } else {
                return QStringLiteral("--interface takes A or B");
            }
        } else {
            return QStringLiteral("unknown option %1").arg(argument);
        }
    }
    if (positional.size() != 2) {
        return QStringLiteral("expected an edition folder and a search text");
    }
    request.editionDir = positional[0];
    request.text = positional[1];
    return std::nullopt;
}

SearchOptions OptionsFor(const SearchRequest& request, const EditionConstants& constants) {
    SearchOptions options = StartUpSearchOptions(constants);
    options.WholeWordsOnly = request.wholeWords.value_or(false);
    options.CaseSensitive = request.caseSensitive.value_or(false);
    if (request.respectAccents) {
        options.IgnoreAccents = false;
    }
    if (request.languages) {
        options.SearchInLang1 = *request.languages != QStringLiteral("2");
        options.SearchInLang2 = *request.languages != QStringLiteral("1");
    }
    options.Order = request.order.value_or(DisplayOrder::Lang1First);
    return options;
}

// The rows found, then the count label. Nothing found lists no rows: the window would list
// the whole glossary under the label.
std::string ListingOf(const SearchController& controller, const FullSearchOutcome& outcome) {
    const bool twoLanguages = controller.Constants().LanguageCount == 2;
    QString listing;
    for (const ResultRow& row : outcome.Rows) {
        listing += row.Caption;
        if (twoLanguages) {
            listing += u'\t' + row.SubItem;
        }
        listing += u'\n';
    }
    listing += controller.CountLabel() + u'\n';
    return listing.toStdString();
}

} // namespace

int RunSearchCommand(const QStringList& arguments) {
    const Subcommand& command = SubcommandNamed("search");
    SearchRequest request;
    if (const std::optional<QString> problem = ParseArguments(arguments, request)) {
        return UsageError(command, *problem);
    }
    try {
        const PlainEdition edition(ReadEditionFolder(request.editionDir));
        SearchController controller(edition.edition());
        controller.SetInterfaceLanguage(request.interface);
        const SearchMessages& messages = controller.Messages();
        const FullSearchOutcome outcome =
            controller.FullSearch(OptionsFor(request, controller.Constants()), request.text);
        if (outcome.TooShort) {
            std::cerr << messages.msgMinSearchLength.toStdString() << '\n';
            return TooShortStatus;
        }
        if (outcome.CapReached) {
            std::cerr << messages.msgTooManyMatches.toStdString() << '\n';
        }
        std::cout << ListingOf(controller, outcome) << std::flush;
    } catch (const EditionSourceError& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}

} // namespace glossary::tool
