#include "app/MainWindow.h"

#include "app/Skin.h"
#include "dictionary/DictionaryLoading.h"
#include "presentation/HorizontalScrollBarHook.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

namespace glossary {

namespace {

// Whether a mouse event that reached Surface is Surface's own: it landed on its bare area, or
// on a disabled control, through which clicks fall to what lies below. An event that an
// enabled control let pass to its parent (a label, the frame of a memo) is not.
bool LandedOn(const QWidget& Surface, QPoint Position) {
    const QWidget* hit = Surface.childAt(Position);
    while (hit != nullptr && !hit->isEnabled()) {
        hit = hit->parentWidget();
    }
    return hit == nullptr || hit == &Surface;
}

} // namespace

TfMain::TfMain(const Edition& edition, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_edition(edition) {
    setObjectName(QStringLiteral("fMain"));
    setWindowTitle(QStringLiteral("fMain"));
    ApplySkin(*this);
    CreateControls();
    ConnectHandlers();
    CreatePresentationParts();
    SetUpKeyboardAccess();
    FormCreate();
}

TfMain::~TfMain() {
    FormDestroy();
}

void TfMain::FormCreate() {
    blnFirstActivation = true;
    const EditionConstants& constants = m_edition.constants;
    m_decipherer.emplace(EditionKey(m_edition.key));
    m_store = LoadDictionaryStore(m_edition);
    strLang1Name = m_edition.interfaceA.OwnLanguageName;
    strLang2Name = m_edition.interfaceB.OwnLanguageName;
    InstallListViewHook();
    LayoutFixedGeometry();
    LayoutColumnWidths();
    LayoutCompact();
    LayoutResultsScrollBar();
    LoadIntLangA();
    lblResultsCount->clear();
    iLastMouseX = 1;
    LayoutIgnoreAccents();
    LayoutNotesPane();
    LayoutLanguageControls();
    LayoutInterfaceChoice();
    LayoutAboutPanel();
    EditSearch->setMaxLength(constants.SearchTextMaxLength);
    FirstLetterSearch(true);
    LayoutProgressBar();
    LayoutSearchInNotes();
}

void TfMain::EnableControls(bool bAction) {
    for (QWidget* control : std::initializer_list<QWidget*>{pResults, pSearch, EditSearch,
                                                            btnSearch1, pOptions, imgInfo}) {
        control->setEnabled(bAction);
    }
    if (m_edition.constants.HasNotes == 1) {
        pNotes->setEnabled(bAction);
        scrNotes->setEnabled(bAction);
    }
    miAbout->setEnabled(bAction);
}

void TfMain::SetEditBoxFocus() {
    // Focus may be refused (a hidden or disabled box); that is of no consequence.
    EditSearch->setFocus();
    if (!EditSearch->text().isEmpty()) {
        EditSearch->deselect();
        EditSearch->setCursorPosition(static_cast<int>(EditSearch->text().size()));
    }
}

void TfMain::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        FormActivate();
    }
}

void TfMain::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_centredOnce) {
        return;
    }
    m_centredOnce = true;
    if (const QScreen* screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

bool TfMain::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseMove && type != QEvent::MouseButtonPress) {
        return false;
    }
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint at = mouse->position().toPoint();
    if (type == QEvent::MouseMove) {
        if (watched == Image2) {
            Image2MouseMove();
        } else if (watched == pAbout && LandedOn(*pAbout, at)) {
            pAboutMouseMove();
        }
        return false;
    }
    if (mouse->button() != Qt::LeftButton) {
        return false;
    }
    if (watched == m_client) {
        if (LandedOn(*m_client, at)) {
            FormClick();
        }
        return false;
    }
    if (watched == imgInfo) {
        // A disabled picture lets the click through to the window's background.
        if (!imgInfo->isEnabled()) {
            return false;
        }
        imgInfoClick();
        return true;
    }
    if (watched == Image2) {
        Image2Click();
        return true;
    }
    if (watched == pAbout) {
        if (LandedOn(*pAbout, at)) {
            pAboutClick();
        }
        return true;
    }
    // The title, description, edition line, maker line and product picture close the panel.
    CloseAboutPanel();
    return true;
}

} // namespace glossary
