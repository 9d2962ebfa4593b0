#pragma once

#include "edition/Edition.h"
#include "presentation/MarkAllWords.h"
#include "search/SearchController.h"
#include "search/SearchOptions.h"

#include <QString>
#include <QWidget>
#include <memory>

class QAction;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTextEdit;
class QTimer;
class QTreeView;

namespace glossary {

class CaptionBar;
class DragDetection;
class HorizontalScrollBarHook;
class NotesPane;
class ResultsListModel;
class TextDragSource;
class TextDropTarget;

// The one main window of the program. Controls carry the names the rest of the program and
// the tests know them by (also as their objectName); all positions are in the client area,
// the part of the window below our own caption bar.
class TfMain : public QWidget {
    Q_OBJECT

public:
    explicit TfMain(const Edition& edition, QWidget* parent = nullptr);
    ~TfMain() override;

    const Edition& edition() const { return m_edition; }
    // The area below the caption bar that holds every control.
    QWidget* clientArea() const { return m_client; }
    // The height of the caption bar, the window's own title bar.
    static int CaptionHeight();
    // The width of the frame around the caption bar and the client area.
    static constexpr int kFrameWidth = 1;

    int column1Width() const { return iColumn1Width; }
    int column2Width() const { return iColumn2Width; }
    const QString& minSearchLengthMessage() const { return Messages().msgMinSearchLength; }
    const QString& tooManyMatchesMessage() const { return Messages().msgTooManyMatches; }
    const QString& noMatchesForText() const { return Messages().msgNoMatchesFor; }
    const QString& matchWord() const { return Messages().strMatch; }
    const QString& matchesWord() const { return Messages().strMatches; }
    bool firstActivationPending() const { return blnFirstActivation; }
    // What the list holds and what the count label says.
    const SearchController& searchController() const { return m_search; }

    // Searching and browsing.
    void FullSearch();
    void ShowAllData();
    void FirstLetterSearch(bool blnAppStart);
    void SearchListView(const QString& FindText);

    // Notes pane.
    void GetNotes();
    void SetNotesText(const QString& strTmp, const QString& strItem);
    void MarkAllWords(QTextEdit& RE, const QString& TheWord, const QColor& Color, FontStyles Style,
                      QTextDocument::FindFlags AOptions, int iStartFrom, bool blnIgnoreAccents);

    // Interface languages.
    void LoadIntLangA();
    void LoadIntLangB();
    void SetInterfaceLang();

    // About panel.
    void LoadAboutPanel();
    void CloseAboutPanel();
    void SHOpen(const QString& FileName, const QString& Parameters);

    // Working controls.
    void EnableControls(bool bAction);
    void SetEditBoxFocus();

    // Visual styles around the progress display.
    void DisableThemesApp();
    void EnableThemesApp();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Building the form as designed.
    void CreateControls();
    void CreateResultsPanel();
    void CreateSearchPanel();
    void CreateOptionsPanel();
    void CreateNotesPanel();
    void CreateAboutPanel();
    void CreateMenusAndTimers();
    void SetTabOrder();
    void ConnectHandlers();
    void WatchMouseOf(QWidget* widget);

    // The frame of a full search and of a whole-glossary rebuild.
    void BeginLongOperation(int listWidth);
    void EndLongOperation();

    void FormCreate();
    void FormDestroy();
    // Layout steps that fit the form to the edition.
    void LayoutFixedGeometry();
    void LayoutColumnWidths();
    void LayoutCompact();
    void LayoutResultsScrollBar();
    void LayoutIgnoreAccents();
    void LayoutNotesPane();
    void LayoutLanguageControls();
    void LayoutInterfaceChoice();
    void LayoutAboutPanel();
    void LayoutProgressBar();
    void LayoutSearchInNotes();
    // Changes the client size; controls anchored to the right and bottom edges follow.
    void ResizeClient(int deltaWidth, int deltaHeight);
    int FormWidth() const;
    int FormHeight() const;

    // Interface languages.
    void LoadInterface(const InterfaceStrings& strings, bool interfaceA);
    void LayoutSearchRowA();
    void LayoutSearchRowB();
    // Names and descriptions for screen readers, in the interface language being loaded.
    void DescribeControls(const InterfaceStrings& strings, bool interfaceA);
    void DescribeAboutPanel(const InterfaceStrings& strings, const QString& title);
    void SetUpKeyboardAccess();

    // Event handlers.
    void FormActivate();
    void FormClick();
    void imgInfoClick();
    void miAboutClick();
    void miCloseClick();
    void chkOnTopClick();
    void rbIntLang1Click();
    void rbIntLang2Click();
    void timerAboutTimer();
    void pAboutClick();
    void Image2Click();
    void pAboutMouseMove();
    void Image2MouseMove();
    void btnSearch1Click();
    void EditSearchxChange();
    void timerListViewSearchTimer();
    void timerFirstLetterSearchTimer();
    void chkWholeWordsOnlyClick();
    void chkCaseSensitiveClick();
    void chkIgnoreAccentsClick();
    void chkSearchInLang1Click();
    void chkSearchInLang2Click();
    void rbDisplayOrder1Click();
    void rbDisplayOrder2Click();
    void OptionChanged();
    void LanguageBoxClicked(LanguageBox clicked);

    // Results list, notes pane and text drag and drop.
    void CreatePresentationParts();
    void InstallListViewHook();
    void lvResultsSelectItem();
    void lvResultsMouseMove(QPoint Position);
    void lvResultsMouseDown(Qt::MouseButton Button, QPoint Position);
    void lvResultsMenuKey();
    void miResultsCopyClick();
    void DragOutOfResults();
    void DropTextTarget1Drop();
    void reNotesMouseDown(Qt::MouseButton Button);
    void reNotesMenuKey();
    void reNotesEnter();
    void miSelectAllClick();
    void miNotesCopyClick();

    void ApplyStayOnTop(bool onTop);
    void SyncResultsScrollBar();

    // Searching and browsing helpers.
    const SearchMessages& Messages() const { return m_search.Messages(); }
    SearchOptions CurrentOptions() const;
    void ShowMessage(const QString& text);
    void ClearResults();
    void FillResults();
    void SelectRow(int row, bool scrollToTop);
    void ResetNotesPane();
    void ShowResultsCount();

    const Edition& m_edition;
    SearchController m_search;
    CaptionBar* m_captionBar = nullptr;
    QWidget* m_client = nullptr;
    bool m_centredOnce = false;

    // Unit-level state of the main form.
    bool blnFirstActivation = true;
    QString strLang1Name;
    QString strLang2Name;
    int iColumn1Width = 0;
    int iColumn2Width = 0;
    int iLastMouseX = 1;

    // Controls on the client area.
    QFrame* pResults = nullptr;
    QFrame* pSearch = nullptr;
    QLabel* lblResultsCount = nullptr;
    QProgressBar* progressSearch = nullptr;
    QFrame* pOptions = nullptr;
    QFrame* pNotes = nullptr;
    QFrame* pAbout = nullptr;
    QLabel* lblCopyright = nullptr;
    QLabel* imgInfo = nullptr;

    QTreeView* lvResults = nullptr;
    ResultsListModel* m_resultsModel = nullptr;
    QScrollBar* scrResults = nullptr;
    QLineEdit* EditSearch = nullptr;
    QPushButton* btnSearch1 = nullptr;
    QRadioButton* rbDisplayOrder1 = nullptr;
    QRadioButton* rbDisplayOrder2 = nullptr;
    QGroupBox* gbSearchOptions = nullptr;
    QCheckBox* chkWholeWordsOnly = nullptr;
    QCheckBox* chkCaseSensitive = nullptr;
    QCheckBox* chkIgnoreAccents = nullptr;
    QGroupBox* gbSearchIn = nullptr;
    QCheckBox* chkSearchInLang1 = nullptr;
    QCheckBox* chkSearchInLang2 = nullptr;
    QCheckBox* chkSearchInNotes = nullptr;
    QGroupBox* gbInterface = nullptr;
    QRadioButton* rbIntLang1 = nullptr;
    QRadioButton* rbIntLang2 = nullptr;
    QCheckBox* chkOnTop = nullptr;
    QTextEdit* reNotes = nullptr;
    QScrollBar* scrNotes = nullptr;

    QLabel* lblAboutTitle = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* lblAboutDesc = nullptr;
    QLabel* lblAboutAppID = nullptr;
    QLabel* lblAboutDevBy = nullptr;
    QLabel* Image2 = nullptr;
    QPlainTextEdit* memAboutExtraInfo = nullptr;
    QScrollBar* scrAbout = nullptr;

    // Menus and timers.
    QMenu* menuResults = nullptr;
    QAction* miResultsCopy = nullptr;
    QMenu* menuNotes = nullptr;
    QAction* miSelectAll = nullptr;
    QAction* miNotesCopy = nullptr;
    QMenu* menuSystem = nullptr;
    QAction* miAbout = nullptr;
    QAction* miClose = nullptr;
    QTimer* timerAbout = nullptr;
    QTimer* timerFirstLetterSearch = nullptr;
    QTimer* timerListViewSearch = nullptr;

    // Drag and drop, and the parts behind the results list and the notes pane.
    TextDropTarget* DropTextTarget1 = nullptr;
    TextDragSource* DropTextSource1 = nullptr;
    DragDetection* m_resultsDragDetection = nullptr;
    NotesPane* m_notesPane = nullptr;
    // Keeps the results list free of a horizontal scroll bar from start-up to shutdown.
    std::unique_ptr<HorizontalScrollBarHook> m_listViewHook;
};

} // namespace glossary
