#include "EditionSource.h"

#include "EditionSettingsReader.h"
#include "GlossaryRules.h"
#include "GlossaryTsvReader.h"

#include <QDir>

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
    return ReadEditionSettings(folder.filePath(QStringLiteral("edition.json")),
                               folder.filePath(QStringLiteral("key.json")));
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
