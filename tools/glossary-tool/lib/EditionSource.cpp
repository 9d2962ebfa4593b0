#include "EditionSource.h"

#include "EditionSettingsReader.h"
#include "GlossaryRules.h"
#include "GlossaryTsvReader.h"

#include <QDir>
#include <QFileInfo>

namespace glossary::tool {

ArrangedGlossary ArrangeEditionGlossary(const QString& glossaryPath,
                                        const std::vector<GlossaryRow>& rows,
                                        const EditionSettings& settings) {
    for (const GlossaryRow& row : rows) {
        CheckRowForEdition(glossaryPath, row, OneLine(row.line), settings);
    }
    return ArrangeGlossary(glossaryPath, rows, EditionLetters(settings));
}

EditionSettings ReadEditionFolderSettings(const QString& editionDir) {
    const QDir folder(editionDir);
    // Only an edition that is packaged has packaging.json; the test editions have none.
    const QString packaging = folder.filePath(QStringLiteral("packaging.json"));
    return ReadEditionSettings(folder.filePath(QStringLiteral("edition.json")),
                               folder.filePath(QStringLiteral("key.json")),
                               QFileInfo::exists(packaging) ? packaging : QString());
}

EditionSource ReadEditionFolder(const QString& editionDir) {
    EditionSource source;
    source.settings = ReadEditionFolderSettings(editionDir);
    const QString glossaryPath = QDir(editionDir).filePath(QStringLiteral("glossary.tsv"));
    source.glossary =
        ArrangeEditionGlossary(glossaryPath, ReadGlossaryTsv(glossaryPath), source.settings);
    return source;
}

} // namespace glossary::tool
