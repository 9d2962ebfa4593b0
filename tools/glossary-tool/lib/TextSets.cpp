/*
 * Loads the texts of one interface language from a JSON resource built into the tool. A language
 * tag is cut to its primary subtag and checked against the shipped list before the resource is
 * opened and parsed. A lacking interface string fails the whole set, while a lacking name or
 * packaging text just stays empty.
 */
#include "TextSets.h"

#include "EditionFields.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace glossary::tool {

namespace {

// Each entry needs a resource :/textsets/<language>.json, and the problem text for an unknown
// language lists them in this order.
const QStringList ShippedLanguages = {QStringLiteral("it"), QStringLiteral("en"),
                                      QStringLiteral("de"), QStringLiteral("fr"),
                                      QStringLiteral("es")};

// The sets are the tool's own data, checked by its tests; a fault in one is the tool's.
std::optional<TextSet> parsedTextSet(const QString& language, const QByteArray& json,
                                     QString& problem) {
    // Malformed JSON gives an empty root here, so it is reported further down as a lacking
    // interface string.
    const QJsonObject root = QJsonDocument::fromJson(json).object();
    const QJsonObject strings = root.value(QStringLiteral("interface")).toObject();
    TextSet set;
    set.language = language;
    const QJsonObject names = root.value(QStringLiteral("LanguageNames")).toObject();
    for (auto name = names.begin(); name != names.end(); ++name) {
        set.languageNames.insert(name.key(), name.value().toString());
    }
    set.editionKind = root.value(QStringLiteral("EditionKind")).toString();
    set.aboutDesc = root.value(QStringLiteral("AboutDesc")).toString();
    set.summary = root.value(QStringLiteral("Summary")).toString();
    set.description = root.value(QStringLiteral("Description")).toString();
    set.keywords = root.value(QStringLiteral("Keywords")).toString();
    // Only the number 1 turns this on: a JSON true is not a number, so toInt gives 0 for it.
    set.lowerCaseLanguageNames = root.value(QStringLiteral("LowerCaseLanguageNames")).toInt() == 1;
    for (const InterfaceField& field : interfaceStringFields()) {
        // The member is a variant of member pointers; get_if gives null for one that is not a
        // string, and the pointer it does give selects the field to fill below.
        const auto* text = std::get_if<QString InterfaceStrings::*>(&field.member);
        if (text == nullptr || field.name == QLatin1String("OwnLanguageName")) {
            continue; // widths are measured, the own name is a language name
        }
        const QJsonValue value = strings.value(QLatin1String(field.name));
        if (!value.isString()) {
            problem = QStringLiteral("the tool's text set \"%1\" lacks %2")
                          .arg(language, QLatin1String(field.name));
            return std::nullopt;
        }
        set.interface.*(*text) = value.toString();
    }
    // Must follow the loop that fills languageNames, since it looks the set's own language up
    // there.
    set.interface.OwnLanguageName = set.languageName(language);
    return set;
}

} // namespace

// Only a hyphen separates subtags: "de_AT" becomes "de_at", which textSetFor then refuses.
QString primaryLanguageOf(const QString& tag) {
    return tag.section(u'-', 0, 0).toLower();
}

QStringList textSetLanguages() {
    return ShippedLanguages;
}

std::optional<TextSet> textSetFor(const QString& languageTag, QString& problem) {
    const QString language = primaryLanguageOf(languageTag);
    if (!ShippedLanguages.contains(language)) {
        problem = QStringLiteral("no interface texts for the language of \"%1\"; the tool has "
                                 "them for %2")
                      .arg(languageTag, ShippedLanguages.join(QStringLiteral(", ")));
        return std::nullopt;
    }
    QFile file(QStringLiteral(":/textsets/%1.json").arg(language));
    if (!file.open(QIODevice::ReadOnly)) {
        problem = QStringLiteral("the tool's text set \"%1\" is missing").arg(language);
        return std::nullopt;
    }
    return parsedTextSet(language, file.readAll(), problem);
}

} // namespace glossary::tool
