/*
 * Holds the search, language and interface choices of the window in three group boxes. The
 * controls themselves are the only store: changes go out as signals without a value, and the owner
 * then asks for the current state. The layout methods start from the designed places and shift or
 * hide controls, so arrangeCompact has to run before hideInterfaceChoice is told that the layout
 * is compact. Texts can be applied again at any time, for instance after a change of language.
 */
#include "app/OptionsPanel.h"

#include "app/FormControls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

namespace glossary {

namespace {

// Moves vertically only, so a control keeps its column.
void setTop(QWidget* control, int top) {
    control->move(control->x(), top);
}

void setHeight(QWidget* control, int height) {
    control->resize(control->width(), height);
}

// Check boxes report every change of state, also one the program makes; radio buttons only
// becoming checked.
void whenToggled(QCheckBox* box, OptionsPanel* panel, void (OptionsPanel::*toggled)()) {
    // The signals take no argument, so Qt drops the new state. A receiver reads it from the panel.
    QObject::connect(box, &QCheckBox::toggled, panel, toggled);
}

// A change of choice toggles both buttons of a pair, and the test lets only the newly checked one
// through. The panel as context object ends the connection when it is destroyed.
void whenChecked(QRadioButton* button, OptionsPanel* panel, void (OptionsPanel::*chosen)()) {
    QObject::connect(button, &QRadioButton::toggled, panel, [panel, chosen](bool checked) {
        if (checked) {
            // A signal is an ordinary member function, so it can be called through a pointer to
            // member. The word emit merely marks the call.
            emit(panel->*chosen)();
        }
    });
}

// Takes the common base class, so that it serves check boxes and radio buttons alike.
QString captionOf(const QAbstractButton* button) {
    return button->text();
}

} // namespace

OptionsPanel::OptionsPanel(QWidget* clientArea) : QFrame(clientArea) {
    makePanel(*this, "pOptions", {8, 266, 500, 112}, "framed");
    m_searchOptions = place<QGroupBox>(this, "gbSearchOptions", {13, 10, 152, 91});
    m_wholeWordsOnly = place<QCheckBox>(m_searchOptions, "chkWholeWordsOnly", {1, 20, 148, 25});
    m_caseSensitive = place<QCheckBox>(m_searchOptions, "chkCaseSensitive", {1, 41, 148, 25});
    m_ignoreAccents = place<QCheckBox>(m_searchOptions, "chkIgnoreAccents", {1, 62, 148, 25});
    m_ignoreAccents->hide();

    m_searchIn = place<QGroupBox>(this, "gbSearchIn", {175, 10, 152, 91});
    m_searchInLang1 = place<QCheckBox>(m_searchIn, "chkSearchInLang1", {1, 20, 148, 25});
    // The starting checks come before the connections below, so building the panel sends no
    // signals.
    m_searchInLang1->setChecked(true);
    m_searchInLang2 = place<QCheckBox>(m_searchIn, "chkSearchInLang2", {1, 41, 148, 25});
    m_searchInLang2->setChecked(true);
    m_searchInNotes = place<QCheckBox>(m_searchIn, "chkSearchInNotes", {1, 62, 148, 25});
    m_searchInNotes->hide();

    m_interface = place<QGroupBox>(this, "gbInterface", {336, 10, 152, 91});
    m_intLang1 = place<QRadioButton>(m_interface, "rbIntLang1", {1, 20, 148, 25});
    m_intLang1->setChecked(true);
    m_intLang2 = place<QRadioButton>(m_interface, "rbIntLang2", {1, 41, 148, 25});
    m_onTop = place<QCheckBox>(m_interface, "chkOnTop", {1, 62, 148, 25});
    whenToggled(m_onTop, this, &OptionsPanel::onTopToggled);
    whenToggled(m_wholeWordsOnly, this, &OptionsPanel::wholeWordsOnlyToggled);
    whenToggled(m_caseSensitive, this, &OptionsPanel::caseSensitiveToggled);
    whenToggled(m_ignoreAccents, this, &OptionsPanel::ignoreAccentsToggled);
    whenToggled(m_searchInLang1, this, &OptionsPanel::searchInLang1Toggled);
    whenToggled(m_searchInLang2, this, &OptionsPanel::searchInLang2Toggled);
    whenChecked(m_intLang1, this, &OptionsPanel::lang1Chosen);
    whenChecked(m_intLang2, this, &OptionsPanel::lang2Chosen);
    // Tab should meet the chosen language first. Listening to one button is enough, because the
    // pair is exclusive: choosing the second unchecks the first, which arrives here as false and
    // puts m_intLang2 in front.
    connect(m_intLang1, &QRadioButton::toggled, this, [this](bool checked) {
        keepFirstInTabOrder(checked ? m_intLang1 : m_intLang2, checked ? m_intLang2 : m_intLang1);
    });
}

// Moves the interface group into the column of the search-in group, which frees the third column.
// The caller then narrows the panel by that width.
void OptionsPanel::arrangeCompact(const EditionConstants& constants) {
    m_interface->move(m_searchIn->x(), m_interface->y());
    if (constants.ShowSearchInGroup == 1) {
        // The two groups are stacked in the height of one: 10 + 43 = 53, then a gap of 5, then 58
        // + 43 = 101, level with the bottom of the search options at 10 + 91.
        setHeight(m_searchIn, 43);
        setHeight(m_interface, 43);
        setTop(m_interface, m_searchIn->y() + 48);
        // Both boxes go up to the first row, where the language controls stand by design.
        // hideLanguageChoices takes those away in an edition with one language.
        setTop(m_searchInNotes, 17);
        setTop(m_onTop, 17);
        return;
    }
    m_searchIn->hide();
    // A height of 70 still holds the rows at 20 and 41, the lower of which ends at 41 + 25 = 66.
    if (constants.LanguageCount == 1) {
        setTop(m_onTop, 17);
        setHeight(m_interface, 70);
        setHeight(m_searchOptions, 70);
    }
}

// Changes visibility only. Whether the box is checked is up to setIgnoreAccents.
void OptionsPanel::offerIgnoreAccents() {
    m_ignoreAccents->show();
}

void OptionsPanel::offerSearchInNotes() {
    m_searchInNotes->show();
}

// Hidden boxes keep their checks, so options() goes on reporting both languages as searched unless
// something unchecks them.
void OptionsPanel::hideLanguageChoices() {
    for (QWidget* control : std::initializer_list<QWidget*>{m_searchInLang1, m_searchInLang2,
                                                            m_intLang1, m_intLang2}) {
        control->hide();
    }
}

void OptionsPanel::hideInterfaceChoice(bool compact) {
    // Moves the on-top box from 62 to 20, into the row that becomes free. In compact layout
    // arrangeCompact has already placed it.
    if (!compact) {
        setTop(m_onTop, m_intLang1->y());
    }
    m_intLang1->hide();
    m_intLang2->hide();
}

// Sends ignoreAccentsToggled if this changes the state, and nothing if it is already so.
void OptionsPanel::setIgnoreAccents(bool ignore) {
    m_ignoreAccents->setChecked(ignore);
}

void OptionsPanel::setSearchInNotes(bool search) {
    m_searchInNotes->setChecked(search);
}

// The groups are equally wide by design, so one stands for all when the layout works out the width
// of a column.
int OptionsPanel::groupWidth() const {
    return m_searchOptions->width();
}

// The display order is chosen outside this panel, so the caller passes it in. Hidden boxes are
// read like visible ones.
SearchOptions OptionsPanel::options(DisplayOrder order) const {
    SearchOptions options;
    options.wholeWordsOnly = m_wholeWordsOnly->isChecked();
    options.caseSensitive = m_caseSensitive->isChecked();
    options.ignoreAccents = m_ignoreAccents->isChecked();
    options.searchInLang1 = m_searchInLang1->isChecked();
    options.searchInLang2 = m_searchInLang2->isChecked();
    options.searchInNotes = m_searchInNotes->isChecked();
    options.order = order;
    return options;
}

LanguageBoxes OptionsPanel::languageBoxes() const {
    return {m_searchInLang1->isChecked(), m_searchInLang2->isChecked()};
}

// The boxes change one after the other, and each change sends its signal at once. Going from first
// only to second only, a listener at the first signal finds both unchecked.
void OptionsPanel::setLanguageBoxes(LanguageBoxes boxes) {
    m_searchInLang1->setChecked(boxes.searchInLang1);
    m_searchInLang2->setChecked(boxes.searchInLang2);
}

// False means the second language, as one button of the pair is checked from the start.
bool OptionsPanel::interfaceAChosen() const {
    return m_intLang1->isChecked();
}

bool OptionsPanel::onTop() const {
    return m_onTop->isChecked();
}

// Exchanges the two rows, for example 20 and 41, so a second call restores them. The first top is
// saved because the next line overwrites it.
void OptionsPanel::swapLanguageBoxes() {
    const int lang1Top = m_searchInLang1->y();
    setTop(m_searchInLang1, m_searchInLang2->y());
    setTop(m_searchInLang2, lang1Top);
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
    // Without searchable notes the box is never offered, so it needs no caption.
    if (constants.NotesSearchable == 1) {
        m_searchInNotes->setText(texts.notesText);
    }
    m_wholeWordsOnly->setText(strings.WholeWordsText);
    m_caseSensitive->setText(strings.CaseSensitiveText);
    m_ignoreAccents->setText(strings.IgnoreAccentsText);
    m_interface->setTitle(strings.InterfaceText + constants.GroupCaptionPadding);
    // Comes last, because the descriptions are read back from the titles and captions set above.
    describe(strings, texts.notesText, texts.title);
}

// Groups are described together with the window's title, and the controls inside them with the
// plain group text, free of the padding added to the visible caption.
void OptionsPanel::describe(const InterfaceStrings& strings, const QString& notesText,
                            const QString& title) {
    describeControl(m_searchOptions, m_searchOptions->title(), title);
    for (QCheckBox* option : {m_wholeWordsOnly, m_caseSensitive, m_ignoreAccents}) {
        describeControl(option, captionOf(option), strings.SearchOptionsText);
    }
    describeControl(m_searchIn, m_searchIn->title(), title);
    for (QCheckBox* place : {m_searchInLang1, m_searchInLang2}) {
        describeControl(place, captionOf(place), strings.SearchInText);
    }
    describeControl(m_searchInNotes, notesText, strings.SearchInText);
    describeControl(m_interface, m_interface->title(), title);
    for (QRadioButton* language : {m_intLang1, m_intLang2}) {
        describeControl(language, captionOf(language), strings.InterfaceText);
    }
    describeControl(m_onTop, captionOf(m_onTop), strings.InterfaceText);
}

// Lists the controls in designed order, hidden ones included, whatever swapLanguageBoxes or the
// chosen language has since made of it. Chaining them again would therefore undo those changes.
QList<QWidget*> OptionsPanel::tabChain() const {
    return {m_wholeWordsOnly, m_caseSensitive, m_ignoreAccents, m_searchInLang1, m_searchInLang2,
            m_searchInNotes,  m_intLang1,      m_intLang2,      m_onTop};
}

} // namespace glossary
