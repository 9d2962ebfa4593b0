/*
 * Turns an edition folder into its settings and a laid-out glossary. The settings come first
 * because both the row checks and the letters handed to the layout are drawn from them, so a fault
 * there surfaces before glossary.tsv is opened. Rows already in memory can join at the arranging
 * step, with settings read separately.
 */
#include "EditionSource.h"

#include "EditionSettingsReader.h"
#include "GlossaryRules.h"
#include "GlossaryTsvReader.h"

#include <QDir>
#include <QFileInfo>

namespace glossary::tool {

ArrangedGlossary arrangeEditionGlossary(const QString& glossaryPath,
                                        const std::vector<GlossaryRow>& rows,
                                        const EditionSettings& settings) {
    // The whole list goes through the checks before the layout starts, so an exception from one
    // leaves nothing half arranged.
    for (const GlossaryRow& row : rows) {
        checkRowForEdition(glossaryPath, row, oneLine(row.line), settings);
    }
    return arrangeGlossary(glossaryPath, rows, editionLetters(settings));
}

EditionSettings readEditionFolderSettings(const QString& editionDir) {
    const QDir folder(editionDir);
    // Only an edition that is packaged has packaging.json; the test editions have none.
    const QString packaging = folder.filePath(QStringLiteral("packaging.json"));
    return readEditionSettings(folder.filePath(QStringLiteral("edition.json")),
                               folder.filePath(QStringLiteral("key.json")),
                               QFileInfo::exists(packaging) ? packaging : QString());
}

EditionSource readEditionFolder(const QString& editionDir) {
    EditionSource source;
    source.settings = readEditionFolderSettings(editionDir);
    const QString glossaryPath = QDir(editionDir).filePath(QStringLiteral("glossary.tsv"));
    source.glossary =
        arrangeEditionGlossary(glossaryPath, readGlossaryTsv(glossaryPath), source.settings);
    return source;
}

} // namespace glossary::tool
