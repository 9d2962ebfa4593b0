/*
 * Ties the name of each setting to the member that holds it, so that reading and writing a record
 * is a loop over a table instead of code for every field. The settings reader uses the tables to
 * find unknown and missing names and lets the type of the member pointer choose the check for a
 * value. The code generator walks the constants and interface tables to write one initialiser per
 * row. A new field therefore needs a row here: without one the reader refuses its name as unknown
 * and the generated code leaves the member out.
 */
#include "EditionFields.h"

#include <array>
#include <variant>

namespace glossary::tool {

namespace {

// The rows must stand in the declaration order of EditionConstants, because the generator turns
// them into designated initialisers in this order. The name must also be spelt exactly like the
// member, since it is written after the dot in the generated code as well as looked up in
// edition.json. The array takes its size from the rows, so adding one needs no count to be
// changed.
const std::array ConstantFields = {
    ConstantField{"Lang2NameIntA", &EditionConstants::Lang2NameIntA},
    ConstantField{"Lang2NameWidthIntA", &EditionConstants::Lang2NameWidthIntA},
    ConstantField{"Lang1NameIntB", &EditionConstants::Lang1NameIntB},
    ConstantField{"Lang1NameWidthIntB", &EditionConstants::Lang1NameWidthIntB},
    ConstantField{"ProductCode", &EditionConstants::ProductCode},
    ConstantField{"VersionLetter", &EditionConstants::VersionLetter},
    ConstantField{"EditionKindIntA", &EditionConstants::EditionKindIntA},
    ConstantField{"EditionKindIntB", &EditionConstants::EditionKindIntB},
    ConstantField{"AppTitleIntA", &EditionConstants::AppTitleIntA},
    ConstantField{"AppTitleIntB", &EditionConstants::AppTitleIntB},
    ConstantField{"AboutDescIntA", &EditionConstants::AboutDescIntA},
    ConstantField{"AboutDescIntB", &EditionConstants::AboutDescIntB},
    ConstantField{"LanguageCount", &EditionConstants::LanguageCount},
    ConstantField{"Lang1Tag", &EditionConstants::Lang1Tag},
    ConstantField{"Lang2Tag", &EditionConstants::Lang2Tag},
    ConstantField{"HasNotes", &EditionConstants::HasNotes},
    ConstantField{"EmptySearchMode", &EditionConstants::EmptySearchMode},
    ConstantField{"OfferIgnoreAccents", &EditionConstants::OfferIgnoreAccents},
    ConstantField{"NotesCaptionVariant", &EditionConstants::NotesCaptionVariant},
    ConstantField{"NotesSearchable", &EditionConstants::NotesSearchable},
    ConstantField{"ShowSearchInGroup", &EditionConstants::ShowSearchInGroup},
    ConstantField{"CopyrightLine", &EditionConstants::CopyrightLine},
    ConstantField{"CompactLayout", &EditionConstants::CompactLayout},
    ConstantField{"MaxResults", &EditionConstants::MaxResults},
    ConstantField{"ShowSearchProgress", &EditionConstants::ShowSearchProgress},
    ConstantField{"SearchTextMaxLength", &EditionConstants::SearchTextMaxLength},
    ConstantField{"NotesEditWidth", &EditionConstants::NotesEditWidth},
    ConstantField{"NotesPaneWidth", &EditionConstants::NotesPaneWidth},
    ConstantField{"VersionNumber", &EditionConstants::VersionNumber},
    ConstantField{"AppIDSeparator", &EditionConstants::AppIDSeparator},
    ConstantField{"GroupCaptionPadding", &EditionConstants::GroupCaptionPadding},
    ConstantField{"MinSearchLength", &EditionConstants::MinSearchLength},
    ConstantField{"ListAllMarker", &EditionConstants::ListAllMarker},
    ConstantField{"AppStartTitle", &EditionConstants::AppStartTitle},
    ConstantField{"WebAddress", &EditionConstants::WebAddress},
};

// A row holds a pointer to a member and no object, so this one table serves both interfaceA and
// interfaceB: the reader and the generator each go through it twice with a different record. Order
// and spelling are bound to InterfaceStrings in the same way as the constants are to their record.
const std::array InterfaceFields = {
    InterfaceField{"OwnLanguageName", &InterfaceStrings::OwnLanguageName},
    InterfaceField{"OwnLanguageNameWidth", &InterfaceStrings::OwnLanguageNameWidth},
    InterfaceField{"SearchButtonWidth", &InterfaceStrings::SearchButtonWidth},
    InterfaceField{"SearchButtonText", &InterfaceStrings::SearchButtonText},
    InterfaceField{"SearchInText", &InterfaceStrings::SearchInText},
    InterfaceField{"SearchOptionsText", &InterfaceStrings::SearchOptionsText},
    InterfaceField{"NotesInfoText", &InterfaceStrings::NotesInfoText},
    InterfaceField{"NotesDefsText", &InterfaceStrings::NotesDefsText},
    InterfaceField{"WholeWordsText", &InterfaceStrings::WholeWordsText},
    InterfaceField{"CaseSensitiveText", &InterfaceStrings::CaseSensitiveText},
    InterfaceField{"IgnoreAccentsText", &InterfaceStrings::IgnoreAccentsText},
    InterfaceField{"CopyText", &InterfaceStrings::CopyText},
    InterfaceField{"MinLengthPrefixText", &InterfaceStrings::MinLengthPrefixText},
    InterfaceField{"MinLengthSuffixText", &InterfaceStrings::MinLengthSuffixText},
    InterfaceField{"MatchesText", &InterfaceStrings::MatchesText},
    InterfaceField{"MatchText", &InterfaceStrings::MatchText},
    InterfaceField{"InterfaceText", &InterfaceStrings::InterfaceText},
    InterfaceField{"TooManyPrefixText", &InterfaceStrings::TooManyPrefixText},
    InterfaceField{"TooManySuffixText", &InterfaceStrings::TooManySuffixText},
    InterfaceField{"NoMatchesText", &InterfaceStrings::NoMatchesText},
    InterfaceField{"OnTopText", &InterfaceStrings::OnTopText},
    InterfaceField{"SelectAllText", &InterfaceStrings::SelectAllText},
    InterfaceField{"AboutText", &InterfaceStrings::AboutText},
    InterfaceField{"CloseText", &InterfaceStrings::CloseText},
    InterfaceField{"SystemMenuText", &InterfaceStrings::SystemMenuText},
    InterfaceField{"RollUpText", &InterfaceStrings::RollUpText},
    InterfaceField{"MinimiseText", &InterfaceStrings::MinimiseText},
    InterfaceField{"AboutDevByText", &InterfaceStrings::AboutDevByText},
    InterfaceField{"VersionPrefixText", &InterfaceStrings::VersionPrefixText},
    InterfaceField{"DisplayOrderSeparator", &InterfaceStrings::DisplayOrderSeparator},
    InterfaceField{"WarrantyText1", &InterfaceStrings::WarrantyText1},
    InterfaceField{"WarrantyText2", &InterfaceStrings::WarrantyText2},
};

// The names here differ from the members in their first letter (PackageName, packageName), which
// is possible because these settings are only read and checked, and not written as initialisers.
// The members are all QString, and packagingValue depends on that: its std::get would throw for
// another type. Names must also agree with those in PackagingRules, where a rule finds its value
// by name.
const std::array PackagingFields = {
    PackagingField{"PackageName", &PackagingSettings::packageName},
    PackagingField{"ProgramName", &PackagingSettings::programName},
    PackagingField{"AppId", &PackagingSettings::appId},
    PackagingField{"NameLang1", &PackagingSettings::nameLang1},
    PackagingField{"NameLang2", &PackagingSettings::nameLang2},
    PackagingField{"SummaryLang1", &PackagingSettings::summaryLang1},
    PackagingField{"SummaryLang2", &PackagingSettings::summaryLang2},
    PackagingField{"DescriptionLang1", &PackagingSettings::descriptionLang1},
    PackagingField{"DescriptionLang2", &PackagingSettings::descriptionLang2},
    PackagingField{"KeywordsLang1", &PackagingSettings::keywordsLang1},
    PackagingField{"KeywordsLang2", &PackagingSettings::keywordsLang2},
    PackagingField{"Publisher", &PackagingSettings::publisher},
    PackagingField{"Maintainer", &PackagingSettings::maintainer},
    PackagingField{"Homepage", &PackagingSettings::homepage},
    PackagingField{"License", &PackagingSettings::license},
    PackagingField{"ReleaseDate", &PackagingSettings::releaseDate},
    PackagingField{"Screenshot", &PackagingSettings::screenshot},
};

} // namespace

// The span looks at the static table itself and copies nothing, so it stays valid as long as the
// program runs.
std::span<const ConstantField> editionConstantFields() {
    return ConstantFields;
}

// Callers pair this one table with whichever of the two interface records they are filling or
// writing.
std::span<const InterfaceField> interfaceStringFields() {
    return InterfaceFields;
}

// Used both to fill PackagingSettings from packaging.json and to find the value that a packaging
// rule applies to.
std::span<const PackagingField> packagingSettingFields() {
    return PackagingFields;
}

} // namespace glossary::tool
