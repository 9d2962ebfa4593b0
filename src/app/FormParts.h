#pragma once

#include "edition/EditionConstants.h"

#include <QObject>
#include <QPointer>

class QAction;
class QLabel;
class QMenu;
class QProgressBar;
class QTimer;
class QWidget;

namespace glossary {

class AboutPanel;
class AnnouncingLabel;
class CaptionBar;
class NotesPanel;
class OptionsPanel;
class PressablePicture;
class ResultsPane;
class SearchRow;
struct WindowTexts;

// The window's parts and its loose controls under their design names: the caption bar and, on
// the client area below it, the results pane, the search row with the count label and the
// progress bar below it, the options panel, the notes panel, the about panel, the copyright
// line and the information picture; the system menu and the about panel's timer. All positions
// are in the client area. It paints what the window tells it and reports the clicks that no
// part takes.
class FormParts : public QObject {
    Q_OBJECT

public:
    // Makes them on window as designed, in the designed order of the controls and their tab
    // order, the window as large as the designed form.
    FormParts(QWidget& window, const EditionConstants& constants);

    // The texts of one interface in every part and control.
    void applyTexts(const WindowTexts& texts);
    // Locks (false) or unlocks the controls a long operation or the open about panel locks.
    void setWorking(bool working);
    void showResultsCount(const QString& text);
    void showMessage(const QString& text);

    // A full search or a whole-glossary rebuild: the window locked under the busy cursor,
    // the list and the notes empty; listWidth is the list's width before locking, which the
    // list keeps.
    void beginLongOperation(int listWidth);
    void endLongOperation();
    // The progress of a full search, in the look the visual styles leave it.
    void startProgress();
    void advanceProgress();
    void endProgress();

    // The about panel locks the window while it is open, and has the focus. Closed, it gives
    // the focus to the search box, or with focusWhereItWas back to the control that had it
    // when the panel opened (when that control can take it).
    void openAboutPanel();
    void closeAboutPanel(bool focusWhereItWas = false);
    bool aboutPanelOpen() const;

    QWidget& window;
    const EditionConstants& constants;
    CaptionBar* captionBar = nullptr;
    QWidget* client = nullptr;
    ResultsPane* pResults = nullptr;
    SearchRow* pSearch = nullptr;
    AnnouncingLabel* lblResultsCount = nullptr;
    QProgressBar* progressSearch = nullptr;
    OptionsPanel* pOptions = nullptr;
    NotesPanel* pNotes = nullptr;
    AboutPanel* pAbout = nullptr;
    QLabel* lblCopyright = nullptr;
    PressablePicture* imgInfo = nullptr;
    QMenu* menuSystem = nullptr;
    QAction* miAbout = nullptr;
    QAction* miClose = nullptr;
    QTimer* timerAbout = nullptr;

signals:
    // A left click on the client area's bare background, or through a disabled control.
    void backgroundClicked();
    void infoClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createMenus();
    QPointer<QWidget> m_focusBeforeAbout;
    void setTabOrder();
};

} // namespace glossary
