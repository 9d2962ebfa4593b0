#include "KeyOptions.h"
#include "Subcommand.h"
#include "lib/StoredTextMaker.h"

namespace glossary::tool {

// Prints the stored form of each term, one a line, as an edition with this key holds it.
int RunEncryptCommand(const QStringList& arguments) {
    std::optional<KeyOptions> options = ParseKeyOptions(SubcommandNamed("encrypt"), arguments);
    if (!options) {
        return 1;
    }
    const StoredTextMaker storedForm(options->key);
    for (const QString& term : options->texts) {
        PrintLine(storedForm.StoredFormOf(term));
    }
    return 0;
}

} // namespace glossary::tool
