#pragma once

#include "app/WindowTexts.h"

#include <QFrame>
#include <QString>

class QLabel;
class QPlainTextEdit;
class QScrollBar;

namespace glossary {

class PressablePicture;

// What the about panel says, in one interface language.
struct AboutTexts {
    QString title;
    QString description;
    QString editionLine;
    QString developedBy;
    QString warranty;
};

// The about panel: the program's title, description and edition line, the maker's logo (a
// link) and the warranty notice. It opens over the window's controls; a click anywhere on it
// but the logo asks to close it, and so does Escape, which returns the focus where it was.
class AboutPanel : public QFrame {
    Q_OBJECT

public:
    explicit AboutPanel(QWidget* clientArea);

    void setTexts(const AboutTexts& texts);
    // The texts of one interface, with their names and descriptions for screen readers.
    void applyTexts(const WindowTexts& texts);
    // Gives the panel height, centred between the top and the bottom of a form formHeight
    // high, whose caption bar is captionHeight high.
    void centreVertically(int height, int formHeight, int captionHeight);
    // The panel's controls in their tab order.
    QList<QWidget*> tabChain() const;

signals:
    // returnFocus: Escape, the keyboard's way out, asks that the focus go back where it was.
    void closeRequested(bool returnFocus);
    // A click on its bare area: closes it too.
    void clicked();
    void logoActivated();
    void pointerMovedOverPanel();
    void pointerMovedOverLogo();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchMouse();
    // webAddress is where the logo leads.
    void describe(const InterfaceStrings& strings, const QString& title, const QString& webAddress);

    QLabel* m_title = nullptr;
    QLabel* m_productPicture = nullptr;
    QLabel* m_description = nullptr;
    QLabel* m_editionLine = nullptr;
    QLabel* m_developedBy = nullptr;
    PressablePicture* m_logo = nullptr;
    QPlainTextEdit* m_warranty = nullptr;
    QScrollBar* m_warrantyScrollBar = nullptr;
};

} // namespace glossary
