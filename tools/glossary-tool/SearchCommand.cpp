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
// nothing is printed). TEXT is first cut to SearchTextMaxLength as the search box cuts it.
//
// Letters are lowered by Unicode's default case mapping, whatever the locale of the
// environment: an edition declares no locale, and a query must answer the same under
// LC_ALL=tr_TR.UTF-8 (where "I" would lower to a dotless i) as under C.UTF-8.

#include "CommandLine.h"
#include "Subcommand.h"
#include "lib/EditionSource.h"
#include "lib/EditionSourceError.h"
#include "lib/PlainEdition.h"
#include "lib/PrintableText.h"
#include "search/SearchController.h"
#include "text/DroppedSearchText.h"

#include <QLocale>
#include <array>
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

constexpr std::array knownOptions = {
    OptionSpec{"--whole-words", false},
    OptionSpec{"--case-sensitive", false},
    OptionSpec{"--respect-accents", false},
    OptionSpec{"--in", true},
    OptionSpec{"--order", true},
    OptionSpec{"--interface", true},
};

// Reads the arguments; returns the problem to report, or nothing when they are complete.
std::optional<QString> ParseArguments(const QStringList& arguments, SearchRequest& request) {
    QString problem;
    const std::optional<CommandLine> line = ParseCommandLine(arguments, knownOptions, problem);
    if (!line) {
        return problem;
    }
    request.wholeWords = line->has("--whole-words");
    request.caseSensitive = line->has("--case-sensitive");
    request.respectAccents = line->has("--respect-accents");
    if (line->has("--in")) {
        request.languages = line->value("--in");
        if (*request.languages != QStringLiteral("1") &&
            *request.languages != QStringLiteral("2") &&
            *request.languages != QStringLiteral("both")) {
            return QStringLiteral("--in takes 1, 2 or both");
        }
    }
    if (line->has("--order")) {
        const QString order = line->value("--order");
        if (order != QStringLiteral("1") && order != QStringLiteral("2")) {
            return QStringLiteral("--order takes 1 or 2");
        }
        request.order =
            order == QStringLiteral("1") ? DisplayOrder::Lang1First : DisplayOrder::Lang2First;
    }
    if (line->has("--interface")) {
        const QString language = line->value("--interface");
        if (language != QStringLiteral("A") && language != QStringLiteral("B")) {
            return QStringLiteral("--interface takes A or B");
        }
        request.interface =
            language == QStringLiteral("A") ? InterfaceLanguage::A : InterfaceLanguage::B;
    }
    if (line->positional.size() != 2) {
        return QStringLiteral("expected an edition folder and a search text");
    }
    request.editionDir = line->positional[0];
    request.text = line->positional[1];
    return std::nullopt;
}

SearchOptions OptionsFor(const SearchRequest& request, const EditionConstants& constants) {
    SearchOptions options = StartUpSearchOptions(constants);
    options.WholeWordsOnly = request.wholeWords.value_or(false);
    options.CaseSensitive = request.caseSensitive.value_or(false);
    if (*request.respectAccents) {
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
        listing += PrintableText(row.Caption);
        if (twoLanguages) {
            listing += u'\t' + PrintableText(row.SubItem);
        }
        listing += u'\n';
    }
    listing += PrintableText(controller.CountLabel()) + u'\n';
    return listing.toStdString();
}

} // namespace

int RunSearchCommand(const QStringList& arguments) {
    const Subcommand& command = SubcommandNamed("search");
    SearchRequest request;
    if (const std::optional<QString> problem = ParseArguments(arguments, request)) {
        return UsageError(command, *problem);
    }
    QLocale::setDefault(QLocale::c());
    try {
        const PlainEdition edition(ReadEditionFolder(request.editionDir));
        SearchController controller(edition.edition());
        controller.SetInterfaceLanguage(request.interface);
        const SearchMessages& messages = controller.Messages();
        const FullSearchOutcome outcome = controller.FullSearch(
            OptionsFor(request, controller.Constants()),
            DroppedSearchText(request.text, controller.Constants().SearchTextMaxLength));
        if (outcome.TooShort) {
            std::cerr << PrintableUtf8(messages.msgMinSearchLength) << '\n';
            return TooShortStatus;
        }
        if (outcome.CapReached) {
            std::cerr << PrintableUtf8(messages.msgTooManyMatches) << '\n';
        }
        std::cout << ListingOf(controller, outcome) << std::flush;
    } catch (const EditionSourceError& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}

} // namespace glossary::tool
