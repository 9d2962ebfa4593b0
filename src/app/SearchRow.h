#pragma once

#include "app/WindowTexts.h"
#include "search/SearchOptions.h"

#include <QFrame>
#include <QString>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace glossary {

class TextDropTarget;

// The search row's captions in one interface.
struct SearchRowTexts {
    QString buttonText;
    int buttonWidth = 0;
    LanguageNames names;
    QString separator;
    // Interface A puts language 1 first, interface B language 2.
    bool lang1First = true;
};

// The search row: the search box (which takes dropped text), the search button, the two
// display orders, and the two timers that let typing settle before the list follows it.
class SearchRow : public QFrame {
    Q_OBJECT

public:
    explicit SearchRow(QWidget* clientArea);

    QString text() const;
    void setText(const QString& text);
    void setMaxLength(int length);
    DisplayOrder displayOrder() const;

    // The captions of one interface; the box takes the width the button and the display
    // orders leave on a row listWidth wide.
    void setTexts(const SearchRowTexts& texts, int listWidth, bool oneLanguage);
    // The captions of one interface, fitted as above, and their descriptions for screen
    // readers.
    void applyTexts(const WindowTexts& texts, int listWidth);
    // The two languages in their own order, whichever order the list shows.
    QString languagesCaption() const;
    // One-language editions have no display order to choose.
    void hideDisplayOrders();
    // The box, the button and the row itself; the display orders follow the row.
    void setWorking(bool working);
    // The box takes the focus; with caretToEnd a text in it is deselected and the caret put
    // after it, ready for typing on.
    void focusBox(bool caretToEnd);
    QList<QWidget*> tabChain() const;
    // Clicks the search button, the form's default button, when it is enabled.
    void pressDefaultButton();

    void startFirstLetterTimer();
    void stopFirstLetterTimer();
    void startListViewTimer();
    void stopListViewTimer();

signals:
    void searchRequested();
    void textChanged();
    void textDropped(const QString& text);
    void displayOrder1Chosen();
    void displayOrder2Chosen();
    // An arrow key chose the other display order; its handler has run.
    void displayOrderChosenByKey();
    void firstLetterTimerTicked();
    void listViewTimerTicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void describe(const QString& searchText, const QString& minLengthMessage, const QString& title);

    QLineEdit* m_box = nullptr;
    QPushButton* m_button = nullptr;
    QRadioButton* m_order1 = nullptr;
    QRadioButton* m_order2 = nullptr;
    QTimer* m_firstLetterTimer = nullptr;
    QTimer* m_listViewTimer = nullptr;
    TextDropTarget* m_dropTarget = nullptr;
};

} // namespace glossary
