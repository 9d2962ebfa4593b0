#pragma once

#include "edition/Edition.h"
#include "search/SearchController.h"
#include "search/SearchOptions.h"

#include <QString>
#include <QWidget>

class QAction;
class QLabel;
class QTimer;
class QMenu;
class QProgressBar;

namespace glossary {

class AboutPanel;
class CaptionBar;
class NotesPanel;
class OptionsPanel;
class ResultsPane;
class SearchRow;
struct LanguageNames;

// The one main window of the program: the caption bar and, on the client area below it, the
// results pane, the search row, the options panel, the notes panel and the about panel. The
// window wires the parts to the search controller: its handlers read the parts, ask the
// controller and paint its answer. Controls carry the names the rest of the program and the
// tests know them by, as their objectName; all positions are in the client area.
class TfMain : public QWidget {
    Q_OBJECT

public:
    explicit TfMain(const Edition& edition, QWidget* parent = nullptr);
    ~TfMain() override;

    // The height of the caption bar, the window's own title bar.
    static int CaptionHeight();
    // The width of the frame around the caption bar and the client area.
    static constexpr int kFrameWidth = 1;
    // What the list holds and what the count label says.
    const SearchController& searchController() const { return m_search; }

    // The design's entry points that the window's tests also drive directly.
    void SearchListView(const QString& FindText);
    void LoadAboutPanel();
    void CloseAboutPanel();
    void EnableControls(bool bAction);
    void SetEditBoxFocus();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Searching and browsing.
    void FullSearch();
    void ShowAllData();
    void FirstLetterSearch(bool blnAppStart);
    void GetNotes();

    // Interface languages.
    void LoadIntLangA();
    void LoadIntLangB();
    void SetInterfaceLang();

    void SHOpen(const QString& FileName, const QString& Parameters);
    // Visual styles around the progress display.
    void DisableThemesApp();
    void EnableThemesApp();

    // Building the form as designed.
    void CreateControls();
    void CreateMenus();
    void SetTabOrder();
    void ConnectHandlers();
    void ConnectSearchRow();
    void ConnectOptions();

    // The frame of a full search and of a whole-glossary rebuild.
    void BeginLongOperation(int listWidth);
    void EndLongOperation();

    void FormCreate();
    void FormDestroy();
    // Layout steps that fit the form to the edition.
    void LayoutFixedGeometry();
    void LayoutColumnWidths();
    void LayoutCompact();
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
    void LoadIntLang(InterfaceLanguage language);
    LanguageNames NamesOf(InterfaceLanguage language) const;
    // Names and descriptions for screen readers, in the interface language being loaded.
    void DescribeControls(const InterfaceStrings& strings, const QString& title);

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
    void lvResultsSelectItem();
    void DropTextTarget1Drop(const QString& dropped);
    void reNotesEnter();

    void ApplyStayOnTop(bool onTop);

    // Searching and browsing helpers.
    const SearchMessages& Messages() const { return m_search.Messages(); }
    SearchOptions CurrentOptions() const;
    void ShowMessage(const QString& text);
    void FillResults();
    void ResetNotesPane();
    void ShowResultsCount();

    const Edition& m_edition;
    SearchController m_search;
    CaptionBar* m_captionBar = nullptr;
    QWidget* m_client = nullptr;
    bool m_centredOnce = false;

    // Unit-level state of the main form.
    bool blnFirstActivation = true;

    // The parts and the controls of the client area.
    ResultsPane* pResults = nullptr;
    SearchRow* pSearch = nullptr;
    QLabel* lblResultsCount = nullptr;
    QProgressBar* progressSearch = nullptr;
    OptionsPanel* pOptions = nullptr;
    NotesPanel* pNotes = nullptr;
    AboutPanel* pAbout = nullptr;
    QLabel* lblCopyright = nullptr;
    QLabel* imgInfo = nullptr;

    // The system menu and the about panel's timer.
    QMenu* menuSystem = nullptr;
    QAction* miAbout = nullptr;
    QAction* miClose = nullptr;
    QTimer* timerAbout = nullptr;
};

} // namespace glossary
