// The edition settings reader on arbitrary edition.json or key.json files (the first byte
// chooses which): it either accepts the settings with their rules kept or rejects them
// with "file:line: problem", and never crashes.
#include "EditionFolderFixture.h"
#include "FuzzCheck.h"
#include "lib/EditionSettingsReader.h"
#include "lib/EditionSourceError.h"

#include <algorithm>
#include <cstdint>

namespace gf = glossary::fuzz;
namespace gt = glossary::tool;

namespace {

bool isHexDigit(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    static const gf::EditionFolderFixture Folder;
    const char* fuzzed = data[0] % 2 == 0 ? "edition.json" : "key.json";
    const QByteArray content = gf::EditionFolderFixture::bytesOf(data + 1, size - 1);
    Folder.write(fuzzed, content);

    try {
        const gt::EditionSettings settings =
            gt::readEditionSettings(Folder.pathOf("edition.json"), Folder.pathOf("key.json"));
        const QString& key = settings.key.EditionKeyHex;
        FUZZ_CHECK(key.isEmpty() ||
                   (key.size() == 20 && std::all_of(key.begin(), key.end(), isHexDigit)));
        FUZZ_CHECK(key.isEmpty() == settings.key.PassPhrasePrefix.isEmpty());
        FUZZ_CHECK(settings.constants.LanguageCount == 1 || settings.constants.LanguageCount == 2);
    } catch (const gt::EditionSourceError& error) {
        FUZZ_CHECK(gf::EditionFolderFixture::namesFileAndLine(QString::fromStdString(error.what()),
                                                              Folder.pathOf(fuzzed), content));
    }
    Folder.restore(fuzzed);
    return 0;
}
