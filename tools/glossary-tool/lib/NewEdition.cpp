/*
 * Builds the contents of a new edition's files from a request: settings, packaging data, key and
 * glossary. makeNewEdition drives the work: it settles languages, titles, version and names, fills
 * the settings from them, imports the termbase, and then turns everything into bytes that it
 * returns. The import is checked against the settings, so these must be filled before it runs. The
 * about texts go the other way: they take the pair count and are set after the import, before the
 * settings become JSON.
 */
#include "NewEdition.h"

#include "EditionFields.h"
#include "EditionSourceError.h"
#include "GlossaryImport.h"
#include "InputLimits.h"
#include "SecureRandom.h"
#include "TextFile.h"
#include "TextSets.h"
#include "crypto/SecureWipe.h"
#include "dictionary/EditionKey.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QUrl>
#include <array>

namespace glossary::tool {

namespace {

// --- Writing settings files ------------------------------------------------------------

QString jsonValue(const QString& text) {
    // The text is wrapped in a one-element array so that Qt does all the escaping, and the
    // brackets are then cut off: the text hello becomes ["hello"] and then "hello", quotes
    // included.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.sliced(1, array.size() - 2));
}

// A record's fields as JSON members, one a line, in the order of the field table.
template <typename Record>
QString jsonMembers(const Record& record, std::span<const FieldDescriptor<Record>> fields,
                    const QString& indent) {
    QStringList members;
    for (const auto& field : fields) {
        QString value;
        if (const auto* text = std::get_if<QString Record::*>(&field.member)) {
            value = jsonValue(record.*(*text));
        } else if (const auto* number = std::get_if<int Record::*>(&field.member)) {
            value = QString::number(record.*(*number));
        } else {
            // The byte is promoted to int and so written as a number, not as a character. A
            // further member type in the field table needs a branch of its own, since std::get
            // throws on a type it does not hold.
            value = QString::number(record.*std::get<std::uint8_t Record::*>(field.member));
        }
        // The name goes in without escaping, so the field table may hold only names that JSON can
        // take as they are.
        members << indent + u'"' + QLatin1String(field.name) + QStringLiteral("\": ") + value;
    }
    return members.join(QStringLiteral(",\n"));
}

// The members come from the field tables, so a field added there appears here by itself. The key
// is not among them; keyJson writes it separately.
QByteArray editionJson(const EditionSettings& settings) {
    const QString inner = QStringLiteral("    ");
    return (QStringLiteral("{\n  \"constants\": {\n") +
            jsonMembers(settings.constants, editionConstantFields(), inner) +
            QStringLiteral("\n  },\n  \"interfaceA\": {\n") +
            jsonMembers(settings.interfaceA, interfaceStringFields(), inner) +
            QStringLiteral("\n  },\n  \"interfaceB\": {\n") +
            jsonMembers(settings.interfaceB, interfaceStringFields(), inner) +
            QStringLiteral("\n  }\n}\n"))
        .toUtf8();
}

QByteArray packagingJson(const PackagingSettings& packaging) {
    return (QStringLiteral("{\n") +
            jsonMembers(packaging, packagingSettingFields(), QStringLiteral("  ")) +
            QStringLiteral("\n}\n"))
        .toUtf8();
}

// --- The key ---------------------------------------------------------------------------

[[noreturn]] void failOption(const char* option, const QString& problem) {
    // The option's name stands where a path would, and 0 where a line would.
    throw EditionSourceError(QLatin1String(option), 0, problem);
}

void fillRandom(std::span<std::byte> bytes) {
    QString failure;
    // A failure throws instead of being returned, so no caller can go on with bytes that were not
    // drawn.
    if (!fillSecureRandom(bytes, failure)) {
        failOption("key.json", failure);
    }
}

// A new key: 10 random bytes as 20 hexadecimal digits, and a pass-phrase prefix of 10
// letters and digits, each drawn evenly from the 62 (bytes past the last whole 62 are
// drawn again).
EditionKeySettings newKey() {
    EditionKeySettings key;
    std::array<std::byte, 10> keyBytes{};
    fillRandom(keyBytes);
    static const char HexDigits[] = "0123456789abcdef";
    for (const std::byte byte : keyBytes) {
        const auto value = std::to_integer<unsigned>(byte);
        // The high half comes first: the byte 0x3f gives "3" and then "f".
        key.EditionKeyHex += QLatin1Char(HexDigits[value >> 4U]);
        key.EditionKeyHex += QLatin1Char(HexDigits[value & 0xFU]);
    }
    // The raw bytes are wiped once the text holds them; makeNewEdition wipes the text in its turn.
    crypto::secureWipe(keyBytes);
    static const char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // One less than the array's size, to leave out the terminating zero.
    constexpr unsigned AlphabetSize = sizeof(Alphabet) - 1;
    std::array<std::byte, 32> drawn{};
    while (key.PassPhrasePrefix.size() < 10) {
        fillRandom(drawn);
        for (const std::byte byte : drawn) {
            const auto value = std::to_integer<unsigned>(byte);
            // 256 % 62 is 8, so the values 0 to 247 are used, four whole rounds of the alphabet,
            // and 248 to 255 are skipped; taking them as well would make the first eight
            // characters likelier. The length test ends the prefix at ten characters within a
            // batch, and the outer loop draws another batch if this one gave too few.
            if (value < 256 - 256 % AlphabetSize && key.PassPhrasePrefix.size() < 10) {
                key.PassPhrasePrefix += QLatin1Char(Alphabet[value % AlphabetSize]);
            }
        }
    }
    crypto::secureWipe(drawn);
    return key;
}

QByteArray keyJson(const EditionKeySettings& key) {
    // Joined without escaping, which holds as long as both texts are plain ASCII letters and
    // digits, as newKey makes them.
    return QByteArrayLiteral("{\"EditionKeyHex\": \"") + key.EditionKeyHex.toLatin1() +
           QByteArrayLiteral("\", \"PassPhrasePrefix\": \"") + key.PassPhrasePrefix.toLatin1() +
           QByteArrayLiteral("\"}\n");
}

// --- Derived values ---------------------------------------------------------------------

QString filled(QString text, const QString& lang1, const QString& lang2, const QString& publisher,
               int pairCount) {
    // A marker that the text lacks is simply not found, so callers pass empty names or a count of
    // 0 for values they do not supply. A text that does use such a marker would get the empty name
    // or the 0.
    text.replace(QLatin1String("%LANG1%"), lang1);
    text.replace(QLatin1String("%LANG2%"), lang2);
    text.replace(QLatin1String("%PUBLISHER%"), publisher);
    text.replace(QLatin1String("%COUNT%"), QString::number(pairCount));
    return text;
}

// The host of an https address without a leading "www.", or nothing.
QString hostOf(const QString& address) {
    QString host = QUrl(address).host();
    if (host.startsWith(QLatin1String("www."))) {
        host = host.sliced(4);
    }
    return host;
}

// An application id: the homepage's domain reversed, then the package name in camel case.
QString appIdOf(const QString& homepage, const QString& packageName) {
    QStringList parts;
    for (const QString& label : hostOf(homepage).split(u'.', Qt::SkipEmptyParts)) {
        QString part = label;
        part.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]")), QStringLiteral("_"));
        // Prepending reverses the labels. A label that starts with a digit gets an underscore
        // first, so "3d-site", by now "3d_site", becomes "_3d_site". Empty labels were skipped by
        // the split, so front() has a character to look at.
        parts.prepend(part.front().isDigit() ? u'_' + part : part);
    }
    QString name;
    for (const QString& word :
         packageName.split(QRegularExpression(QStringLiteral("[-.+]")), Qt::SkipEmptyParts)) {
        name += word.front().toUpper() + word.sliced(1);
    }
    // The last part must not start with a digit either: "3d-atlas" gives "App3dAtlas".
    parts << (name.front().isDigit() ? QStringLiteral("App") + name : name);
    return parts.join(u'.');
}

struct Version {
    QString number;
    QString letter;
};

Version versionOf(const std::optional<QString>& given) {
    if (!given) {
        return {QStringLiteral("1.0.0"), QString()};
    }
    // The first capture is the number, the second the letter, which may be empty: "2.0.7a" gives
    // "2.0.7" and "a", "2" gives "2" and no letter. A fourth number or a part of six digits is
    // refused.
    static const QRegularExpression Shape(
        QStringLiteral(R"(^([0-9]{1,5}(?:\.[0-9]{1,5}){0,2})([a-z]?)$)"));
    const QRegularExpressionMatch match = Shape.match(*given);
    if (!match.hasMatch()) {
        failOption("--version", QStringLiteral("must be one to three numbers separated by '.', "
                                               "with an optional letter a to z (\"2.0.7a\")"));
    }
    return {match.captured(1), match.captured(2)};
}

// --- The edition ------------------------------------------------------------------------

struct Languages {
    QString primary1;
    QString primary2;
    TextSet set1; // interface A
    TextSet set2; // interface B
};

Languages languagesOf(const NewEditionRequest& request) {
    QString problem;
    std::optional<TextSet> set1 = textSetFor(request.lang1, problem);
    if (!set1) {
        failOption("--lang1", problem);
    }
    std::optional<TextSet> set2 = textSetFor(request.lang2, problem);
    if (!set2) {
        failOption("--lang2", problem);
    }
    // Only the primary languages are kept here; the full tags stay in the request, from where
    // constantsOf copies them into the settings.
    return {primaryLanguageOf(request.lang1), primaryLanguageOf(request.lang2), std::move(*set1),
            std::move(*set2)};
}

InterfaceStrings interfaceOf(const TextSet& set, const WindowFontMeasure& font, bool isA) {
    // A copy, so that the changes below leave the text set as it was.
    InterfaceStrings strings = set.interface;
    // Interface A puts a blank between the count and the rest of the message itself.
    if (isA && strings.TooManySuffixText.startsWith(u' ')) {
        strings.TooManySuffixText = strings.TooManySuffixText.sliced(1);
    }
    // The widths belong to exactly these texts; a text changed after this point would need
    // measuring again.
    strings.OwnLanguageNameWidth = font.languageNameWidth(strings.OwnLanguageName);
    strings.SearchButtonWidth = font.searchButtonWidth(strings.SearchButtonText);
    return strings;
}

void checkTitleFits(const char* option, const QString& title, const WindowFontMeasure& font) {
    if (title.trimmed().isEmpty()) {
        failOption(option, QStringLiteral("the title must not be empty"));
    }
    const int width = font.aboutTitleWidth(title);
    // The width is that of the title as given, outer blanks included, although the test for
    // emptiness ignores them. A title exactly as wide as the room passes.
    if (width > AboutTitleRoom) {
        failOption(option, QStringLiteral("the title is %1 pixels wide in the about panel, which "
                                          "has room for %2; shorten it")
                               .arg(width)
                               .arg(AboutTitleRoom));
    }
}

EditionConstants constantsOf(const NewEditionRequest& request, const Languages& languages,
                             const WindowFontMeasure& font, const Version& version,
                             const QString& homepage, bool hasNotes) {
    // AboutDescIntA and AboutDescIntB are not set here, because they take the pair count, which
    // makeNewEdition has only after the import.
    EditionConstants constants;
    // The names are crossed: interface A names language 2 and interface B names language 1, each
    // in the words of its own text set.
    constants.Lang2NameIntA = languages.set1.languageName(languages.primary2);
    constants.Lang2NameWidthIntA = font.languageNameWidth(constants.Lang2NameIntA);
    constants.Lang1NameIntB = languages.set2.languageName(languages.primary1);
    constants.Lang1NameWidthIntB = font.languageNameWidth(constants.Lang1NameIntB);
    // Without a product code in the request, "de" and "en" give "DEEN001".
    constants.ProductCode = request.productCode.value_or(
        languages.primary1.toUpper() + languages.primary2.toUpper() + QStringLiteral("001"));
    constants.VersionLetter = version.letter;
    constants.EditionKindIntA = languages.set1.editionKind;
    constants.EditionKindIntB = languages.set2.editionKind;
    constants.AppTitleIntA = request.title1;
    constants.AppTitleIntB = request.title2;
    constants.LanguageCount = 2;
    constants.Lang1Tag = request.lang1;
    constants.Lang2Tag = request.lang2;
    // This value also steers the import: with 0, dropNotesForEdition empties the notes of every
    // pair. NotesSearchable below follows the same flag, as there would be nothing to search.
    constants.HasNotes = hasNotes ? 1 : 0;
    constants.EmptySearchMode = QStringLiteral("*");
    constants.OfferIgnoreAccents = 1;
    constants.NotesCaptionVariant = 1; // the notes are definitions
    constants.NotesSearchable = hasNotes ? 1 : 0;
    constants.ShowSearchInGroup = 1;
    constants.CopyrightLine = QStringLiteral("Copyright \u00A9 %1 %2")
                                  .arg(request.releaseDate.year())
                                  .arg(request.publisher);
    constants.CompactLayout = 0;
    constants.MaxResults = 2000;
    constants.ShowSearchProgress = 0;
    constants.SearchTextMaxLength = 40;
    constants.NotesEditWidth = 281;
    constants.NotesPaneWidth = 298;
    constants.VersionNumber = version.number;
    constants.AppIDSeparator = QStringLiteral(", ");
    constants.GroupCaptionPadding = QString(61, u' ');
    constants.MinSearchLength = 3;
    constants.ListAllMarker = QStringLiteral("*");
    constants.AppStartTitle = titleWithoutLanguagePair(request.title1);
    constants.WebAddress = homepage;
    return constants;
}

PackagingSettings packagingOf(const NewEditionRequest& request, const Languages& languages,
                              const QString& packageName, const QString& homepage) {
    const TextSet& set1 = languages.set1;
    const TextSet& set2 = languages.set2;
    // Each text is filled with language names from its own set, so that names and text match. The
    // count is 0 because packaging is made before the glossary is read.
    const auto inSet = [&](const TextSet& set, const QString& text) {
        return filled(text, set.languageNameInText(languages.primary1),
                      set.languageNameInText(languages.primary2), request.publisher, 0);
    };
    PackagingSettings packaging;
    packaging.packageName = packageName;
    packaging.programName = packageName;
    packaging.appId = appIdOf(homepage, packageName);
    packaging.nameLang1 = request.title1;
    packaging.nameLang2 = request.title2;
    packaging.summaryLang1 = inSet(set1, set1.summary);
    packaging.summaryLang2 = inSet(set2, set2.summary);
    packaging.descriptionLang1 = inSet(set1, set1.description);
    packaging.descriptionLang2 = inSet(set2, set2.description);
    packaging.keywordsLang1 = set1.keywords;
    packaging.keywordsLang2 = set2.keywords;
    packaging.publisher = request.publisher;
    // The two-argument arg() fills both places in one pass, so a "%2" within the publisher's name
    // stays as it is.
    packaging.maintainer = request.maintainer.value_or(
        QStringLiteral("%1 <glossary@%2>").arg(request.publisher, hostOf(homepage)));
    packaging.homepage = homepage;
    packaging.license = request.license.value_or(QStringLiteral("MIT"));
    packaging.releaseDate = request.releaseDate.toString(Qt::ISODate);
    // The homepage may be given with or without its final slash; one is added only where it is
    // missing.
    packaging.screenshot = homepage + (homepage.endsWith(u'/') ? QString() : QStringLiteral("/")) +
                           QStringLiteral("window.png");
    return packaging;
}

// TBX when the file's first character (after a byte-order mark and blanks) opens markup.
QString formatOf(const NewEditionRequest& request) {
    // A format named in the request is taken without looking at the file. makeNewEdition compares
    // it with "tbx" and treats any other value as tab-separated.
    if (!request.format.isEmpty()) {
        return request.format;
    }
    // The bytes serve only to look at the start of the file; the import functions take the path
    // and read it themselves.
    QByteArray bytes = readInputBytes(request.termbase, ImportFileMaxBytes);
    qsizetype at = 0;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        at = 3;
    } else if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        return QStringLiteral("tbx"); // UTF-16: only TBX is read so
    }
    // The cast keeps bytes above 127 from turning negative where char is signed, and so from
    // becoming huge code points.
    while (at < bytes.size() && QChar::isSpace(static_cast<unsigned char>(bytes[at]))) {
        ++at;
    }
    // An empty file, or one of blanks alone, counts as tab-separated.
    return at < bytes.size() && bytes[at] == '<' ? QStringLiteral("tbx") : QStringLiteral("tsv");
}

} // namespace

NewEditionFiles::~NewEditionFiles() {
    // If the bytes are shared with another copy, fill detaches first and overwrites only this one,
    // so code that copies key has to wipe its own copy.
    key.fill('\0');
}

QString nameSlugOf(const QString& text) {
    QString folded;
    // Decomposition splits an accented letter into the letter and its mark, and the mark is
    // dropped. U+00DF does not decompose and is spelled out by hand. "Wörter & Größen" thus
    // becomes "worter-grossen".
    for (const QChar c : text.normalized(QString::NormalizationForm_KD)) {
        if (c == u'\u00DF') {
            folded += QStringLiteral("ss");
        } else if (c.category() != QChar::Mark_NonSpacing) {
            folded += c.toLower();
        }
    }
    // Each run of other characters becomes one hyphen, and those at the ends are removed below. A
    // text that folds to no a to z or 0 to 9 at all gives an empty result.
    folded.replace(QRegularExpression(QStringLiteral("[^a-z0-9]+")), QStringLiteral("-"));
    while (folded.startsWith(u'-')) {
        folded.remove(0, 1);
    }
    while (folded.endsWith(u'-')) {
        folded.chop(1);
    }
    return folded;
}

QString titleWithoutLanguagePair(const QString& title) {
    // Matches one pair of parentheses at the very end, with the blanks around it: "Music Terms
    // (German-English)" becomes "Music Terms". Parentheses further forward stay, and so does a
    // nested group.
    static const QRegularExpression Pair(QStringLiteral(R"(\s*\([^()]*\)\s*$)"));
    return QString(title).remove(Pair);
}

NewEditionFiles makeNewEdition(const NewEditionRequest& request, const WindowFontMeasure& font) {
    // Languages, titles, publisher and version are checked before the termbase is opened, so a
    // wrong option is reported without waiting for an import.
    const Languages languages = languagesOf(request);
    checkTitleFits("--title1", request.title1, font);
    checkTitleFits("--title2", request.title2, font);
    if (request.publisher.trimmed().isEmpty()) {
        failOption("--publisher", QStringLiteral("the publisher must not be empty"));
    }
    const Version version = versionOf(request.version);
    // The default comes from the second title: "Music Terms (English-German)" with the languages
    // "de" and "en" gives "music-terms-de-en".
    const QString packageName =
        request.packageName.value_or(nameSlugOf(titleWithoutLanguagePair(request.title2)) + u'-' +
                                     languages.primary1 + u'-' + languages.primary2);
    const QString homepage =
        request.homepage.value_or(QStringLiteral("https://www.example.org/%1/").arg(packageName));

    const QString format = formatOf(request);
    // Notes are wanted only when the request names a source other than "none". Without the option,
    // HasNotes is 0, and notesLanguageFor then settles on no notes as well.
    const bool wantsNotes = request.notesFrom && *request.notesFrom != u"none";
    EditionSettings settings;
    settings.constants = constantsOf(request, languages, font, version, homepage, wantsNotes);
    settings.interfaceA = interfaceOf(languages.set1, font, true);
    settings.interfaceB = interfaceOf(languages.set2, font, false);
    settings.packaging = packagingOf(request, languages, packageName, homepage);
    // The glossary's rules ask only whether the edition has a key; the key itself is made
    // when it is written, so that it lives as briefly as it can.
    settings.key.EditionKeyHex = QString(20, u'0');
    settings.key.PassPhrasePrefix = QString(10, u'0');

    NewEditionFiles files;
    QString problem;
    // A tab-separated list has no language for its comments, so it gets an empty text. That is
    // still a present value, so the test below does not take it for a failure.
    const std::optional<QString> notesLanguage =
        format == u"tbx" ? notesLanguageFor(request.notesFrom, settings, request.lang1, problem)
                         : std::optional<QString>(QString());
    if (!notesLanguage) {
        failOption("--notes-from", problem);
    }
    ImportedGlossary glossary =
        format == u"tbx"
            ? readTbxGlossary(request.termbase, request.lang1, request.lang2, *notesLanguage)
            : readCatTsvGlossary(request.termbase, request.lang1, request.lang2);
    // Must come before editionGlossaryTsv, which refuses notes in an edition without them. The
    // number dropped is kept for the notices.
    const int droppedNotes = dropNotesForEdition(glossary, settings);
    files.glossary = editionGlossaryTsv(request.termbase, glossary, settings);
    files.pairCount = static_cast<int>(glossary.pairs.size());
    files.notices = importNotices(request.termbase, glossary, droppedNotes);

    // The import has given the pair count, so the about texts can be completed; this has to happen
    // before editionJson writes the settings.
    settings.constants.AboutDescIntA =
        filled(languages.set1.aboutDesc, {}, {}, request.publisher, files.pairCount);
    settings.constants.AboutDescIntB =
        filled(languages.set2.aboutDesc, {}, {}, request.publisher, files.pairCount);
    files.edition = editionJson(settings);
    files.packaging = packagingJson(*settings.packaging);
    // The real key goes only into files.key, while settings keeps its row of zeros. Its two texts
    // are wiped as soon as the JSON holds them, and the destructor of NewEditionFiles overwrites
    // that JSON in the end.
    EditionKeySettings key = newKey();
    files.key = keyJson(key);
    wipeText(key.EditionKeyHex);
    wipeText(key.PassPhrasePrefix);
    return files;
}

} // namespace glossary::tool
