#include "app/OptionsPanel.h"

#include "app/FormControls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

namespace glossary {

namespace {

void SetTop(QWidget* control, int top) {
    control->move(control->x(), top);
}

void SetHeight(QWidget* control, int height) {
    control->resize(control->width(), height);
}

// Check boxes report every change of state, also one the program makes; radio buttons only
// becoming checked.
void WhenToggled(QCheckBox* box, OptionsPanel* panel, void (OptionsPanel::*toggled)()) {
    QObject::connect(box, &QCheckBox::toggled, panel, toggled);
}

void WhenChecked(QRadioButton* button, OptionsPanel* panel, void (OptionsPanel::*chosen)()) {
    QObject::connect(button, &QRadioButton::toggled, panel, [panel, chosen](bool checked) {
        if (checked) {
            emit(panel->*chosen)();
        }
    });
}

QString CaptionOf(const QAbstractButton* button) {
    return button->text();
}

} // namespace

OptionsPanel::OptionsPanel(QWidget* clientArea) : QFrame(clientArea) {
    MakePanel(*this, "pOptions", {8, 266, 500, 112}, "framed");
    m_searchOptions = Place<QGroupBox>(this, "gbSearchOptions", {13, 10, 152, 91});
    m_wholeWordsOnly = Place<QCheckBox>(m_searchOptions, "chkWholeWordsOnly", {1, 20, 148, 25});
    m_caseSensitive = Place<QCheckBox>(m_searchOptions, "chkCaseSensitive", {1, 41, 148, 25});
    m_ignoreAccents = Place<QCheckBox>(m_searchOptions, "chkIgnoreAccents", {1, 62, 148, 25});
    m_ignoreAccents->hide();

    m_searchIn = Place<QGroupBox>(this, "gbSearchIn", {175, 10, 152, 91});
    m_searchInLang1 = Place<QCheckBox>(m_searchIn, "chkSearchInLang1", {1, 20, 148, 25});
    m_searchInLang1->setChecked(true);
    m_searchInLang2 = Place<QCheckBox>(m_searchIn, "chkSearchInLang2", {1, 41, 148, 25});
    m_searchInLang2->setChecked(true);
    m_searchInNotes = Place<QCheckBox>(m_searchIn, "chkSearchInNotes", {1, 62, 148, 25});
    m_searchInNotes->hide();

    m_interface = Place<QGroupBox>(this, "gbInterface", {336, 10, 152, 91});
    m_intLang1 = Place<QRadioButton>(m_interface, "rbIntLang1", {1, 20, 148, 25});
    m_intLang1->setChecked(true);
    m_intLang2 = Place<QRadioButton>(m_interface, "rbIntLang2", {1, 41, 148, 25});
    m_onTop = Place<QCheckBox>(m_interface, "chkOnTop", {1, 62, 148, 25});
    WhenToggled(m_onTop, this, &OptionsPanel::onTopToggled);
    WhenToggled(m_wholeWordsOnly, this, &OptionsPanel::wholeWordsOnlyToggled);
    WhenToggled(m_caseSensitive, this, &OptionsPanel::caseSensitiveToggled);
    WhenToggled(m_ignoreAccents, this, &OptionsPanel::ignoreAccentsToggled);
    WhenToggled(m_searchInLang1, this, &OptionsPanel::searchInLang1Toggled);
    WhenToggled(m_searchInLang2, this, &OptionsPanel::searchInLang2Toggled);
    WhenChecked(m_intLang1, this, &OptionsPanel::intLang1Chosen);
    WhenChecked(m_intLang2, this, &OptionsPanel::intLang2Chosen);
    connect(m_intLang1, &QRadioButton::toggled, this, [this](bool checked) {
        KeepFirstInTabOrder(checked ? m_intLang1 : m_intLang2, checked ? m_intLang2 : m_intLang1);
    });
}

void OptionsPanel::arrangeCompact(const EditionConstants& constants) {
    m_interface->move(m_searchIn->x(), m_interface->y());
    if (constants.ShowSearchInGroup == 1) {
        SetHeight(m_searchIn, 43);
        SetHeight(m_interface, 43);
        SetTop(m_interface, m_searchIn->y() + 48);
        SetTop(m_searchInNotes, 17);
        SetTop(m_onTop, 17);
        return;
    }
    m_searchIn->hide();
    if (constants.LanguageCount == 1) {
        SetTop(m_onTop, 17);
        SetHeight(m_interface, 70);
        SetHeight(m_searchOptions, 70);
    }
}

void OptionsPanel::offerIgnoreAccents() {
    m_ignoreAccents->show();
}

void OptionsPanel::offerSearchInNotes() {
    m_searchInNotes->show();
}

void OptionsPanel::hideLanguageChoices() {
    for (QWidget* control : std::initializer_list<QWidget*>{m_searchInLang1, m_searchInLang2,
                                                            m_intLang1, m_intLang2}) {
        control->hide();
    }
}

void OptionsPanel::hideInterfaceChoice(bool compact) {
    if (!compact) {
        SetTop(m_onTop, m_intLang1->y());
    }
    m_intLang1->hide();
    m_intLang2->hide();
}

void OptionsPanel::setIgnoreAccents(bool ignore) {
    m_ignoreAccents->setChecked(ignore);
}

void OptionsPanel::setSearchInNotes(bool search) {
    m_searchInNotes->setChecked(search);
}

int OptionsPanel::groupWidth() const {
    return m_searchOptions->width();
}

SearchOptions OptionsPanel::options(DisplayOrder order) const {
    SearchOptions options;
    options.WholeWordsOnly = m_wholeWordsOnly->isChecked();
    options.CaseSensitive = m_caseSensitive->isChecked();
    options.IgnoreAccents = m_ignoreAccents->isChecked();
    options.SearchInLang1 = m_searchInLang1->isChecked();
    options.SearchInLang2 = m_searchInLang2->isChecked();
    options.SearchInNotes = m_searchInNotes->isChecked();
    options.Order = order;
    return options;
}

LanguageBoxes OptionsPanel::languageBoxes() const {
    return {m_searchInLang1->isChecked(), m_searchInLang2->isChecked()};
}

void OptionsPanel::setLanguageBoxes(LanguageBoxes boxes) {
    m_searchInLang1->setChecked(boxes.SearchInLang1);
    m_searchInLang2->setChecked(boxes.SearchInLang2);
}

bool OptionsPanel::interfaceAChosen() const {
    return m_intLang1->isChecked();
}

bool OptionsPanel::onTop() const {
    return m_onTop->isChecked();
}

void OptionsPanel::swapLanguageBoxes() {
    const int lang1Top = m_searchInLang1->y();
    SetTop(m_searchInLang1, m_searchInLang2->y());
    SetTop(m_searchInLang2, lang1Top);
    // Tab visits them as they stand, the upper first.
    const bool lang1Upper = m_searchInLang1->y() < m_searchInLang2->y();
    QWidget::setTabOrder(lang1Upper ? m_searchInLang1 : m_searchInLang2,
                         lang1Upper ? m_searchInLang2 : m_searchInLang1);
}

void OptionsPanel::applyTexts(const WindowTexts& texts) {
    const InterfaceStrings& strings = texts.strings;
    const EditionConstants& constants = texts.constants;
    const LanguageNames& names = texts.names;
    m_searchInLang1->setText(names.lang1);
    m_searchInLang2->setText(names.lang2);
    m_intLang1->setText(names.lang1);
    m_intLang2->setText(names.lang2);
    m_searchIn->setTitle(strings.SearchInText + constants.GroupCaptionPadding);
    m_searchOptions->setTitle(strings.SearchOptionsText + constants.GroupCaptionPadding);
    m_onTop->setText(strings.OnTopText);
    if (constants.NotesSearchable == 1) {
        m_searchInNotes->setText(texts.notesText);
    }
    m_wholeWordsOnly->setText(strings.WholeWordsText);
    m_caseSensitive->setText(strings.CaseSensitiveText);
    m_ignoreAccents->setText(strings.IgnoreAccentsText);
    m_interface->setTitle(strings.InterfaceText + constants.GroupCaptionPadding);
    describe(strings, texts.notesText, texts.title);
}

void OptionsPanel::describe(const InterfaceStrings& strings, const QString& notesText,
                            const QString& title) {
    Describe(m_searchOptions, m_searchOptions->title(), title);
    for (QCheckBox* option : {m_wholeWordsOnly, m_caseSensitive, m_ignoreAccents}) {
        Describe(option, CaptionOf(option), strings.SearchOptionsText);
    }
    Describe(m_searchIn, m_searchIn->title(), title);
    for (QCheckBox* place : {m_searchInLang1, m_searchInLang2}) {
        Describe(place, CaptionOf(place), strings.SearchInText);
    }
    Describe(m_searchInNotes, notesText, strings.SearchInText);
    Describe(m_interface, m_interface->title(), title);
    for (QRadioButton* language : {m_intLang1, m_intLang2}) {
        Describe(language, CaptionOf(language), strings.InterfaceText);
    }
    Describe(m_onTop, CaptionOf(m_onTop), strings.InterfaceText);
}

QList<QWidget*> OptionsPanel::tabChain() const {
    return {m_wholeWordsOnly, m_caseSensitive, m_ignoreAccents, m_searchInLang1, m_searchInLang2,
            m_searchInNotes,  m_intLang1,      m_intLang2,      m_onTop};
}

} // namespace glossary
