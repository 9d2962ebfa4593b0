#include "KeyOptions.h"
#include "Subcommand.h"
#include "dictionary/EntryDecipherer.h"

namespace glossary::tool {

// Prints the shown text of each stored text, one a line, deciphered as the program does.
int RunDecryptCommand(const QStringList& arguments) {
    std::optional<KeyOptions> options = ParseKeyOptions(SubcommandNamed("decrypt"), arguments);
    if (!options) {
        return 1;
    }
    const EntryDecipherer decipherer(options->key);
    for (const QString& stored : options->texts) {
        PrintLine(decipherer.DecryptThis(stored));
    }
    return 0;
}

} // namespace glossary::tool
