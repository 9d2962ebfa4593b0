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

constexpr std::array KnownOptions = {
    OptionSpec{"--whole-words", false},
    OptionSpec{"--case-sensitive", false},
    OptionSpec{"--respect-accents", false},
    OptionSpec{"--in", true},
    OptionSpec{"--order", true},
    OptionSpec{"--interface", true},
};

// Reads the arguments; returns the problem to report, or nothing when they are complete.
std::optional<QString> parseArguments(const QStringList& arguments, SearchRequest& request) {
    QString problem;
    const std::optional<CommandLine> line = parseCommandLine(arguments, KnownOptions, problem);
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

SearchOptions optionsFor(const SearchRequest& request, const EditionConstants& constants) {
    SearchOptions options = startUpSearchOptions(constants);
    options.wholeWordsOnly = request.wholeWords.value_or(false);
    options.caseSensitive = request.caseSensitive.value_or(false);
    if (*request.respectAccents) {
        options.ignoreAccents = false;
    }
    if (request.languages) {
        options.searchInLang1 = *request.languages != QStringLiteral("2");
        options.searchInLang2 = *request.languages != QStringLiteral("1");
    }
    options.order = request.order.value_or(DisplayOrder::Lang1First);
    return options;
}

// The rows found, then the count label. Nothing found lists no rows: the window would list
// the whole glossary under the label.
std::string listingOf(const SearchController& controller, const FullSearchOutcome& outcome) {
    const bool twoLanguages = controller.constants().LanguageCount == 2;
    QString listing;
    for (const ResultRow& row : outcome.rows) {
        listing += printableText(row.caption);
        if (twoLanguages) {
            listing += u'\t' + printableText(row.subItem);
        }
        listing += u'\n';
    }
    listing += printableText(controller.countLabel()) + u'\n';
    return listing.toStdString();
}

} // namespace

int runSearchCommand(const QStringList& arguments) {
    const Subcommand& command = subcommandNamed("search");
    SearchRequest request;
    if (const std::optional<QString> problem = parseArguments(arguments, request)) {
        return usageError(command, *problem);
    }
    QLocale::setDefault(QLocale::c());
    try {
        const PlainEdition edition(readEditionFolder(request.editionDir));
        SearchController controller(edition.edition());
        controller.setInterfaceLanguage(request.interface);
        const SearchMessages& messages = controller.messages();
        const FullSearchOutcome outcome = controller.FullSearch(
            optionsFor(request, controller.constants()),
            droppedSearchText(request.text, controller.constants().SearchTextMaxLength));
        if (outcome.tooShort) {
            std::cerr << printableUtf8(messages.msgMinSearchLength) << '\n';
            return TooShortStatus;
        }
        if (outcome.capReached) {
            std::cerr << printableUtf8(messages.msgTooManyMatches) << '\n';
        }
        std::cout << listingOf(controller, outcome) << std::flush;
    } catch (const EditionSourceError& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}

} // namespace glossary::tool
