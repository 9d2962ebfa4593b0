#pragma once

#include "WindowFontMeasure.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace glossary::tool {

// What a publisher asks of a new edition. Every value not given is derived.
struct NewEditionRequest {
    QString lang1;
    QString lang2;
    QString termbase;
    QString format; // "tbx", "tsv", or empty to tell by the file's first character
    QString publisher;
    QString title1;
    QString title2;
    std::optional<QString> notesFrom; // a language tag or "none"; none when not given
    std::optional<QString> packageName;
    std::optional<QString> version; // "2.0.7" or "2.0.7a"
    std::optional<QString> homepage;
    std::optional<QString> maintainer;
    std::optional<QString> license;
    std::optional<QString> productCode;
    QDate releaseDate = QDate::currentDate();
};

// The four files of a complete edition folder, in memory; the key is wiped with them.
struct NewEditionFiles {
    QByteArray edition;
    QByteArray key;
    QByteArray glossary;
    QByteArray packaging;
    int pairCount = 0;
    QStringList notices; // what the termbase's import left out or merged

    NewEditionFiles() = default;
    NewEditionFiles(const NewEditionFiles&) = delete;
    NewEditionFiles& operator=(const NewEditionFiles&) = delete;
    NewEditionFiles(NewEditionFiles&&) = default;
    ~NewEditionFiles();
};

// Makes an edition from a termbase: its glossary, the interface texts of both languages from
// the tool's text sets with their widths measured in the window's font, a new key from the
// system's secure random source, the pair counts in the about texts, and the packaging
// settings. Throws EditionSourceError naming the termbase's line, or the option at fault.
NewEditionFiles makeNewEdition(const NewEditionRequest& request, const WindowFontMeasure& font);

// A text as a package or file name: letters without their accents, in lower case, other
// characters as single hyphens ("Glossar der Elektrotechnik" -> "glossar-der-elektrotechnik").
QString nameSlugOf(const QString& text);

// A title without the bracketed language pair it ends with ("Glossary (De-En)" -> "Glossary").
QString titleWithoutLanguagePair(const QString& title);

} // namespace glossary::tool
