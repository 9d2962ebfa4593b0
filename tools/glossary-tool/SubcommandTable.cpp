/*
 * Holds the one table that ties each subcommand's name to its usage, help and function, and
 * answers lookups in it. findSubcommand serves names that may be unknown, and subcommandNamed
 * serves names written in the code, such as those the run functions pass when they report a usage
 * error. usageError and printSubcommandHelp build their output from a table entry, the first on
 * standard error with status 1, the second on standard output with status 0. printOverview adds
 * the input bounds, taken from the limit constants. The table is constant and lives as long as the
 * program, so references and pointers into it stay valid.
 */
#include "Subcommand.h"
#include "lib/InputLimits.h"
#include "lib/PrintableText.h"

#include <QString>
#include <array>
#include <cstring>
#include <iostream>

namespace glossary::tool {

// These functions are defined in other source files and declared here so that the table can hold
// their addresses. They stand outside the unnamed namespace because inside it they would be
// different functions, private to this file. The parameter list must match the definition exactly:
// with another one the declaration would name an overload that nobody defines, and the link would
// fail.
int runBuildCommand(const QStringList& arguments);
int runVerifyCommand(const QStringList& arguments);
// This command and decrypt both read their arguments through parseKeyOptions, so the rules for
// --key and the texts are the same for the two.
int runEncryptCommand(const QStringList& arguments);
int runDecryptCommand(const QStringList& arguments);
// The one with a further exit status: 2 for a text below the minimum search length, beside 0 and
// 1. A caller that passes the status on must not reduce it to success or failure.
int runSearchCommand(const QStringList& arguments);
int runSynthCommand(const QStringList& arguments);
// Works on an edition folder that exists already and replaces only its glossary.tsv, whereas new
// makes the whole folder.
int runImportCommand(const QStringList& arguments);
int runNewCommand(const QStringList& arguments);

namespace {

// The array takes its size from its entries, so a new command needs only a declaration above and
// an entry here. The usage text starts with the command's name but without "glossary-tool", which
// the printing functions put before it. Help texts carry their own line breaks and end without
// one, as printSubcommandHelp adds the blank line. Figures in them, such as the 1,000,000 pairs of
// synth, are plain text and must be changed by hand with the code they describe. The first entry
// is also what subcommandNamed falls back on, so the order matters there.
const std::array Subcommands = {
    Subcommand{"build", "build EDITION_DIR OUT_DIR [--symbol NAME]",
               "Checks the edition folder as verify does and writes OUT_DIR/NAME.cpp, which\n"
               "defines const glossary::Edition& glossary::editions::glossary_NAME(). NAME\n"
               "(default compiledEdition) is a C++ identifier beginning with a lower-case\n"
               "letter, with no \"__\", at most 100 characters and no Windows device name\n"
               "(con, nul, com1, ...). A file that already holds the same content is left\n"
               "untouched; otherwise it is replaced at once, never left half-written, keeping\n"
               "its owner and mode, and only if build wrote it (its first line says so). A\n"
               "symbolic link, folder or special file at OUT_DIR/NAME.cpp is refused, and a\n"
               "failed run removes the folders it made.",
               runBuildCommand},
    Subcommand{"verify", "verify EDITION_DIR",
               "Checks edition.json, key.json, glossary.tsv and, when the folder has one,\n"
               "packaging.json, and prints the number of pairs, both first-letter tables and\n"
               "the package name. Beyond each file's own rules it checks what a person would\n"
               "otherwise have to notice: every number in the about texts is the number of\n"
               "pairs; the language names of both interfaces agree with Lang1Tag and\n"
               "Lang2Tag; the notes widths lie in the notes pane; packaging.json names the\n"
               "edition's titles and languages; and, measured in the window's own font, each\n"
               "language-name and search-button width is what its text needs (up to 4 and 16\n"
               "pixels more) and both titles fit the about panel. A fault is reported as\n"
               "file:line: problem, with exit status 1.",
               runVerifyCommand},
    Subcommand{"encrypt", "encrypt --key KEY_JSON [--] TERM...",
               "Prints the stored form of each term, one a line, under the key of a key.json.\n"
               "KEY_JSON \"-\" reads the key from standard input; a key is never given on the\n"
               "command line, and problems never repeat KEY_JSON.",
               runEncryptCommand},
    Subcommand{"decrypt", "decrypt --key KEY_JSON [--] STORED...",
               "Prints the shown text of each stored text, one a line, under the key of a\n"
               "key.json (\"-\": standard input). A stored text that is not Base64 is refused.\n"
               "Control and direction characters in what is printed are shown as \\uXXXX.",
               runDecryptCommand},
    Subcommand{"search",
               "search EDITION_DIR [--whole-words] [--case-sensitive] [--respect-accents] "
               "[--in 1|2|both] [--order 1|2] [--interface A|B] [--] TEXT",
               "Runs the window's full search on the edition folder and prints one row a line\n"
               "(term, TAB, translation), then the count label. TEXT is cut to the edition's\n"
               "SearchTextMaxLength as the search box cuts it. Exit status 2: TEXT is shorter\n"
               "than the minimum search length. Letters are lowered by Unicode's default\n"
               "rules whatever the locale (LC_ALL), so that every environment gets the same\n"
               "rows. Control and direction characters in what is printed are shown as\n"
               "\\uXXXX.",
               runSearchCommand},
    Subcommand{"synth", "synth --pairs N --seed S OUT_DIR",
               "Writes a synthetic keyed edition of N pairs (1 to 1,000,000) made from seed S\n"
               "into OUT_DIR, with synth-manifest.txt listing the SHA-256 of its three files.\n"
               "OUT_DIR must not exist, be empty, or be the folder of an earlier synth whose\n"
               "files still match its manifest; anything else (another file, a changed or\n"
               "missing manifest, a symbolic link) is refused before any change. The edition\n"
               "is written beside OUT_DIR, flushed to the disk and moved into place when\n"
               "complete, keeping the owner and mode of the folder it replaces.",
               runSynthCommand},
    Subcommand{
        "import",
        "import --format tbx|tsv --lang1 CODE --lang2 CODE [--notes-from LANG|none] FILE "
        "EDITION_DIR",
        "Replaces EDITION_DIR/glossary.tsv with the pairs of a TBX-Basic termbase (UTF-8\n"
        "or UTF-16, <martif> or <tbx> form) or of a CAT-tool TSV (source, target, optional\n"
        "comment, an optional header line whose first two fields are the two language tags\n"
        "in any case, or source and target).\n"
        "TBX: every preferred and admitted term (a term without administrativeStatus is\n"
        "admitted) is findable: the first preferred terms of an entry make one pair, each\n"
        "other term is paired with the other language's preferred term; deprecated and\n"
        "superseded terms are left out and counted. Notes are the entry's definitions in\n"
        "the language --notes-from names (from its section, else the entry's own); by\n"
        "default language 1's when the edition has notes (HasNotes 1), none when it has\n"
        "not, and --notes-from with an edition without notes is refused. A subject field\n"
        "or note is never taken as notes. A pair given by two entries is kept once.\n"
        "TSV: a comment given to an edition without notes is dropped with a warning, and\n"
        "no term may appear twice in a language.\n"
        "Entries lacking a language, or nested in another, are skipped and counted. The\n"
        "result must pass every rule of verify with the folder's edition.json and\n"
        "key.json; otherwise nothing is written and the problem names FILE:line. Terms\n"
        "are stored composed (Unicode NFC). CODE is a language tag: \"en\" takes \"en\",\n"
        "\"en-GB\" and \"en-US\" terms, \"en-GB\" takes \"en-GB\" and \"en\" ones but never\n"
        "\"en-US\"; only elements of TBX (no namespace, or TBX's own) count. FILE \"-\"\n"
        "reads standard input; write ./- for a file named \"-\".",
        runImportCommand},
    Subcommand{"new",
               "new EDITION_DIR --lang1 CODE --lang2 CODE --from TERMBASE --publisher TEXT "
               "--title1 TEXT --title2 TEXT [--notes-from LANG|none] [--package-name NAME] "
               "[--version X.Y.Z[a]] [--homepage URL] [--maintainer \"NAME <MAIL>\"] "
               "[--license SPDX] [--product-code CODE] [--format tbx|tsv]",
               "Makes a complete edition folder (edition.json, key.json, glossary.tsv,\n"
               "packaging.json) from a TBX or CAT-tool TSV termbase, read as import reads it\n"
               "(the format is told by the file's first character unless --format says).\n"
               "Interface A speaks language 1 (--lang1), interface B language 2; their texts come\n"
               "from the tool's text sets (it, en, de, fr, es), with every width measured in the\n"
               "window's own font. --title1 and --title2 are the glossary's title in each\n"
               "interface and must fit the about panel. The key is drawn from the system's\n"
               "secure random source. The about texts state the number of pairs. Notes: none\n"
               "(HasNotes 0) unless --notes-from names the language of the definitions to take\n"
               "(for a TSV, any value but none keeps its third field as notes). Packaging: the\n"
               "package and program name from --title2 and the languages, the app id from the\n"
               "homepage's domain, summaries and descriptions in both languages, version 1.0.0,\n"
               "licence MIT, unless the options say otherwise; without --homepage a placeholder\n"
               "under www.example.org is used. EDITION_DIR must not exist or be empty; the\n"
               "edition is written beside it, checked as verify checks it, and moved into place\n"
               "only when complete, so that a failed run leaves nothing behind.",
               runNewCommand},
};

} // namespace

// Gives a view of the table, not a copy; it may be kept, since the table is never destroyed before
// the program ends.
std::span<const Subcommand> subcommands() {
    return Subcommands;
}

// Meant for a name that may match nothing, hence a pointer: the caller must test for null before
// using it. The match is exact and minds case, so "import" is found while "Import", "imp" and an
// empty name are not.
const Subcommand* findSubcommand(QStringView name) {
    for (const Subcommand& command : Subcommands) {
        // QLatin1String wraps the table's plain characters without building a QString; the names
        // are ASCII, so reading them as Latin-1 changes nothing.
        if (name == QLatin1String(command.name)) {
            return &command;
        }
    }
    return nullptr;
}

// For names fixed in the code, where a match is expected; it returns a reference, so callers need
// no null test. A name typed by a user belongs in findSubcommand, which can say that there is
// none.
const Subcommand& subcommandNamed(const char* name) {
    for (const Subcommand& command : Subcommands) {
        // strcmp compares the characters; == on two char pointers would compare addresses, and
        // equal names in different source files need not share one.
        if (std::strcmp(command.name, name) == 0) {
            return command;
        }
    }
    // A reference has to refer to something, so an unknown name gets the first entry, build. A
    // misspelt name in the code would therefore show build's usage instead of failing.
    return Subcommands.front();
}

// Returns the status so that a run function can end with "return usageError(...)"; parseKeyOptions
// ignores it and reports the failure by giving nothing. For import without a valid format it
// prints "glossary-tool: --format must be tbx or tsv", then import's usage, then the pointer to
// "glossary-tool import --help".
int usageError(const Subcommand& command, const QString& problem) {
    // Only the problem is escaped, as it can repeat text from the command line; the usage and the
    // name are constants from the table.
    std::cerr << "glossary-tool: " << printableUtf8(problem) << "\nusage: glossary-tool "
              << command.usage << "\n(glossary-tool " << command.name << " --help tells more)\n";
    return 1;
}

// Help that was asked for is a result and not an error, hence standard output and status 0.
int printSubcommandHelp(const Subcommand& command) {
    std::cout << "usage: glossary-tool " << command.usage << "\n\n" << command.help << "\n\n";
    // Ends the help with the input bounds, which hold for the commands together and so are not
    // repeated in each entry.
    printOverview(std::cout);
    return 0;
}

// The caller chooses the stream, so the same text can follow help on standard output or go with an
// error.
void printOverview(std::ostream& out) {
    // The divisions below are whole-number ones and drop any remainder: a limit of 1,572,864
    // bytes, one and a half MiB, would be shown as 1 MiB. A limit should stay a whole multiple of
    // the unit it is shown in.
    constexpr qint64 Mebibyte = 1024 * 1024;
    // Bounds come from the shared constants, so a changed limit shows here by itself, while the
    // words around them do not follow. A limit below one MiB would come out as 0 MiB, so a small
    // one has to be divided by 1024 and labelled KiB, as key.json and packaging.json are: 65,536
    // bytes would read 64 KiB.
    out << "Inputs are regular files (a folder, device, pipe or kernel file is refused;\n"
           "\"-\" for standard input where a command says so, ./- for a file named \"-\"),\n"
           "UTF-8 unless said otherwise, within these bounds:\n"
        << "  glossary.tsv: " << GlossaryTsvMaxBytes / Mebibyte
        << " MiB; an imported file: " << ImportFileMaxBytes / Mebibyte << " MiB; either at most "
        << GlossaryMaxPairs << " pairs\n"
        << "  edition.json: " << EditionJsonMaxBytes / Mebibyte
        << " MiB; key.json: " << KeyJsonMaxBytes / 1024 << " KiB (also from standard input)\n"
        << "  packaging.json: " << PackagingJsonMaxBytes / 1024 << " KiB\n"
        << "  a term: " << TermMaxLength << " UTF-16 code units; notes: " << NotesMaxLength
        << "; a settings text: " << SettingTextMaxLength << "\n"
        << "  TBX markup: " << TbxMaxDepth << " elements deep, " << TbxMaxAttributes
        << " attributes an element\n"
        << "Texts hold no control characters but line breaks in notes and settings texts.\n";
}

} // namespace glossary::tool
