#include "lib/EditionSource.h"
#include "lib/EditionSourceError.h"
#include "lib/GlossaryImport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace glossary::tool {
namespace {

const QString Termbases = QStringLiteral(TERMBASE_FIXTURES_DIR);

// A German–British English edition with notes, which the fixtures' pairs meet.
EditionSettings germanEnglishSettings() {
    EditionSettings settings =
        readEditionFolderSettings(QStringLiteral(TEST_EDITIONS_DIR "/notes"));
    settings.constants.Lang1Tag = QStringLiteral("de");
    settings.constants.Lang2Tag = QStringLiteral("en-GB");
    return settings;
}

QByteArray editionGlossaryOf(const QString& path, const QString& notesLanguage) {
    const ImportedGlossary glossary =
        readTbxGlossary(path, QStringLiteral("de"), QStringLiteral("en-GB"), notesLanguage);
    return editionGlossaryTsv(path, glossary, germanEnglishSettings());
}

// Both forms of TBX say the same: each preferred and admitted term (an abbreviation, a term
// without a status) makes a pair with the other language's preferred term; deprecated and
// superseded terms are left out; the subject field is no note; a definition is taken from
// the section of the language asked for, else from the entry; en-US is not en-GB.
TEST(TermbaseReading, BothTbxFormsOfferPreferredAndAdmittedTermsOnly) {
    const QByteArray header = "id\tlang1\tlang2\tnotes\n";
    const QByteArray rcdEn = "Protective device that trips on a residual current.";
    const QByteArray rcdDe = "Schutzger\xC3\xA4t, das bei Differenzstrom ausl\xC3\xB6st.";
    const QByteArray rotor = "Rotating part of a machine.";
    const auto pairs = [&](const QByteArray& rcdNotes, const QByteArray& rotorNotes) {
        return header + "0\tFehlerstrom-Schutzeinrichtung\tresidual current device\t" + rcdNotes +
               "\n1\tRCD\tresidual current device\t" + rcdNotes +
               "\n2\tFehlerstrom-Schutzeinrichtung\tRCCB\t" + rcdNotes +
               "\n3\tL\xC3\xA4ufer\trotor\t" + rotorNotes + "\n4\tRotor\trotor\t" + rotorNotes +
               "\n5\tSchlie\xC3\x9F"
               "er\tmake contact\t\n";
    };
    struct Case {
        const char* notesLanguage;
        QByteArray expected;
    };
    const Case cases[] = {
        {"en", pairs(rcdEn, rotor)},
        {"de", pairs(rcdDe, rotor)},
        {"", pairs("", "")},
    };
    for (const char* file : {"concepts-v2.tbx", "concepts-v3.tbx"}) {
        const QString path = Termbases + u'/' + QLatin1String(file);
        for (const Case& notes : cases) {
            EXPECT_EQ(editionGlossaryOf(path, QLatin1String(notes.notesLanguage)), notes.expected)
                << file << " notes from \"" << notes.notesLanguage << '"';
        }
        const ImportedGlossary glossary =
            readTbxGlossary(path, QStringLiteral("de"), QStringLiteral("en-GB"));
        EXPECT_EQ(glossary.termsNotOffered, 2) << file;
        EXPECT_EQ(glossary.repeatedPairs, 1) << file;  // the third entry repeats the first pair
        EXPECT_EQ(glossary.skippedEntries, 1) << file; // en-US is not en-GB
    }
}

TEST(TermbaseReading, RefusesWhatItCannotPlace) {
    const QTemporaryDir work;
    struct Case {
        const char* content;
        int line;
        const char* problem;
    };
    const Case cases[] = {
        {"<martif><text><body><termEntry><langSet xml:lang=\"de\"><tig><term>Ader</term>\n"
         "<termNote type=\"administrativeStatus\">obsoleteTerm</termNote></tig></langSet>"
         "<langSet xml:lang=\"en\"><tig><term>core</term></tig></langSet></termEntry></body>"
         "</text></martif>\n",
         2, "unknown administrative status \"obsoleteTerm\""},
        {"<martif><text><body><termEntry><langSet xml:lang=\"de\"><tig><term>Ader</term></tig>"
         "</langSet>\n<langSet xml:lang=\"en\"><descrip type=\"definition\">Insulated "
         "wire.</descrip><tig><term>core</term></tig></langSet></termEntry></body></text>"
         "</martif>\n",
         2, "notes given to an edition without notes (HasNotes 0)"},
    };
    EditionSettings withoutNotes = germanEnglishSettings();
    withoutNotes.constants.HasNotes = 0;
    for (const Case& bad : cases) {
        const QString path = work.filePath(QStringLiteral("bad.tbx"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bad.content);
        file.close();
        try {
            editionGlossaryTsv(path,
                               readTbxGlossary(path, QStringLiteral("de"), QStringLiteral("en"),
                                               QStringLiteral("en")),
                               withoutNotes);
            ADD_FAILURE() << "accepted: " << bad.content;
        } catch (const EditionSourceError& error) {
            EXPECT_EQ(error.line(), bad.line) << error.what();
            EXPECT_TRUE(error.problem().startsWith(QLatin1String(bad.problem))) << error.what();
        }
    }
}

// Notes never reach an edition that does not show them: the import drops them with a count
// for its warning, and asking for them is refused.
TEST(TermbaseReading, NotesForAnEditionWithoutNotesAreDroppedOrRefused) {
    const QString path = Termbases + QStringLiteral("/concepts.tsv");
    ImportedGlossary glossary =
        readCatTsvGlossary(path, QStringLiteral("de"), QStringLiteral("en"));
    EditionSettings withoutNotes = germanEnglishSettings();
    withoutNotes.constants.HasNotes = 0;
    EXPECT_EQ(dropNotesForEdition(glossary, withoutNotes), 1);
    EXPECT_FALSE(editionGlossaryTsv(path, glossary, withoutNotes).contains("Rotating"));
    EXPECT_TRUE(
        importNotices(path, glossary, 1).join(u'\n').contains(QLatin1String("warning: dropped")));

    QString problem;
    EXPECT_FALSE(
        notesLanguageFor(QStringLiteral("en"), withoutNotes, QStringLiteral("de"), problem));
    EXPECT_TRUE(problem.contains(QLatin1String("HasNotes 0")));
    EXPECT_EQ(notesLanguageFor(std::nullopt, withoutNotes, QStringLiteral("de"), problem),
              QString());
    EXPECT_EQ(
        notesLanguageFor(std::nullopt, germanEnglishSettings(), QStringLiteral("de"), problem),
        QStringLiteral("de"));
}

} // namespace
} // namespace glossary::tool
