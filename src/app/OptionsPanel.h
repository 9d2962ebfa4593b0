#pragma once

#include "app/WindowTexts.h"
#include "edition/EditionConstants.h"
#include "edition/InterfaceStrings.h"
#include "search/SearchController.h"
#include "search/SearchOptions.h"

#include <QFrame>

class QCheckBox;
class QGroupBox;
class QRadioButton;

namespace glossary {

// The options panel: the search options (whole words, case, accents), where to search
// (language 1, language 2, notes) and the interface (its language, staying on top).
class OptionsPanel : public QFrame {
    Q_OBJECT

public:
    explicit OptionsPanel(QWidget* clientArea);

    // The height the compact arrangement saves in one-language editions without the
    // search-in group.
    static constexpr int CompactSaving = 21;

    // The steps that fit the panel to the edition, in the window's order of fitting.
    // The groups side by side in two columns instead of three.
    void arrangeCompact(const EditionConstants& constants);
    void offerIgnoreAccents();
    void offerSearchInNotes();
    // One-language editions: no language to search in or to show the interface in.
    void hideLanguageChoices();
    // Editions whose two interfaces share a language offer no interface choice.
    void hideInterfaceChoice(bool compact);
    void setIgnoreAccents(bool ignore);
    void setSearchInNotes(bool search);
    // The width of one group: the compact arrangement saves one.
    int groupWidth() const;
    // The options the boxes show, with Order as given (the search row holds it).
    SearchOptions options(DisplayOrder order) const;
    LanguageBoxes languageBoxes() const;
    void setLanguageBoxes(LanguageBoxes boxes);
    bool interfaceAChosen() const;
    bool onTop() const;
    // The language boxes change places, and their turns in the tab order, with every interface
    // switch.
    void swapLanguageBoxes();
    void applyTexts(const WindowTexts& texts);
    QList<QWidget*> tabChain() const;

signals:
    void wholeWordsOnlyToggled();
    void caseSensitiveToggled();
    void ignoreAccentsToggled();
    void searchInLang1Toggled();
    void searchInLang2Toggled();
    void lang1Chosen();
    void lang2Chosen();
    void onTopToggled();

private:
    void describe(const InterfaceStrings& strings, const QString& notesText, const QString& title);

    QGroupBox* m_searchOptions = nullptr;
    QCheckBox* m_wholeWordsOnly = nullptr;
    QCheckBox* m_caseSensitive = nullptr;
    QCheckBox* m_ignoreAccents = nullptr;
    QGroupBox* m_searchIn = nullptr;
    QCheckBox* m_searchInLang1 = nullptr;
    QCheckBox* m_searchInLang2 = nullptr;
    QCheckBox* m_searchInNotes = nullptr;
    QGroupBox* m_interface = nullptr;
    QRadioButton* m_intLang1 = nullptr;
    QRadioButton* m_intLang2 = nullptr;
    QCheckBox* m_onTop = nullptr;
};

} // namespace glossary
