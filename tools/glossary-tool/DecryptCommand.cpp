#include "KeyOptions.h"
#include "Subcommand.h"
#include "dictionary/EntryDecipherer.h"
#include "edition/HexToString.h"

namespace glossary::tool {

// Prints the shown text of each stored text, one a line, deciphered as the program does.
int RunDecryptCommand(const QStringList& arguments) {
    std::optional<KeyOptions> options = ParseKeyOptions(SubcommandNamed("decrypt"), arguments);
    if (!options) {
        return 1;
    }
    QString editionKey = HexToString(options->key.keyHex);
    const EntryDecipherer decipherer(options->key.prefix, editionKey);
    WipeText(editionKey);
    WipeText(options->key.prefix);
    WipeText(options->key.keyHex);
    for (const QString& stored : options->texts) {
        PrintLine(decipherer.DecryptThis(stored));
    }
    return 0;
}

} // namespace glossary::tool
