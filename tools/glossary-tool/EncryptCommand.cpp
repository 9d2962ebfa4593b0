#include "KeyOptions.h"
#include "Subcommand.h"
#include "lib/StoredTextMaker.h"

namespace glossary::tool {

// Prints the stored form of each term, one a line, as an edition with this key holds it.
int runEncryptCommand(const QStringList& arguments) {
    std::optional<KeyOptions> options = parseKeyOptions(subcommandNamed("encrypt"), arguments);
    if (!options) {
        return 1;
    }
    const StoredTextMaker storedForm(options->key);
    for (const QString& term : options->texts) {
        printLine(storedForm.storedFormOf(term));
    }
    return 0;
}

} // namespace glossary::tool
