#pragma once

#include "edition/Edition.h"

#include <QString>
#include <optional>

namespace glossary::tool {

// How an edition is packaged and installed: packaging.json of an edition folder. None of it
// is compiled into the program; the build reads the same file for the packages, and the tool
// checks it so that a package never carries a name or text the tool would refuse. The
// version is not here: it is the edition's VersionNumber and VersionLetter.
struct PackagingSettings {
    QString packageName;
    QString programName;
    QString appId;
    QString nameLang1;
    QString nameLang2;
    QString summaryLang1;
    QString summaryLang2;
    QString descriptionLang1;
    QString descriptionLang2;
    QString keywordsLang1;
    QString keywordsLang2;
    QString publisher;
    QString maintainer;
    QString homepage;
    QString license;
    QString releaseDate;
    QString screenshot;
};

// The settings of an edition folder: edition.json's constants and interface tables with the
// key settings of key.json, and packaging.json when the folder has one.
struct EditionSettings {
    EditionConstants constants;
    EditionKeySettings key;
    InterfaceStrings interfaceA;
    InterfaceStrings interfaceB;
    std::optional<PackagingSettings> packaging;

    bool hasKey() const { return !key.EditionKeyHex.isEmpty(); }
};

} // namespace glossary::tool
