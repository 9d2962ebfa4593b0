#include "KeyOptions.h"
#include "Subcommand.h"
#include "dictionary/EntryDecipherer.h"

#include <algorithm>

namespace glossary::tool {

namespace {

// Base64 as stored texts are written: the standard alphabet in groups of four, "=" padding
// only at the end. The program's own decoder takes anything; the tool tells a mistyped text.
bool isBase64(const QString& text) {
    const qsizetype padding =
        text.endsWith(QStringLiteral("==")) ? 2 : (text.endsWith(u'=') ? 1 : 0);
    const auto isDigit = [](QChar c) {
        return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') ||
               c == u'+' || c == u'/';
    };
    return text.size() % 4 == 0 && std::all_of(text.begin(), text.end() - padding, isDigit);
}

} // namespace

// Prints the shown text of each stored text, one a line, deciphered as the program does.
int runDecryptCommand(const QStringList& arguments) {
    const Subcommand& command = subcommandNamed("decrypt");
    std::optional<KeyOptions> options = parseKeyOptions(command, arguments);
    if (!options) {
        return 1;
    }
    for (qsizetype index = 0; index < options->texts.size(); ++index) {
        if (!isBase64(options->texts[index])) {
            return usageError(command, QStringLiteral("stored text %1 is not Base64 (A-Z, a-z, "
                                                      "0-9, + and / in groups of four, = at "
                                                      "the end)")
                                           .arg(index + 1));
        }
    }
    const EntryDecipherer decipherer(options->key);
    for (const QString& stored : options->texts) {
        printLine(decipherer.DecryptThis(stored));
    }
    return 0;
}

} // namespace glossary::tool
