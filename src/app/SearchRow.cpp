/*
 * Builds the search row and turns what the user does in it into signals; the row does no searching
 * itself. Typing, clicks, dropped text and timer ticks leave through connections made in the
 * constructor, while Enter is caught by an event filter on the box. The two display orders exclude
 * each other, so the checked button is the row's only record of the order chosen. The timers
 * repeat once started, so whoever starts one must also stop it.
 */
#include "app/SearchRow.h"

#include "app/FormControls.h"
#include "presentation/TextDropTarget.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <functional>
#include <utility>

namespace glossary {

namespace {

QTimer* timer(QObject* parent, const char* name, int interval) {
    auto* timer = new QTimer(parent);
    timer->setObjectName(QString::fromLatin1(name));
    // In milliseconds. The timer is not single-shot: it ticks at this interval until stopped.
    timer->setInterval(interval);
    return timer;
}

void placeHorizontally(QWidget* control, int left, int width) {
    control->setGeometry(left, control->y(), width, control->height());
}

// Starting a running QTimer would begin its interval anew, so the check lets further typing leave
// the tick where it is: at 400 ms, keys at 0 and 300 give a tick at 400, not 700.
void startUnlessRunning(QTimer& timer) {
    if (!timer.isActive()) {
        timer.start();
    }
}

// A display order. From the keyboard, an arrow chooses the other order, and the focus goes
// back to the search box as after a click (the list is rebuilt, and the box has the focus);
// Qt's own arrow keys would give the focus to the other button after the rebuild, and the next
// typed character would be lost.
class DisplayOrderButton : public QRadioButton {
public:
    // The other button comes as a function because the first of the pair is made before the second
    // exists; it is asked for only when an arrow is pressed.
    DisplayOrderButton(QWidget* parent, std::function<QRadioButton*()> other,
                       std::function<void()> chosenByKey)
        : QRadioButton(parent), m_other(std::move(other)), m_chosenByKey(std::move(chosenByKey)) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
            // A hidden or already checked partner leaves nothing to choose, yet the arrow is still
            // used up here and does not reach Qt's own handling.
            if (QRadioButton* other = m_other(); other->isVisible() && !other->isChecked()) {
                other->click();
                m_chosenByKey();
            }
            event->accept();
            return;
        default:
            QRadioButton::keyPressEvent(event);
        }
    }

private:
    std::function<QRadioButton*()> m_other;
    std::function<void()> m_chosenByKey;
};

// Radio buttons report only becoming checked.
void whenChecked(QRadioButton* button, SearchRow* row, void (SearchRow::*chosen)()) {
    QObject::connect(button, &QRadioButton::toggled, row, [row, chosen](bool checked) {
        if (checked) {
            emit(row->*chosen)();
        }
    });
}

} // namespace

SearchRow::SearchRow(QWidget* clientArea) : QFrame(clientArea) {
    makePanel(*this, "pSearch", {8, 212, 500, 35}, "framed");
    m_box = place<QLineEdit>(this, "EditSearch", {3, 6, 121, 19});
    m_button = place<QPushButton>(this, "btnSearch1", {130, 2, 57, 19});
    m_button->setDefault(true);
    m_order1 = place<DisplayOrderButton>(
        this, "rbDisplayOrder1", QRect{208, 5, 113, 25}, [this] { return m_order2; },
        [this] { emit displayOrderChosenByKey(); });
    // Checked before the connections below exist, so making the row signals no choice of order.
    m_order1->setChecked(true);
    m_order2 = place<DisplayOrderButton>(
        this, "rbDisplayOrder2", QRect{347, 5, 113, 25}, [this] { return m_order1; },
        [this] { emit displayOrderChosenByKey(); });
    m_firstLetterTimer = timer(this, "timerFirstLetterSearch", 500);
    m_listViewTimer = timer(this, "timerListViewSearch", 400);
    m_dropTarget = new TextDropTarget(m_box, this);
    m_dropTarget->setObjectName(QStringLiteral("DropTextTarget1"));

    connect(m_button, &QPushButton::clicked, this, &SearchRow::searchRequested);
    m_box->installEventFilter(this);
    connect(m_box, &QLineEdit::textChanged, this, &SearchRow::textChanged);
    connect(m_dropTarget, &TextDropTarget::dropped, this,
            [this] { emit textDropped(m_dropTarget->text()); });
    // One connection serves both orders: this button toggles whichever of the pair is newly
    // chosen, and the checked one is passed first.
    connect(m_order1, &QRadioButton::toggled, this, [this](bool checked) {
        keepFirstInTabOrder(checked ? m_order1 : m_order2, checked ? m_order2 : m_order1);
    });
    whenChecked(m_order1, this, &SearchRow::displayOrder1Chosen);
    whenChecked(m_order2, this, &SearchRow::displayOrder2Chosen);
    connect(m_firstLetterTimer, &QTimer::timeout, this, &SearchRow::firstLetterTimerTicked);
    connect(m_listViewTimer, &QTimer::timeout, this, &SearchRow::listViewTimerTicked);
}

QString SearchRow::text() const {
    return m_box->text();
}

void SearchRow::setText(const QString& text) {
    m_box->setText(text);
}

void SearchRow::setMaxLength(int length) {
    m_box->setMaxLength(length);
}

DisplayOrder SearchRow::displayOrder() const {
    return m_order1->isChecked() ? DisplayOrder::Lang1First : DisplayOrder::Lang2First;
}

void SearchRow::setTexts(const SearchRowTexts& texts, int listWidth, bool oneLanguage) {
    const LanguageNames& names = texts.names;
    m_button->setText(texts.buttonText);
    m_order1->setText(names.lang1 + texts.separator + names.lang2);
    m_order2->setText(names.lang2 + texts.separator + names.lang1);
    const int buttonWidth = texts.buttonWidth;
    // Both forms leave the last control ending 4 short of listWidth. With 480, a button of 57 and
    // names of 113, two languages give a box of 480 - 226 - 57 - 34 = 163; the button then starts
    // at 169 and the orders at 230 and 353, each 123 wide, ending at 476.
    const int editWidth = oneLanguage ? listWidth - buttonWidth - 10
                                      : listWidth - names.namesWidth * 2 - buttonWidth - 34;
    m_box->resize(editWidth, m_box->height());
    placeHorizontally(m_button, editWidth + 6, buttonWidth);
    // The order with the interface's own language first stands next to the button.
    QRadioButton* nearer = texts.lang1First ? m_order1 : m_order2;
    QRadioButton* farther = texts.lang1First ? m_order2 : m_order1;
    placeHorizontally(nearer, m_button->x() + buttonWidth + 4, names.namesWidth + 10);
    // Reads the nearer button's new place, so it must come after that has been set.
    placeHorizontally(farther, nearer->x() + nearer->width(), nearer->width());
}

void SearchRow::applyTexts(const WindowTexts& texts, int listWidth) {
    const InterfaceStrings& strings = texts.strings;
    setTexts({strings.SearchButtonText, strings.SearchButtonWidth, texts.names,
              strings.DisplayOrderSeparator, texts.interfaceA},
             listWidth, texts.constants.LanguageCount == 1);
    // After setTexts, since describe reads the captions back from the buttons.
    describe(strings.SearchButtonText, texts.messages.msgMinSearchLength, texts.title);
}

// The first button keeps language 1 in front wherever setTexts places it, so its caption serves
// whichever order is chosen.
QString SearchRow::languagesCaption() const {
    return m_order1->text();
}

void SearchRow::describe(const QString& searchText, const QString& minLengthMessage,
                         const QString& title) {
    describeControl(m_box, searchText, minLengthMessage);
    describeControl(m_button, m_button->text(), minLengthMessage);
    for (QRadioButton* order : {m_order1, m_order2}) {
        describeControl(order, order->text(), title);
    }
}

void SearchRow::hideDisplayOrders() {
    m_order1->hide();
    m_order2->hide();
}

void SearchRow::setWorking(bool working) {
    setEnabled(working);
    // Disabling the row already disables its children, but the box and the button get a flag of
    // their own too, which outlasts the row's; enabling must therefore clear all three.
    m_box->setEnabled(working);
    m_button->setEnabled(working);
}

void SearchRow::focusBox(bool caretToEnd) {
    // Focus may be refused (a hidden or disabled box); that is of no consequence.
    m_box->setFocus();
    if (caretToEnd && !m_box->text().isEmpty()) {
        m_box->deselect();
        m_box->setCursorPosition(static_cast<int>(m_box->text().size()));
    }
}

// Enter in the box asks for a search, and goes no further: the box would pass it on to the
// window, whose Enter presses the search button too.
bool SearchRow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_box && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            emit searchRequested();
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void SearchRow::pressDefaultButton() {
    if (m_button->isEnabled()) {
        m_button->click();
    }
}

QList<QWidget*> SearchRow::tabChain() const {
    return {m_box, m_button, m_order1, m_order2};
}

void SearchRow::startFirstLetterTimer() {
    startUnlessRunning(*m_firstLetterTimer);
}

// The tick handler TfMain::timerFirstLetterSearchTimer calls this last; without it the timer would
// tick again every 500 ms.
void SearchRow::stopFirstLetterTimer() {
    m_firstLetterTimer->stop();
}

void SearchRow::startListViewTimer() {
    startUnlessRunning(*m_listViewTimer);
}

void SearchRow::stopListViewTimer() {
    m_listViewTimer->stop();
}

} // namespace glossary
