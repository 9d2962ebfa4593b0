#include "EditionSource.h"

#include "EditionSettingsReader.h"
#include "EditionSourceError.h"
#include "GlossaryTsvReader.h"

#include <QDir>

namespace glossary::tool {

namespace {

// An edition without a key shows "#13#10" as a line break, so a source text holding it
// would not be shown as written.
void checkNoLineBreakMarkers(const QString& glossaryPath, const std::vector<GlossaryRow>& rows) {
    const QString marker = QStringLiteral("#13#10");
    for (const GlossaryRow& row : rows) {
        for (const QString* text : {&row.lang1, &row.lang2, &row.notes}) {
            if (text->contains(marker, Qt::CaseInsensitive)) {
                throw EditionSourceError(glossaryPath, row.line,
                                         QStringLiteral("\"#13#10\" would be shown as a line "
                                                        "break in an edition without a key"));
            }
        }
    }
}

// A one-language edition lists its terms once in each list; repeating the term in the lang2
// column keeps both lists, and so the partner links, the same.
void checkOneLanguageRows(const QString& glossaryPath, const std::vector<GlossaryRow>& rows) {
    for (const GlossaryRow& row : rows) {
        if (row.lang2 != row.lang1) {
            throw EditionSourceError(glossaryPath, row.line,
                                     QStringLiteral("an edition with one language repeats the "
                                                    "lang1 term in the lang2 column"));
        }
    }
}

} // namespace

EditionSource ReadEditionFolder(const QString& editionDir) {
    const QDir folder(editionDir);
    EditionSource source;
    source.settings = ReadEditionSettings(folder.filePath(QStringLiteral("edition.json")),
                                          folder.filePath(QStringLiteral("key.json")));
    const QString glossaryPath = folder.filePath(QStringLiteral("glossary.tsv"));
    const std::vector<GlossaryRow> rows = ReadGlossaryTsv(glossaryPath);
    if (!source.settings.hasKey()) {
        checkNoLineBreakMarkers(glossaryPath, rows);
    }
    if (source.settings.constants.LanguageCount == 1) {
        checkOneLanguageRows(glossaryPath, rows);
    }
    source.glossary = ArrangeGlossary(glossaryPath, rows);
    return source;
}

} // namespace glossary::tool
