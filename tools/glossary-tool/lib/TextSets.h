#pragma once

#include "edition/InterfaceStrings.h"

#include <QHash>
#include <QString>
#include <optional>

namespace glossary::tool {

// The texts the tool ships for one interface language, from which a new edition's interface
// and packaging texts are made: the window's strings (their widths are measured, not kept
// here), the names of the languages in this language, and templates in which %COUNT%,
// %PUBLISHER%, %LANG1% and %LANG2% are filled in.
struct TextSet {
    QString language;                      // the primary language subtag: "it", "de"
    QHash<QString, QString> languageNames; // by primary subtag, as a display-order caption
    QString editionKind;
    QString aboutDesc;
    QString summary;
    QString description;
    QString keywords;
    bool lowerCaseLanguageNames = false; // inside a sentence, as the language writes them
    InterfaceStrings interface;

    // The name of a language in this one; empty when the set has none for it.
    QString languageName(const QString& primaryTag) const {
        return languageNames.value(primaryTag);
    }
    // The same name inside a sentence.
    QString languageNameInText(const QString& primaryTag) const {
        const QString name = languageName(primaryTag);
        return lowerCaseLanguageNames ? name.toLower() : name;
    }
};

// The primary subtag of a language tag, in lower case ("de-AT": "de").
QString primaryLanguageOf(const QString& tag);

// The languages the tool ships text sets for, as their primary subtags.
QStringList textSetLanguages();

// The text set of a language tag's primary language, or nothing with the problem (naming the
// languages there are sets for).
std::optional<TextSet> textSetFor(const QString& languageTag, QString& problem);

} // namespace glossary::tool
