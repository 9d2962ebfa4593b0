#pragma once

#include "app/FormParts.h"
#include "app/ScreenCursor.h"
#include "app/SearchRow.h"
#include "app/WindowSystem.h"
#include "edition/Edition.h"
#include "search/SearchController.h"

#include <QWidget>

namespace glossary {

// The one main window of the program, made of the parts in FormParts. The window wires them to
// the search controller: its handlers, named as the design names them, read the parts, ask the
// controller and have the parts paint its answer.
class TfMain : public QWidget {
    Q_OBJECT

public:
    explicit TfMain(const Edition& edition, QWidget* parent = nullptr);
    ~TfMain() override { FormDestroy(); }

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void connectHandlers();
    void FormCreate();
    void FormDestroy();

    // Searching and browsing.
    void FullSearch();
    void ShowAllData();
    void FirstLetterSearch(bool appStart);
    void SearchListView(const QString& findText);
    void GetNotes();
    SearchOptions currentOptions() const;
    void fillResults();
    void showResultsCount() { m_form.showResultsCount(m_search.countLabel()); }

    // The window and its about panel.
    void loadIntLang(InterfaceLanguage language);
    void SetInterfaceLang();
    void LoadAboutPanel() { m_form.openAboutPanel(); }
    void CloseAboutPanel() { m_form.closeAboutPanel(); }
    void SetEditBoxFocus() { m_form.pSearch->focusBox(true); }

    // Event handlers.
    void FormActivate();
    void FormClick();
    void imgInfoClick();
    void miAboutClick() { LoadAboutPanel(); }
    void miCloseClick() { close(); }
    void chkOnTopClick();
    void rbIntLang1Click() { SetInterfaceLang(); }
    void rbIntLang2Click() { SetInterfaceLang(); }
    void timerAboutTimer() { CloseAboutPanel(); }
    void pAboutClick() { CloseAboutPanel(); }
    // Escape, the keyboard's way out of the panel, returns the focus where it was.
    void pAboutCloseRequested(bool returnFocus) { m_form.closeAboutPanel(returnFocus); }
    void Image2Click() { SHOpen(m_edition.constants.WebAddress, QString()); }
    void pAboutMouseMove() { setScreenCursor(Qt::ArrowCursor); }
    void Image2MouseMove() { setScreenCursor(Qt::PointingHandCursor); }
    void btnSearch1Click() { FullSearch(); }
    void EditSearchxChange();
    void timerListViewSearchTimer();
    void timerFirstLetterSearchTimer();
    void chkWholeWordsOnlyClick() { optionChanged(); }
    void chkCaseSensitiveClick() { optionChanged(); }
    void chkIgnoreAccentsClick() { optionChanged(); }
    void chkSearchInLang1Click() { languageBoxClicked(LanguageBox::Lang1); }
    void chkSearchInLang2Click() { languageBoxClicked(LanguageBox::Lang2); }
    void rbDisplayOrder1Click();
    // Both display orders react alike; only the checked radio button differs.
    void rbDisplayOrder2Click() { rbDisplayOrder1Click(); }
    void optionChanged();
    void languageBoxClicked(LanguageBox clicked);
    void lvResultsSelectItem() { GetNotes(); }
    void DropTextTarget1Drop(const QString& dropped);
    // The notes taking the focus close the about panel as a click beside it does.
    void reNotesEnter() { FormClick(); }

    const Edition& m_edition;
    SearchController m_search;
    FormParts m_form;
    bool m_centredOnce = false;
    bool blnFirstActivation = true;
};

} // namespace glossary
