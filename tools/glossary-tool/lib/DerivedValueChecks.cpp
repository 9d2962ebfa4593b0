/*
 * Compares settings that repeat or depend on other content with that content: the pair count in
 * the about texts, the language names, the pixel widths and the packaging names. Each check either
 * returns silently or throws an EditionSourceError through SettingsFiles, so a run reports the
 * first disagreement it meets and stops there. The checks only read the source. The text widths
 * are compared only when a font measure is given, and the packaging only when the edition has
 * packaging settings.
 */
#include "DerivedValueChecks.h"

#include "EditionSettingsReader.h"
#include "EditionSourceError.h"
#include "TextSets.h"

#include <QDir>
#include <QRegularExpression>

namespace glossary::tool {

namespace {

// Turns a failed check into an EditionSourceError that points at the setting to correct. It keeps
// the paths of both settings files, so that the checks need to know only the section and name of a
// setting.
class SettingsFiles {
public:
    explicit SettingsFiles(const QString& editionDir)
        : m_edition(QDir(editionDir).filePath(QStringLiteral("edition.json"))),
          m_packaging(QDir(editionDir).filePath(QStringLiteral("packaging.json"))) {}

    [[noreturn]] void failEdition(const char* section, const char* name,
                                  const QString& problem) const {
        fail(m_edition, QLatin1String(section), QLatin1String(name), problem);
    }

    [[noreturn]] void failPackaging(const char* name, const QString& problem) const {
        // Packaging settings are looked up with an empty section, unlike those of the edition
        // file.
        fail(m_packaging, QString(), QLatin1String(name), problem);
    }

private:
    [[noreturn]] static void fail(const QString& path, const QString& section, const QString& name,
                                  const QString& problem) {
        // The line of the setting is looked up only here, once a check has failed, so passing
        // checks do not pay for it.
        throw EditionSourceError(path, settingLineOf(path, section, name), problem);
    }

    QString m_edition;
    QString m_packaging;
};

// --- Pair counts ------------------------------------------------------------------------

// Every number an about text states is the number of pairs: the text is written once, and a
// glossary that grows or shrinks afterwards would otherwise describe itself wrongly.
void checkPairCounts(const SettingsFiles& files, const EditionConstants& constants,
                     std::size_t pairCount) {
    // A separator belongs to the number only when exactly three digits follow it as a group:
    // "12,500" is one number, while "1.25" is read as 1 and 25, and each must then equal the pair
    // count. The separators include the no-break space and the narrow no-break space, but not an
    // ordinary space.
    static const QRegularExpression Number(QStringLiteral("[0-9]+(?:[,.\u00A0\u202F'][0-9]{3})*"));
    for (const auto& [name, text] : {std::pair{"AboutDescIntA", &constants.AboutDescIntA},
                                     std::pair{"AboutDescIntB", &constants.AboutDescIntB}}) {
        // A text that states no number yields no match and passes.
        for (const QRegularExpressionMatch& match : Number.globalMatch(*text)) {
            // Dropping the separators lets "12,500" and "12.500" both compare equal to a count of
            // 12500.
            const QString digits =
                match.captured().remove(QRegularExpression(QStringLiteral("[^0-9]")));
            if (digits != QString::number(pairCount)) {
                files.failEdition("constants", name,
                                  QStringLiteral("%1 states the number %2, but the glossary holds "
                                                 "%3 pairs")
                                      .arg(QLatin1String(name), match.captured())
                                      .arg(pairCount));
            }
        }
    }
}

// --- Languages --------------------------------------------------------------------------

// The language a name names in any of the tool's text sets ("Inglese", "English": en), or
// nothing for a name the sets do not hold.
QString languageNamed(const QString& name) {
    // Built once, on the first call, from every text set that loads; a set that does not load is
    // left out and its problem is not reported. The keys are lower case, matching the lookup
    // below, and if two entries share a name, the later one replaces the earlier.
    static const QHash<QString, QString> Languages = [] {
        QHash<QString, QString> byName;
        QString problem;
        for (const QString& language : textSetLanguages()) {
            if (const std::optional<TextSet> set = textSetFor(language, problem)) {
                for (auto entry = set->languageNames.begin(); entry != set->languageNames.end();
                     ++entry) {
                    byName.insert(entry.value().toLower(), entry.key());
                }
            }
        }
        return byName;
    }();
    // An unknown name gives an empty string, which the caller must tell apart from a language.
    return Languages.value(name.trimmed().toLower());
}

// Interface A speaks language 1 and names language 2, interface B the other way round; a
// name that says otherwise means the tags or the interfaces were swapped.
void checkLanguagesNotSwapped(const SettingsFiles& files, const EditionSettings& settings) {
    const EditionConstants& constants = settings.constants;
    // The text and tag members are references into the settings, so the table is valid only while
    // those live, which holds for this call.
    struct NameOf {
        const char* section;
        const char* name;
        const QString& text;
        const char* tagName;
        const QString& tag;
    };
    const NameOf names[] = {
        {"interfaceA", "OwnLanguageName", settings.interfaceA.OwnLanguageName, "Lang1Tag",
         constants.Lang1Tag},
        {"interfaceB", "OwnLanguageName", settings.interfaceB.OwnLanguageName, "Lang2Tag",
         constants.Lang2Tag},
        {"constants", "Lang2NameIntA", constants.Lang2NameIntA, "Lang2Tag", constants.Lang2Tag},
        {"constants", "Lang1NameIntB", constants.Lang1NameIntB, "Lang1Tag", constants.Lang1Tag},
    };
    for (const NameOf& named : names) {
        const QString language = languageNamed(named.text);
        // A name the text sets do not know proves nothing and passes. With a first tag whose
        // primary language is it, an interface A that calls its own language "Inglese" resolves to
        // en and fails.
        if (!language.isEmpty() && language != primaryLanguageOf(named.tag)) {
            files.failEdition(named.section, named.name,
                              QStringLiteral("%1 \"%2\" names another language than %3 \"%4\" "
                                             "(interface A speaks language 1, interface B "
                                             "language 2): are the languages swapped?")
                                  .arg(QLatin1String(named.name), named.text,
                                       QLatin1String(named.tagName), named.tag));
        }
    }
}

// --- Widths -----------------------------------------------------------------------------

void checkNotesWidths(const SettingsFiles& files, const EditionConstants& constants) {
    for (const auto& [name, width] : {std::pair{"NotesEditWidth", constants.NotesEditWidth},
                                      std::pair{"NotesPaneWidth", constants.NotesPaneWidth}}) {
        // Both limits are themselves allowed widths.
        if (width < NotesWidthLeast || width > NotesWidthMost) {
            files.failEdition("constants", name,
                              QStringLiteral("%1 is %2 pixels; the notes pane has room for %3 "
                                             "to %4")
                                  .arg(QLatin1String(name))
                                  .arg(width)
                                  .arg(NotesWidthLeast)
                                  .arg(NotesWidthMost));
        }
    }
    // Checked after the loop, so both widths are already known to be within the limits. Equal
    // widths pass.
    if (constants.NotesEditWidth > constants.NotesPaneWidth) {
        files.failEdition("constants", "NotesEditWidth",
                          QStringLiteral("NotesEditWidth (%1) is wider than NotesPaneWidth (%2): "
                                         "the notes would widen when their scroll bar shows")
                              .arg(constants.NotesEditWidth)
                              .arg(constants.NotesPaneWidth));
    }
}

// One stored width beside the text it is meant for: needed is what the font measure asks for, and
// slack is how far the stored width may exceed it. The text is a reference into the settings and
// must not outlive them.
struct MeasuredWidth {
    const char* section;
    const char* name;
    int width;
    const QString& text;
    int needed;
    int slack;
};

void checkMeasuredWidth(const SettingsFiles& files, const MeasuredWidth& measured) {
    // Both ends are inclusive: with 80 needed and a slack of 4, the widths 80 to 84 pass, while 79
    // and 85 fail. The upper bound catches a width left over from a longer text.
    if (measured.width < measured.needed || measured.width > measured.needed + measured.slack) {
        files.failEdition(
            measured.section, measured.name,
            QStringLiteral("%1 is %2, but \"%3\" needs %4 pixels in the window's font; it must "
                           "be %4 to %5")
                .arg(QLatin1String(measured.name))
                .arg(measured.width)
                .arg(measured.text)
                .arg(measured.needed)
                .arg(measured.needed + measured.slack));
    }
}

void checkTextWidths(const SettingsFiles& files, const EditionSettings& settings,
                     const WindowFontMeasure& font) {
    const EditionConstants& constants = settings.constants;
    const InterfaceStrings& a = settings.interfaceA;
    const InterfaceStrings& b = settings.interfaceB;
    // Each row must pair a width with the very text it belongs to, and with the measure and slack
    // for its kind, as language names and search buttons are measured differently. All the needed
    // widths are computed here, before the first comparison.
    const MeasuredWidth widths[] = {
        {"constants", "Lang2NameWidthIntA", constants.Lang2NameWidthIntA, constants.Lang2NameIntA,
         font.languageNameWidth(constants.Lang2NameIntA), LanguageNameWidthSlack},
        {"constants", "Lang1NameWidthIntB", constants.Lang1NameWidthIntB, constants.Lang1NameIntB,
         font.languageNameWidth(constants.Lang1NameIntB), LanguageNameWidthSlack},
        {"interfaceA", "OwnLanguageNameWidth", a.OwnLanguageNameWidth, a.OwnLanguageName,
         font.languageNameWidth(a.OwnLanguageName), LanguageNameWidthSlack},
        {"interfaceA", "SearchButtonWidth", a.SearchButtonWidth, a.SearchButtonText,
         font.searchButtonWidth(a.SearchButtonText), SearchButtonWidthSlack},
        {"interfaceB", "OwnLanguageNameWidth", b.OwnLanguageNameWidth, b.OwnLanguageName,
         font.languageNameWidth(b.OwnLanguageName), LanguageNameWidthSlack},
        {"interfaceB", "SearchButtonWidth", b.SearchButtonWidth, b.SearchButtonText,
         font.searchButtonWidth(b.SearchButtonText), SearchButtonWidthSlack},
    };
    for (const MeasuredWidth& measured : widths) {
        checkMeasuredWidth(files, measured);
    }
    // The titles have no stored width to compare, so their measured width is held against the
    // fixed room in the about panel. A title that fills the room exactly passes.
    for (const auto& [name, title] : {std::pair{"AppTitleIntA", &constants.AppTitleIntA},
                                      std::pair{"AppTitleIntB", &constants.AppTitleIntB}}) {
        const int width = font.aboutTitleWidth(*title);
        if (width > AboutTitleRoom) {
            files.failEdition("constants", name,
                              QStringLiteral("%1 is %2 pixels wide in the about panel, which has "
                                             "room for %3; the title would be cut off")
                                  .arg(QLatin1String(name))
                                  .arg(width)
                                  .arg(AboutTitleRoom));
        }
    }
}

// --- Packaging --------------------------------------------------------------------------

// The two languages a name ends with ("electrical-glossary-it-en", "GlossaryItEn"), when both
// are languages the tool has texts for; otherwise nothing.
std::optional<std::pair<QString, QString>> languagePairIn(const QString& name) {
    // Both patterns are anchored to the end of the name, so a pair of codes in the middle does not
    // count. The hyphenated form is tried first, and the camel-case form only if that fails.
    static const QRegularExpression Hyphenated(QStringLiteral("-([a-z]{2})-([a-z]{2})$"));
    static const QRegularExpression CamelCase(QStringLiteral("([A-Z][a-z])([A-Z][a-z])$"));
    QRegularExpressionMatch match = Hyphenated.match(name);
    if (!match.hasMatch()) {
        match = CamelCase.match(name);
    }
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    // Lower case brings "ItEn" to the same it and en that the hyphenated form gives, ready to
    // compare with the known languages.
    const QString first = match.captured(1).toLower();
    const QString second = match.captured(2).toLower();
    const QStringList known = textSetLanguages();
    // The shape alone is not enough: a name ending in "-how-to-do" would yield to and do, so both
    // parts must be languages with a text set before the ending is taken as a language pair.
    if (!known.contains(first) || !known.contains(second)) {
        return std::nullopt;
    }
    return std::pair{first, second};
}

// Requires settings.packaging to be set, as it is dereferenced at once; checkDerivedValues tests
// that before the call.
void checkPackagingAgrees(const SettingsFiles& files, const EditionSettings& settings) {
    const PackagingSettings& packaging = *settings.packaging;
    const EditionConstants& constants = settings.constants;
    for (const auto& [name, packaged, titleName, title] :
         {std::tuple{"NameLang1", &packaging.nameLang1, "AppTitleIntA", &constants.AppTitleIntA},
          std::tuple{"NameLang2", &packaging.nameLang2, "AppTitleIntB", &constants.AppTitleIntB}}) {
        // The comparison is exact, so a difference in case or spacing alone also fails.
        if (*packaged != *title) {
            files.failPackaging(name,
                                QStringLiteral("%1 must be the edition's %2 \"%3\"")
                                    .arg(QLatin1String(name), QLatin1String(titleName), *title));
        }
    }
    // Kept in the order language 1, language 2, and compared as a whole: in an it and en edition,
    // a name ending in "-en-it" fails although it holds the same two languages.
    const std::pair edition{primaryLanguageOf(constants.Lang1Tag),
                            primaryLanguageOf(constants.Lang2Tag)};
    for (const auto& [name, value] :
         {std::pair{"PackageName", &packaging.packageName},
          std::pair{"ProgramName", &packaging.programName}, std::pair{"AppId", &packaging.appId}}) {
        const std::optional<std::pair<QString, QString>> named = languagePairIn(*value);
        // A name without a recognizable language pair passes, since it makes no claim that could
        // be wrong.
        if (named && *named != edition) {
            files.failPackaging(name, QStringLiteral("%1 names the languages %2 and %3, but the "
                                                     "edition's are %4 and %5")
                                          .arg(QLatin1String(name), named->first, named->second,
                                               edition.first, edition.second));
        }
    }
}

} // namespace

// Runs the checks in a fixed order, and the first that throws hides the later ones. Passing null
// for the font skips the text widths but not the limits on the notes widths, which need no
// measuring.
void checkDerivedValues(const QString& editionDir, const EditionSource& source,
                        const WindowFontMeasure* font) {
    const SettingsFiles files(editionDir);
    const EditionSettings& settings = source.settings;
    // Either list would give the count, as each holds one entry per pair.
    checkPairCounts(files, settings.constants, source.glossary.lang1Entries.size());
    checkLanguagesNotSwapped(files, settings);
    checkNotesWidths(files, settings.constants);
    if (font != nullptr) {
        checkTextWidths(files, settings, *font);
    }
    if (settings.packaging) {
        checkPackagingAgrees(files, settings);
    }
}

} // namespace glossary::tool
