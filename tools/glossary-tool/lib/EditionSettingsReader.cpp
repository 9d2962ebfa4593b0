/*
 * Reads edition.json, key.json and packaging.json into an EditionSettings and stops at the first
 * thing that is wrong, naming file and line. JsonSettingsFile parses a file and keeps its text,
 * and its JsonMemberScan walks that text again for what the parsed tree loses. readSection then
 * fills a record through the field tables, and the check functions test rules that go beyond the
 * type of a value. The order matters: the scan relies on text that has parsed, and the packaging
 * checks rely on constants already read. Problems leave as exceptions, so half-filled settings are
 * not returned.
 */
#include "EditionSettingsReader.h"

#include "EditionFields.h"
#include "EditionSourceError.h"
#include "EditionText.h"
#include "GlossaryRules.h"
#include "InputLimits.h"
#include "KeySettings.h"
#include "TextFile.h"

#include <QDate>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>
#include <variant>
#include <vector>

namespace glossary::tool {

namespace {

// What the JSON reader does not keep: a member written twice in one object (the reader keeps
// the last, so the first would be read by eye and the second used) and the way each number is
// written ("2", "2.0" and "2e0" all read as 2). Walks the text of a file that has parsed,
// once and without recursion.
class JsonMemberScan {
public:
    // Keeps a reference only, so the text must outlive the scan.
    explicit JsonMemberScan(const QString& text) : m_text(text) {}

    // The first member written twice in an object, as its name and the line of the second.
    std::optional<std::pair<QString, int>> run() {
        // Strings and numbers are consumed whole by their own methods, which leave m_at on their
        // last character for the loop to step over. Brackets and digits inside a text are
        // therefore not taken for structure.
        for (; m_at < m_text.size(); ++m_at) {
            const QChar c = m_text[m_at];
            if (c == u'\n') {
                ++m_line;
            } else if (c == u'{' || c == u'[') {
                // The name read just before the bracket belongs to the new level: in {"constants":
                // {"MaxResults": 50}} the inner object is opened under the name constants.
                m_open.push_back(Open{c == u'{', m_pendingName, {}});
                m_pendingName.clear();
            } else if (c == u'}' || c == u']') {
                // Needs no test for an empty stack, since brackets are balanced in a text that has
                // parsed.
                m_open.pop_back();
            } else if (c == u'"') {
                if (std::optional<std::pair<QString, int>> twice = string()) {
                    return twice;
                }
            } else if (c == u'-' || (c >= u'0' && c <= u'9')) {
                number();
            }
        }
        return std::nullopt;
    }

    // How the number of member name in section ("" for the top level) is written, or an
    // empty text.
    QString numberText(const QString& section, const QString& name) const {
        return m_numbers.value(section + u'/' + name);
    }

private:
    struct Open {
        bool isObject;
        QString name; // the member this object or array is the value of
        // Names seen so far in this object alone, so the same name in interfaceA and interfaceB
        // does not count as written twice.
        QSet<QString> members;
    };

    std::optional<std::pair<QString, int>> string() {
        const QString value = stringValue();
        // Looks ahead with a position of its own: m_at stays on the closing quote, so run() still
        // counts the line breaks in between.
        qsizetype next = m_at + 1;
        while (next < m_text.size() && m_text[next].isSpace()) {
            ++next;
        }
        const bool isName = !m_open.empty() && m_open.back().isObject && next < m_text.size() &&
                            m_text[next] == u':';
        if (!isName) {
            return std::nullopt;
        }
        if (m_open.back().members.contains(value)) {
            return std::pair{value, m_line};
        }
        m_open.back().members.insert(value);
        m_pendingName = value;
        return std::nullopt;
    }

    // The string starting at m_at with its escapes decoded; m_at is left on its closing quote.
    QString stringValue() {
        QString value;
        for (++m_at; m_at < m_text.size() && m_text[m_at] != u'"'; ++m_at) {
            if (m_text[m_at] != u'\\') {
                value += m_text[m_at];
                continue;
            }
            const QChar escaped = m_text[++m_at];
            if (escaped == u'u') {
                // A character beyond U+FFFF is written as two such escapes; each adds one unit,
                // and together they form the surrogate pair.
                value +=
                    QChar(static_cast<char16_t>(m_text.mid(m_at + 1, 4).toUShort(nullptr, 16)));
                // Moves to the last of the four digits; the loop then steps past it.
                m_at += 4;
            } else {
                static const QString Plain = QStringLiteral("bfnrt");
                static const QString Decoded = QStringLiteral("\b\f\n\r\t");
                // The two texts correspond by position: n is at index 2 in Plain, and index 2 of
                // Decoded is the line feed. A quote, backslash or slash is not in Plain and stands
                // for itself.
                const qsizetype which = Plain.indexOf(escaped);
                value += which < 0 ? escaped : Decoded[which];
            }
        }
        return value;
    }

    // Takes the number as it is written, up to the last character that can belong to one, so 2e0
    // is kept as 2e0.
    void number() {
        const qsizetype start = m_at;
        while (m_at + 1 < m_text.size() &&
               QStringView(u"0123456789+-.eE").contains(m_text[m_at + 1])) {
            ++m_at;
        }
        // A number inside an array has no member name and is not kept.
        if (!m_open.empty() && m_open.back().isObject) {
            // Only one level of section is told apart: MaxResults in "constants" is kept under
            // constants/MaxResults, and a number at the top level under a key beginning with the
            // slash, which is how numberText asks for it.
            const QString section = m_open.size() > 1 ? m_open.back().name : QString();
            m_numbers.insert(section + u'/' + m_pendingName,
                             m_text.sliced(start, m_at + 1 - start));
        }
    }

    const QString& m_text;
    qsizetype m_at = 0;
    int m_line = 1;
    std::vector<Open> m_open;
    // The member name read last, waiting for its value; a number is filed under it, and an opening
    // bracket takes it over.
    QString m_pendingName;
    QHash<QString, QString> m_numbers;
};

// A parsed JSON settings file together with its text, so that problems can be reported at
// the line where a member is written.
class JsonSettingsFile {
public:
    // The scan may run only once the parser has accepted the text, as it does not test for broken
    // brackets or cut-off escapes itself. An object that gets through this constructor has parsed,
    // holds one object at the top and repeats no member name.
    JsonSettingsFile(const QString& path, qint64 maxBytes)
        : m_path(sourceName(path)), m_text(readUtf8Text(path, maxBytes)) {
        const QByteArray utf8 = m_text.toUtf8();
        QJsonParseError parseError{};
        const QJsonDocument document = QJsonDocument::fromJson(utf8, &parseError);
        if (parseError.error != QJsonParseError::NoError) {
            // The parser's offset counts bytes of the UTF-8 form, so the line breaks are counted
            // there; in m_text the same offset would lie too far on after any accented letter.
            const int line = static_cast<int>(utf8.left(parseError.offset).count('\n')) + 1;
            fail(line, QStringLiteral("bad JSON: %1").arg(parseError.errorString()));
        }
        if (!document.isObject()) {
            fail(1, QStringLiteral("bad JSON: the file must hold one object"));
        }
        if (const std::optional<std::pair<QString, int>> twice = m_members.run()) {
            fail(twice->second, QStringLiteral("bad JSON: the member \"%1\" appears twice in "
                                               "one object")
                                    .arg(twice->first));
        }
        m_root = document.object();
    }

    // Whether a number is written as a JSON integer ("2", not "2.0" or "2e0").
    bool isWrittenAsInteger(const QString& section, const QString& name) const {
        // For a member that is not a number, numberText is empty and the pattern fails, so the
        // answer is false.
        static const QRegularExpression Integer(QStringLiteral("^-?(0|[1-9][0-9]*)$"));
        return Integer.match(m_members.numberText(section, name)).hasMatch();
    }

    const QJsonObject& root() const { return m_root; }

    // The line where "name" is first written as a member name, after the member "section"
    // when one is given; line 1 when it cannot be found.
    int lineOf(const QString& section, const QString& name) const {
        qsizetype from = 0;
        if (!section.isEmpty()) {
            // Starting at the section finds the right one of several equal names: OwnLanguageName
            // is in both interfaces, and with "interfaceB" the search begins at that section. A
            // section that is not found gives -1, which becomes a search from the start of the
            // text.
            from = std::max<qsizetype>(0, memberPosition(section, 0));
        }
        const qsizetype position = memberPosition(name, from);
        return position < 0 ? 1 : static_cast<int>(m_text.left(position).count(u'\n')) + 1;
    }

    [[noreturn]] void fail(int line, const QString& problem) const {
        throw EditionSourceError(m_path, line, problem);
    }

private:
    // The same quoted text can also be a value, so a find counts only when a colon follows, with
    // nothing but white space between. Up to 64 characters are looked at. The search is in the
    // text as written, so a name spelt with escapes is not found.
    qsizetype memberPosition(const QString& name, qsizetype from) const {
        const QString quoted = QLatin1Char('"') + name + QLatin1Char('"');
        for (qsizetype at = m_text.indexOf(quoted, from); at >= 0;
             at = m_text.indexOf(quoted, at + 1)) {
            const qsizetype after = at + quoted.size();
            const QString rest = m_text.mid(after, 64).trimmed();
            if (rest.startsWith(QLatin1Char(':'))) {
                return at;
            }
        }
        return -1;
    }

    QString m_path;
    QString m_text;
    // Must stay declared after m_text, which it refers to, because members are initialised in the
    // order of their declaration.
    JsonMemberScan m_members{m_text};
    QJsonObject m_root;
};

// Checks the type, the way the number is written and the range before the cast, so the cast cannot
// change the value: 256 for a std::uint8_t is refused instead of becoming 0. The limits are
// doubles because that is what QJsonValue gives, and every int is exact in a double.
template <typename Number>
Number integerSetting(const JsonSettingsFile& file, int line, const QString& section,
                      const QString& name, const QJsonValue& value, double smallest,
                      double largest) {
    const double number = value.toDouble();
    if (!value.isDouble() || !file.isWrittenAsInteger(section, name) ||
        std::trunc(number) != number || number < smallest || number > largest) {
        file.fail(line, QStringLiteral("setting \"%1\" must be a whole number from %2 to %3")
                            .arg(name)
                            .arg(smallest, 0, 'f', 0)
                            .arg(largest, 0, 'f', 0));
    }
    return static_cast<Number>(number);
}

// The type of the member decides what the file may hold: a QString takes a JSON string, an int a
// whole number from 0 up, and a std::uint8_t one from 0 to 255. Negative numbers are thus refused
// for both number types.
template <typename Record>
void assignSetting(const JsonSettingsFile& file, int line, const QString& section,
                   const QString& name, const QJsonValue& value, const FieldMember<Record>& member,
                   Record& record) {
    if (const auto* text = std::get_if<QString Record::*>(&member)) {
        if (!value.isString()) {
            file.fail(line, QStringLiteral("setting \"%1\" must be a JSON string").arg(name));
        }
        record.*(*text) = value.toString();
        if (const std::optional<QString> problem =
                editionTextProblem(record.*(*text), SettingTextMaxLength, LineBreaks::AsCrLf)) {
            file.fail(line, QStringLiteral("setting \"%1\" %2").arg(name, *problem));
        }
    } else if (const auto* integer = std::get_if<int Record::*>(&member)) {
        record.*(*integer) = integerSetting<int>(file, line, section, name, value, 0,
                                                 std::numeric_limits<int>::max());
    } else {
        record.*std::get<std::uint8_t Record::*>(member) =
            integerSetting<std::uint8_t>(file, line, section, name, value, 0, 255);
    }
}

// ` in "section"` after a setting's name, or nothing for a file that is one flat object.
QString inSection(const QString& section) {
    return section.isEmpty() ? QString() : QStringLiteral(" in \"%1\"").arg(section);
}

template <typename Record>
void readSection(const JsonSettingsFile& file, const QString& section, const QJsonObject& object,
                 std::span<const FieldDescriptor<Record>> fields, Record& record) {
    // Unknown names are looked for before missing ones, so a misspelt setting is reported at the
    // line where it stands: MaxResult gives an unknown setting there, not a missing MaxResults at
    // the head of the section.
    for (const QString& key : object.keys()) {
        const bool known = std::any_of(fields.begin(), fields.end(), [&](const auto& field) {
            return key == QLatin1String(field.name);
        });
        if (!known) {
            file.fail(file.lineOf(section, key),
                      QStringLiteral("unknown setting \"%1\"%2").arg(key, inSection(section)));
        }
    }
    for (const auto& field : fields) {
        const QString name = QLatin1String(field.name);
        if (!object.contains(name)) {
            file.fail(section.isEmpty() ? 1 : file.lineOf(QString(), section),
                      QStringLiteral("missing setting \"%1\"%2").arg(name, inSection(section)));
        }
        assignSetting(file, file.lineOf(section, name), section, name, object.value(name),
                      field.member, record);
    }
}

// A section that is absent gives an undefined value, which is not an object either and fails in
// the same way.
QJsonObject sectionObject(const JsonSettingsFile& file, const QString& section) {
    const QJsonValue value = file.root().value(section);
    if (!value.isObject()) {
        file.fail(file.lineOf(QString(), section),
                  QStringLiteral("\"%1\" must be a JSON object").arg(section));
    }
    return value.toObject();
}

// Tests both directions, so that afterwards the file holds exactly the expected members. Their
// types are left to the caller.
void checkTopLevelMembers(const JsonSettingsFile& file, const QStringList& expected) {
    for (const QString& key : file.root().keys()) {
        if (!expected.contains(key)) {
            file.fail(file.lineOf(QString(), key),
                      QStringLiteral("unknown setting \"%1\"").arg(key));
        }
    }
    for (const QString& key : expected) {
        if (!file.root().contains(key)) {
            file.fail(1, QStringLiteral("missing setting \"%1\"").arg(key));
        }
    }
}

// Tests values that have the right type but cannot work, alone or together. It needs the whole
// constants section to have been read, because some rules compare two settings.
void checkConstants(const JsonSettingsFile& file, const EditionConstants& constants) {
    const QString section = QStringLiteral("constants");
    if (constants.LanguageCount != 1 && constants.LanguageCount != 2) {
        file.fail(file.lineOf(section, QStringLiteral("LanguageCount")),
                  QStringLiteral("LanguageCount must be 1 or 2"));
    }
    // The pairs hold pointers, so the tags are not copied; the name serves both for the message
    // and for finding the line.
    for (const auto& [name, tag] :
         {std::pair{"Lang1Tag", &constants.Lang1Tag}, std::pair{"Lang2Tag", &constants.Lang2Tag}}) {
        if (const std::optional<QString> problem = languageTagProblem(*tag)) {
            file.fail(file.lineOf(section, QLatin1String(name)),
                      QStringLiteral("%1 %2").arg(QLatin1String(name), *problem));
        }
    }
    const QString& mode = constants.EmptySearchMode;
    // Only the first character is looked at, and the test for an empty text must come first
    // because front() needs one. Any text other than ListAllMarker is accepted if it begins with a
    // to z.
    const bool letterMode = !mode.isEmpty() && mode.front() >= u'a' && mode.front() <= u'z';
    if (mode != constants.ListAllMarker && !letterMode) {
        file.fail(file.lineOf(section, QStringLiteral("EmptySearchMode")),
                  QStringLiteral("EmptySearchMode must equal ListAllMarker or begin with a "
                                 "letter a to z"));
    }
    // Settings under which no search could ever run.
    if (constants.SearchTextMaxLength < 1) {
        file.fail(file.lineOf(section, QStringLiteral("SearchTextMaxLength")),
                  QStringLiteral("SearchTextMaxLength must be at least 1: the search box would "
                                 "hold no text"));
    }
    // Equal values are allowed: with both at 3, a search text of exactly three characters can
    // still be run, while 4 against 3 could not.
    if (constants.MinSearchLength > constants.SearchTextMaxLength) {
        file.fail(file.lineOf(section, QStringLiteral("MinSearchLength")),
                  QStringLiteral("MinSearchLength (%1) is above SearchTextMaxLength (%2): every "
                                 "search would be too short")
                      .arg(constants.MinSearchLength)
                      .arg(constants.SearchTextMaxLength));
    }
    if (constants.MaxResults < 1) {
        file.fail(file.lineOf(section, QStringLiteral("MaxResults")),
                  QStringLiteral("MaxResults must be at least 1: every search would stop before "
                                 "its first match"));
    }
    if (!constants.WebAddress.startsWith(QLatin1String("https://"))) {
        file.fail(file.lineOf(section, QStringLiteral("WebAddress")),
                  QStringLiteral("WebAddress must be an https address"));
    }
}

// The shape each packaging setting must have to be usable as it is in a Debian package, a
// desktop entry, AppStream metainfo, a Windows version resource and an installer script.
struct PackagingRule {
    // Must be a name from the packaging field table; for any other, packagingValue gives an empty
    // text and the pattern is tried on that.
    const char* name;
    const char* pattern;
    // Worded to follow the name of the setting in the message.
    const char* problem;
};

// The counts in the patterns leave out what stands before them: a name is one character plus up to
// 99, so 100 at most, a summary one plus 78, and an AppId one part plus at least two more. The
// lookbehind before the end refuses a last character without using one up, so a name of a single
// letter still matches. Keywords such as "a;;b" fail because each part needs a character.
const std::array PackagingRules = {
    PackagingRule{"PackageName", R"(^[a-z0-9][a-z0-9+.-]+$)",
                  "must be a Debian package name: lower-case letters a to z, digits, '+', '-' "
                  "and '.', beginning with a letter or digit, at least 2 characters"},
    PackagingRule{"ProgramName", R"(^[a-z0-9][a-z0-9._-]*$)",
                  "must be a file name of lower-case letters a to z, digits, '.', '_' and '-', "
                  "beginning with a letter or digit"},
    PackagingRule{"AppId", R"(^[A-Za-z_][A-Za-z0-9_]*(\.[A-Za-z_][A-Za-z0-9_]*){2,}$)",
                  "must be a reverse domain name of at least three parts, each of letters a to "
                  "z, digits and '_', not beginning with a digit"},
    // A name is also the file name of the Start-menu entry.
    PackagingRule{"NameLang1", R"(^[^\s\\/:*?"<>|][^\\/:*?"<>|]{0,99}(?<![. ])$)",
                  "must be 1 to 100 characters without \\ / : * ? \" < > |, neither beginning "
                  "with a space nor ending with a space or a full stop"},
    PackagingRule{"NameLang2", R"(^[^\s\\/:*?"<>|][^\\/:*?"<>|]{0,99}(?<![. ])$)",
                  "must be 1 to 100 characters without \\ / : * ? \" < > |, neither beginning "
                  "with a space nor ending with a space or a full stop"},
    PackagingRule{"SummaryLang1", R"(^\S.{0,78}(?<!\.)$)",
                  "must be 1 to 79 characters and not end with a full stop"},
    PackagingRule{"SummaryLang2", R"(^\S.{0,78}(?<!\.)$)",
                  "must be 1 to 79 characters and not end with a full stop"},
    PackagingRule{"DescriptionLang1", R"(^\S)", "must not be empty or begin with a space"},
    PackagingRule{"DescriptionLang2", R"(^\S)", "must not be empty or begin with a space"},
    PackagingRule{"KeywordsLang1", R"(^[^;]+(;[^;]+)*$)",
                  "must be words separated by ';', none empty"},
    PackagingRule{"KeywordsLang2", R"(^[^;]+(;[^;]+)*$)",
                  "must be words separated by ';', none empty"},
    PackagingRule{"Publisher", R"(^\S)", "must not be empty or begin with a space"},
    PackagingRule{"Maintainer", R"(^[^<>]*[^<>\s] <[^<>@\s]+@[^<>@\s]+\.[^<>@\s]+>$)",
                  "must be a name and an e-mail address: \"Name <address@example.org>\""},
    PackagingRule{"Homepage", R"(^https://\S+$)", "must be an https address"},
    PackagingRule{"License", R"(^[A-Za-z0-9][A-Za-z0-9.+-]*$)",
                  "must be an SPDX licence identifier such as \"MIT\""},
    PackagingRule{"ReleaseDate", R"(^[0-9]{4}-[0-9]{2}-[0-9]{2}$)", "must be a date YYYY-MM-DD"},
    PackagingRule{"Screenshot", R"(^https://\S+\.png$)",
                  "must be the https address of a PNG picture"},
};

// Finds the value by the name used in packaging.json, going through the field table from the
// start.
QString packagingValue(const PackagingSettings& packaging, const char* name) {
    for (const PackagingField& field : packagingSettingFields()) {
        if (std::strcmp(field.name, name) == 0) {
            return packaging.*std::get<QString PackagingSettings::*>(field.member);
        }
    }
    return {};
}

// The packages number their versions from VersionNumber and VersionLetter ("2.0.07" and "a"
// are 2.0.7a, and 2.0.7.1 on Windows), so both must be shaped for that.
void checkPackageVersion(const JsonSettingsFile& editionFile, const EditionConstants& constants) {
    const QString section = QStringLiteral("constants");
    static const QRegularExpression Number(QStringLiteral(R"(^[0-9]{1,5}(\.[0-9]{1,5}){0,2}$)"));
    const QStringList fields = constants.VersionNumber.split(u'.');
    // The pattern allows at most five digits per number, so toInt() cannot overflow, and the
    // second test then sets the real limit: 70000 passes the pattern and is refused here. The
    // limit is that of a 16-bit field in a Windows version resource.
    if (!Number.match(constants.VersionNumber).hasMatch() ||
        std::any_of(fields.begin(), fields.end(),
                    [](const QString& field) { return field.toInt() > 65535; })) {
        // The setting at fault stands in edition.json, so the problem is reported there although
        // only packaging.json brings this check about.
        editionFile.fail(editionFile.lineOf(section, QStringLiteral("VersionNumber")),
                         QStringLiteral("VersionNumber must be one to three numbers from 0 to "
                                        "65535 separated by '.' for the packages"));
    }
    static const QRegularExpression Letter(QStringLiteral("^[a-z]?$"));
    if (!Letter.match(constants.VersionLetter).hasMatch()) {
        editionFile.fail(editionFile.lineOf(section, QStringLiteral("VersionLetter")),
                         QStringLiteral("VersionLetter must be empty or one letter a to z for "
                                        "the packages"));
    }
}

// The packages mark their translated texts with the edition's languages: a desktop entry's
// locale (Name[de_AT]) and AppStream's xml:lang take a language and a region, nothing more.
void checkPackageLanguages(const JsonSettingsFile& editionFile, const EditionConstants& constants) {
    static const QRegularExpression LocaleShape(QStringLiteral("^[a-z]{2,3}(-[A-Z]{2})?$"));
    const QString section = QStringLiteral("constants");
    for (const auto& [name, tag] :
         {std::pair{"Lang1Tag", &constants.Lang1Tag}, std::pair{"Lang2Tag", &constants.Lang2Tag}}) {
        // Applied in addition to languageTagProblem, and only to an edition with packaging
        // settings: "de-Latn" or "de-at" is refused here, "de" and "de-AT" pass.
        if (!LocaleShape.match(*tag).hasMatch()) {
            editionFile.fail(editionFile.lineOf(section, QLatin1String(name)),
                             QStringLiteral("%1 must be a language with an optional region, such "
                                            "as \"de\" or \"de-AT\", for the packages")
                                 .arg(QLatin1String(name)));
        }
    }
}

// Goes through the shape of each setting first, since the later tests build on it, then compares
// the packaging with the edition's constants. Two files are passed because a problem is reported
// in the one that holds the setting.
void checkPackaging(const JsonSettingsFile& file, const PackagingSettings& packaging,
                    const JsonSettingsFile& editionFile, const EditionConstants& constants) {
    for (const PackagingRule& rule : PackagingRules) {
        const QString name = QLatin1String(rule.name);
        const QString value = packagingValue(packaging, rule.name);
        const QRegularExpression pattern(QLatin1String(rule.pattern));
        const int line = file.lineOf(QString(), name);
        // The patterns alone would let some line breaks through: $ also matches before a final
        // line feed, and ^\S looks at the first character only.
        if (value.contains(u'\r') || value.contains(u'\n')) {
            file.fail(line, QStringLiteral("%1 must be one line").arg(name));
        }
        if (!pattern.match(value).hasMatch()) {
            file.fail(line, QStringLiteral("%1 %2").arg(name, QLatin1String(rule.problem)));
        }
    }
    // The pattern tests digits and hyphens only; a day that does not exist, such as 2023-02-30,
    // passes it and is caught here.
    if (!QDate::fromString(packaging.releaseDate, Qt::ISODate).isValid()) {
        file.fail(file.lineOf(QString(), QStringLiteral("ReleaseDate")),
                  QStringLiteral("ReleaseDate must be a date YYYY-MM-DD"));
    }
    // The Windows version resource names the maker twice, and both must agree.
    if (!constants.CopyrightLine.contains(packaging.publisher)) {
        file.fail(file.lineOf(QString(), QStringLiteral("Publisher")),
                  QStringLiteral("Publisher must appear in the edition's CopyrightLine"));
    }
    checkPackageVersion(editionFile, constants);
    checkPackageLanguages(editionFile, constants);
}

// Fills settings only after all the tests have passed, so a failure leaves it as it was. The
// messages name the setting at fault and do not repeat its value.
void readKeySettings(const QString& path, EditionKeySettings& settings) {
    const JsonSettingsFile file(path, KeyJsonMaxBytes);
    const QString keyName = QStringLiteral("EditionKeyHex");
    const QString prefixName = QStringLiteral("PassPhrasePrefix");
    checkTopLevelMembers(file, {keyName, prefixName});
    for (const QString& name : {keyName, prefixName}) {
        if (!file.root().value(name).isString()) {
            file.fail(file.lineOf(QString(), name),
                      QStringLiteral("setting \"%1\" must be a JSON string").arg(name));
        }
    }
    QString key = file.root().value(keyName).toString();
    QString prefix = file.root().value(prefixName).toString();
    // An edition may have no key, which is written as two empty texts; one without the other is
    // refused. The tests of the shape below therefore skip an empty text.
    if (key.isEmpty() != prefix.isEmpty()) {
        file.fail(1, QStringLiteral("EditionKeyHex and PassPhrasePrefix must both be set or "
                                    "both be empty"));
    }
    if (!key.isEmpty() && !isEditionKeyHex(key)) {
        file.fail(file.lineOf(QString(), keyName),
                  QStringLiteral("EditionKeyHex must be 20 hexadecimal digits"));
    }
    if (!prefix.isEmpty() && !isPassPhrasePrefix(prefix)) {
        file.fail(file.lineOf(QString(), prefixName),
                  QStringLiteral("PassPhrasePrefix must be 10 ASCII letters or digits"));
    }
    settings.EditionKeyHex = std::move(key);
    settings.PassPhrasePrefix = std::move(prefix);
}

} // namespace

// Reads and parses the whole file again, so it is meant for reporting a problem and not for use in
// a loop. It throws like any other reading if the file has become unreadable or bad since.
int settingLineOf(const QString& jsonPath, const QString& section, const QString& name) {
    return JsonSettingsFile(jsonPath, EditionJsonMaxBytes).lineOf(section, name);
}

EditionKey readEditionKey(const QString& keyJsonPath) {
    EditionKeySettings settings;
    readKeySettings(keyJsonPath, settings);
    // readEditionSettings accepts an edition without a key, but here the key itself is asked for,
    // so empty texts are a failure.
    if (settings.EditionKeyHex.isEmpty()) {
        throw EditionSourceError(sourceName(keyJsonPath), 1,
                                 QStringLiteral("no key: EditionKeyHex and PassPhrasePrefix "
                                                "are empty"));
    }
    // The key has to be made before the two texts it is made from are wiped.
    EditionKey key(settings);
    wipeText(settings.EditionKeyHex);
    wipeText(settings.PassPhrasePrefix);
    return key;
}

EditionSettings readEditionSettings(const QString& editionJsonPath, const QString& keyJsonPath,
                                    const QString& packagingJsonPath) {
    EditionSettings settings;
    const JsonSettingsFile file(editionJsonPath, EditionJsonMaxBytes);
    const QString constants = QStringLiteral("constants");
    const QString interfaceA = QStringLiteral("interfaceA");
    const QString interfaceB = QStringLiteral("interfaceB");
    checkTopLevelMembers(file, {constants, interfaceA, interfaceB});
    readSection<EditionConstants>(file, constants, sectionObject(file, constants),
                                  editionConstantFields(), settings.constants);
    readSection<InterfaceStrings>(file, interfaceA, sectionObject(file, interfaceA),
                                  interfaceStringFields(), settings.interfaceA);
    readSection<InterfaceStrings>(file, interfaceB, sectionObject(file, interfaceB),
                                  interfaceStringFields(), settings.interfaceB);
    // Comes before the packaging is read, so checkPackaging compares against constants that have
    // passed their own rules.
    checkConstants(file, settings.constants);
    readKeySettings(keyJsonPath, settings.key);
    if (!packagingJsonPath.isEmpty()) {
        const JsonSettingsFile packagingFile(packagingJsonPath, PackagingJsonMaxBytes);
        PackagingSettings& packaging = settings.packaging.emplace();
        // packaging.json has no sections: the empty name makes its settings be looked up at the
        // top level and messages leave out the section.
        readSection<PackagingSettings>(packagingFile, QString(), packagingFile.root(),
                                       packagingSettingFields(), packaging);
        checkPackaging(packagingFile, packaging, file, settings.constants);
    }
    return settings;
}

} // namespace glossary::tool
