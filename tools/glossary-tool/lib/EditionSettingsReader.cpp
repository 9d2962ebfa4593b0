#include "EditionSettingsReader.h"

#include "EditionFields.h"
#include "EditionSourceError.h"
#include "EditionText.h"
#include "GlossaryRules.h"
#include "InputLimits.h"
#include "KeySettings.h"
#include "TextFile.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QRegularExpression>
#include <QSet>
#include <array>
#include <cmath>
#include <cstdint>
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
    explicit JsonMemberScan(const QString& text) : m_text(text) {}

    // The first member written twice in an object, as its name and the line of the second.
    std::optional<std::pair<QString, int>> run() {
        for (; m_at < m_text.size(); ++m_at) {
            const QChar c = m_text[m_at];
            if (c == u'\n') {
                ++m_line;
            } else if (c == u'{' || c == u'[') {
                m_open.push_back(Open{c == u'{', m_pendingName, {}});
                m_pendingName.clear();
            } else if (c == u'}' || c == u']') {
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
        QSet<QString> members;
    };

    std::optional<std::pair<QString, int>> string() {
        const QString value = stringValue();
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
                value +=
                    QChar(static_cast<char16_t>(m_text.mid(m_at + 1, 4).toUShort(nullptr, 16)));
                m_at += 4;
            } else {
                static const QString plain = QStringLiteral("bfnrt");
                static const QString decoded = QStringLiteral("\b\f\n\r\t");
                const qsizetype which = plain.indexOf(escaped);
                value += which < 0 ? escaped : decoded[which];
            }
        }
        return value;
    }

    void number() {
        const qsizetype start = m_at;
        while (m_at + 1 < m_text.size() &&
               QStringView(u"0123456789+-.eE").contains(m_text[m_at + 1])) {
            ++m_at;
        }
        if (!m_open.empty() && m_open.back().isObject) {
            const QString section = m_open.size() > 1 ? m_open.back().name : QString();
            m_numbers.insert(section + u'/' + m_pendingName,
                             m_text.sliced(start, m_at + 1 - start));
        }
    }

    const QString& m_text;
    qsizetype m_at = 0;
    int m_line = 1;
    std::vector<Open> m_open;
    QString m_pendingName;
    QHash<QString, QString> m_numbers;
};

// A parsed JSON settings file together with its text, so that problems can be reported at
// the line where a member is written.
class JsonSettingsFile {
public:
    JsonSettingsFile(const QString& path, qint64 maxBytes)
        : m_path(SourceName(path)), m_text(ReadUtf8Text(path, maxBytes)) {
        const QByteArray utf8 = m_text.toUtf8();
        QJsonParseError parseError{};
        const QJsonDocument document = QJsonDocument::fromJson(utf8, &parseError);
        if (parseError.error != QJsonParseError::NoError) {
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
        static const QRegularExpression integer(QStringLiteral("^-?(0|[1-9][0-9]*)$"));
        return integer.match(m_members.numberText(section, name)).hasMatch();
    }

    const QJsonObject& root() const { return m_root; }

    // The line where "name" is first written as a member name, after the member "section"
    // when one is given; line 1 when it cannot be found.
    int lineOf(const QString& section, const QString& name) const {
        qsizetype from = 0;
        if (!section.isEmpty()) {
            from = std::max<qsizetype>(0, memberPosition(section, 0));
        }
        const qsizetype position = memberPosition(name, from);
        return position < 0 ? 1 : static_cast<int>(m_text.left(position).count(u'\n')) + 1;
    }

    [[noreturn]] void fail(int line, const QString& problem) const {
        throw EditionSourceError(m_path, line, problem);
    }

private:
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
    JsonMemberScan m_members{m_text};
    QJsonObject m_root;
};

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
                EditionTextProblem(record.*(*text), SettingTextMaxLength, LineBreaks::AsCrLf)) {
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

template <typename Record>
void readSection(const JsonSettingsFile& file, const QString& section, const QJsonObject& object,
                 std::span<const FieldDescriptor<Record>> fields, Record& record) {
    for (const QString& key : object.keys()) {
        const bool known = std::any_of(fields.begin(), fields.end(), [&](const auto& field) {
            return key == QLatin1String(field.name);
        });
        if (!known) {
            file.fail(file.lineOf(section, key),
                      QStringLiteral("unknown setting \"%1\" in \"%2\"").arg(key, section));
        }
    }
    for (const auto& field : fields) {
        const QString name = QLatin1String(field.name);
        if (!object.contains(name)) {
            file.fail(file.lineOf(QString(), section),
                      QStringLiteral("missing setting \"%1\" in \"%2\"").arg(name, section));
        }
        assignSetting(file, file.lineOf(section, name), section, name, object.value(name),
                      field.member, record);
    }
}

QJsonObject sectionObject(const JsonSettingsFile& file, const QString& section) {
    const QJsonValue value = file.root().value(section);
    if (!value.isObject()) {
        file.fail(file.lineOf(QString(), section),
                  QStringLiteral("\"%1\" must be a JSON object").arg(section));
    }
    return value.toObject();
}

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

void checkConstants(const JsonSettingsFile& file, const EditionConstants& constants) {
    const QString section = QStringLiteral("constants");
    if (constants.LanguageCount != 1 && constants.LanguageCount != 2) {
        file.fail(file.lineOf(section, QStringLiteral("LanguageCount")),
                  QStringLiteral("LanguageCount must be 1 or 2"));
    }
    for (const auto& [name, tag] :
         {std::pair{"Lang1Tag", &constants.Lang1Tag}, std::pair{"Lang2Tag", &constants.Lang2Tag}}) {
        if (const std::optional<QString> problem = LanguageTagProblem(*tag)) {
            file.fail(file.lineOf(section, QLatin1String(name)),
                      QStringLiteral("%1 %2").arg(QLatin1String(name), *problem));
        }
    }
    const QString& mode = constants.EmptySearchMode;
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
    if (key.isEmpty() != prefix.isEmpty()) {
        file.fail(1, QStringLiteral("EditionKeyHex and PassPhrasePrefix must both be set or "
                                    "both be empty"));
    }
    if (!key.isEmpty() && !IsEditionKeyHex(key)) {
        file.fail(file.lineOf(QString(), keyName),
                  QStringLiteral("EditionKeyHex must be 20 hexadecimal digits"));
    }
    if (!prefix.isEmpty() && !IsPassPhrasePrefix(prefix)) {
        file.fail(file.lineOf(QString(), prefixName),
                  QStringLiteral("PassPhrasePrefix must be 10 ASCII letters or digits"));
    }
    settings.EditionKeyHex = std::move(key);
    settings.PassPhrasePrefix = std::move(prefix);
}

} // namespace

EditionKey ReadEditionKey(const QString& keyJsonPath) {
    EditionKeySettings settings;
    readKeySettings(keyJsonPath, settings);
    if (settings.EditionKeyHex.isEmpty()) {
        throw EditionSourceError(SourceName(keyJsonPath), 1,
                                 QStringLiteral("no key: EditionKeyHex and PassPhrasePrefix "
                                                "are empty"));
    }
    EditionKey key(settings);
    WipeText(settings.EditionKeyHex);
    WipeText(settings.PassPhrasePrefix);
    return key;
}

EditionSettings ReadEditionSettings(const QString& editionJsonPath, const QString& keyJsonPath) {
    EditionSettings settings;
    const JsonSettingsFile file(editionJsonPath, EditionJsonMaxBytes);
    const QString constants = QStringLiteral("constants");
    const QString interfaceA = QStringLiteral("interfaceA");
    const QString interfaceB = QStringLiteral("interfaceB");
    checkTopLevelMembers(file, {constants, interfaceA, interfaceB});
    readSection<EditionConstants>(file, constants, sectionObject(file, constants),
                                  EditionConstantFields(), settings.constants);
    readSection<InterfaceStrings>(file, interfaceA, sectionObject(file, interfaceA),
                                  InterfaceStringFields(), settings.interfaceA);
    readSection<InterfaceStrings>(file, interfaceB, sectionObject(file, interfaceB),
                                  InterfaceStringFields(), settings.interfaceB);
    checkConstants(file, settings.constants);
    readKeySettings(keyJsonPath, settings.key);
    return settings;
}

} // namespace glossary::tool
