// Import on arbitrary files, TBX or CAT-tool TSV (the first byte chooses, and whether the
// edition has one language or two): either the glossary.tsv it makes reads back through
// verify's own rules with every pair as imported, or the file is refused with
// "file:line: problem". A glossary that verify would refuse is never made.
#include "EditionFolderFixture.h"
#include "FuzzCheck.h"
#include "lib/EditionSource.h"
#include "lib/EditionSourceError.h"
#include "lib/GlossaryImport.h"
#include "lib/GlossaryTsvReader.h"

#include <cstdint>
#include <vector>

namespace gf = glossary::fuzz;
namespace gt = glossary::tool;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const gf::EditionFolderFixture Folder;
    static const gt::EditionSettings OneLanguage =
        gt::readEditionFolderSettings(Folder.pathOf("."));
    if (size == 0) {
        return 0;
    }
    const bool tbx = (data[0] & 1U) == 0;
    gt::EditionSettings settings = OneLanguage;
    settings.constants.LanguageCount = (data[0] & 2U) == 0 ? 1 : 2;
    const QByteArray content = gf::EditionFolderFixture::bytesOf(data + 1, size - 1);
    Folder.write("import", content);
    const QString path = Folder.pathOf("import");
    const QString it = QStringLiteral("it");
    const QString en = QStringLiteral("en");

    try {
        const gt::ImportedGlossary glossary =
            tbx ? gt::readTbxGlossary(path, it, en) : gt::readCatTsvGlossary(path, it, en);
        const QByteArray tsv = gt::editionGlossaryTsv(path, glossary, settings);
        const std::vector<gt::GlossaryRow> rows = gt::parseGlossaryTsv(path, tsv);
        FUZZ_CHECK(rows.size() == glossary.pairs.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            FUZZ_CHECK(rows[i].pairId == static_cast<int>(i));
            // Terms are stored composed.
            FUZZ_CHECK(rows[i].lang1 ==
                       glossary.pairs[i].lang1.normalized(QString::NormalizationForm_C));
            FUZZ_CHECK(rows[i].lang2 ==
                       glossary.pairs[i].lang2.normalized(QString::NormalizationForm_C));
        }
        const gt::ArrangedGlossary arranged = gt::arrangeEditionGlossary(path, rows, settings);
        FUZZ_CHECK(arranged.lang1Entries.size() == rows.size());
    } catch (const gt::EditionSourceError& error) {
        FUZZ_CHECK(gf::EditionFolderFixture::namesFileAndLine(QString::fromStdString(error.what()),
                                                              path, content));
    }
    return 0;
}
