// Layout steps that fit the designed form to the edition's constants. They change places,
// sizes, visibility and the column widths only.
#include "app/CaptionBar.h"
#include "app/MainWindow.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QTreeView>

namespace glossary {

namespace {

void SetLeft(QWidget* control, int left) {
    control->move(left, control->y());
}
void SetTop(QWidget* control, int top) {
    control->move(control->x(), top);
}
void SetWidth(QWidget* control, int width) {
    control->resize(width, control->height());
}
void SetHeight(QWidget* control, int height) {
    control->resize(control->width(), height);
}
void Narrow(QWidget* control, int by) {
    SetWidth(control, control->width() - by);
}
void Shorten(QWidget* control, int by) {
    SetHeight(control, control->height() - by);
}

} // namespace

int TfMain::FormWidth() const {
    return m_client->width() + 2 * kFrameWidth;
}

int TfMain::FormHeight() const {
    return m_client->height() + CaptionHeight() + 2 * kFrameWidth;
}

void TfMain::ResizeClient(int deltaWidth, int deltaHeight) {
    m_client->resize(m_client->width() + deltaWidth, m_client->height() + deltaHeight);
    m_captionBar->resize(m_client->width(), m_captionBar->height());
    setFixedSize(FormWidth(), FormHeight());
    for (QWidget* anchored :
         {static_cast<QWidget*>(lblCopyright), static_cast<QWidget*>(imgInfo)}) {
        anchored->move(anchored->x() + deltaWidth, anchored->y() + deltaHeight);
    }
}

// Step 1.
void TfMain::LayoutFixedGeometry() {
    SetLeft(pResults, 8);
    SetWidth(pResults, 500);
    SetLeft(lvResults, 0);
    SetWidth(lvResults, 500);
    SetWidth(scrResults, 19);
    SetLeft(pNotes, 516);
    SetWidth(pNotes, 303);
    SetWidth(reNotes, m_edition.constants.NotesEditWidth);
    SetLeft(scrNotes, reNotes->width() + 5);
    SetWidth(scrNotes, 19);
}

// Step 2.
void TfMain::LayoutColumnWidths() {
    if (m_edition.constants.LanguageCount == 1) {
        iColumn1Width = 490;
        iColumn2Width = 0;
    } else {
        iColumn1Width = 245;
        iColumn2Width = 255;
    }
}

// Step 3.
void TfMain::LayoutCompact() {
    const EditionConstants& constants = m_edition.constants;
    if (constants.CompactLayout != 1) {
        return;
    }
    SetLeft(gbInterface, gbSearchIn->x());
    if (constants.ShowSearchInGroup == 1) {
        SetHeight(gbSearchIn, 43);
        SetHeight(gbInterface, 43);
        SetTop(gbInterface, gbSearchIn->y() + 48);
        SetTop(chkSearchInNotes, 17);
        SetTop(chkOnTop, 17);
    } else {
        gbSearchIn->hide();
        if (constants.LanguageCount == 1) {
            constexpr int kSaved = 21;
            SetTop(chkOnTop, 17);
            SetHeight(gbInterface, 70);
            SetHeight(gbSearchOptions, 70);
            for (QWidget* control :
                 std::initializer_list<QWidget*>{pOptions, pNotes, scrNotes, reNotes}) {
                Shorten(control, kSaved);
            }
            ResizeClient(0, -kSaved);
        }
    }
    const int d = gbSearchOptions->width() + 8;
    for (QWidget* control :
         std::initializer_list<QWidget*>{pOptions, pSearch, pResults, lvResults}) {
        Narrow(control, d);
    }
    if (constants.HasNotes == 1) {
        SetLeft(pNotes, pNotes->x() - d);
    }
    ResizeClient(-d, 0);
    if (constants.LanguageCount == 1) {
        iColumn1Width = 340;
        iColumn2Width = 0;
    }
}

// Step 4.
void TfMain::LayoutResultsScrollBar() {
    SetLeft(scrResults, lvResults->width() - 16);
}

// Step 6.
void TfMain::LayoutIgnoreAccents() {
    if (m_edition.constants.OfferIgnoreAccents == 1) {
        chkIgnoreAccents->show();
        chkIgnoreAccents->setChecked(true);
    }
}

// Step 7.
void TfMain::LayoutNotesPane() {
    const EditionConstants& constants = m_edition.constants;
    if (constants.HasNotes == 1) {
        pNotes->show();
        if (constants.NotesSearchable == 1) {
            chkSearchInNotes->show();
        }
    } else {
        ResizeClient(-(constants.NotesPaneWidth + 12), 0);
    }
}

// Step 8.
void TfMain::LayoutLanguageControls() {
    if (m_edition.constants.LanguageCount != 1) {
        return;
    }
    for (QWidget* control :
         std::initializer_list<QWidget*>{chkSearchInLang1, chkSearchInLang2, rbIntLang1, rbIntLang2,
                                         rbDisplayOrder1, rbDisplayOrder2}) {
        control->hide();
    }
}

// Step 9.
void TfMain::LayoutInterfaceChoice() {
    if (m_edition.interfaceA.OwnLanguageName != m_edition.constants.Lang1NameIntB) {
        return;
    }
    if (m_edition.constants.CompactLayout == 0) {
        SetTop(chkOnTop, rbIntLang1->y());
    }
    rbIntLang1->hide();
    rbIntLang2->hide();
}

// Step 10.
void TfMain::LayoutAboutPanel() {
    SetLeft(pAbout, (FormWidth() - pAbout->width()) / 2);
    SetHeight(pAbout, 190);
    SetTop(pAbout, (FormHeight() - pAbout->height()) / 2 - CaptionHeight());
}

// Step 12.
void TfMain::LayoutProgressBar() {
    SetLeft(progressSearch, pSearch->x());
    SetWidth(progressSearch, pSearch->width());
}

// Step 13.
void TfMain::LayoutSearchInNotes() {
    if (m_edition.constants.NotesSearchable != m_edition.constants.ShowSearchInGroup) {
        chkSearchInNotes->setChecked(true);
    }
}

} // namespace glossary
