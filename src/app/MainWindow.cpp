#include "app/MainWindow.h"

#include "app/AboutPanel.h"
#include "app/CaptionBar.h"
#include "app/FormControls.h"
#include "app/NotesPanel.h"
#include "app/OptionsPanel.h"
#include "app/ResultsPane.h"
#include "app/SearchRow.h"
#include "app/Skin.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>

namespace glossary {

namespace {

constexpr int kDesignClientWidth = 827;
constexpr int kDesignClientHeight = 411;

QAction* MenuItem(QMenu* menu, const char* name) {
    QAction* item = menu->addAction(QString());
    item->setObjectName(QString::fromLatin1(name));
    return item;
}

} // namespace

TfMain::TfMain(const Edition& edition, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_edition(edition), m_search(edition) {
    setObjectName(QStringLiteral("fMain"));
    setWindowTitle(QStringLiteral("fMain"));
    ApplySkin(*this);
    CreateControls();
    ConnectHandlers();
    FormCreate();
}

TfMain::~TfMain() {
    FormDestroy();
}

int TfMain::CaptionHeight() {
    return CaptionBar::kHeight;
}

// The form as designed, part by part in the designed order of its controls.
void TfMain::CreateControls() {
    m_captionBar = new CaptionBar(this);
    m_captionBar->setGeometry(kFrameWidth, kFrameWidth, kDesignClientWidth, CaptionHeight());
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("clientArea"));
    m_client->setGeometry(kFrameWidth, kFrameWidth + CaptionHeight(), kDesignClientWidth,
                          kDesignClientHeight);
    setFixedSize(kDesignClientWidth + 2 * kFrameWidth,
                 kDesignClientHeight + CaptionHeight() + 2 * kFrameWidth);

    pResults = new ResultsPane(m_client);
    pSearch = new SearchRow(m_client);
    lblResultsCount = Place<QLabel>(m_client, "lblResultsCount", {8, 249, 74, 13});
    progressSearch = Place<QProgressBar>(m_client, "progressSearch", {120, 248, 272, 17});
    progressSearch->setRange(0, 100);
    progressSearch->setTextVisible(false);
    progressSearch->hide();
    pOptions = new OptionsPanel(m_client);
    pNotes = new NotesPanel(m_client, m_edition.constants);
    pAbout = new AboutPanel(m_client);
    lblCopyright = Place<QLabel>(m_client, "lblCopyright", {742, 390, 57, 13});
    lblCopyright->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    imgInfo = Picture(m_client, "imgInfo", {804, 389, 15, 15}, ":/skin/info.png");
    imgInfo->setCursor(Qt::PointingHandCursor);
    CreateMenus();
    m_captionBar->SetSystemMenu(menuSystem);
    SetTabOrder();
}

void TfMain::CreateMenus() {
    menuSystem = new QMenu(this);
    menuSystem->setObjectName(QStringLiteral("menuSystem"));
    miAbout = MenuItem(menuSystem, "miAbout");
    miClose = MenuItem(menuSystem, "miClose");
    timerAbout = new QTimer(this);
    timerAbout->setObjectName(QStringLiteral("timerAbout"));
    timerAbout->setInterval(10000);
}

void TfMain::SetTabOrder() {
    // Panel by panel: results, search row, options, about panel, notes.
    QList<QWidget*> chain{pResults->list()};
    chain << pSearch->tabChain() << pOptions->tabChain() << pAbout->tabChain()
          << pNotes->notesEdit();
    for (qsizetype i = 1; i < chain.size(); ++i) {
        setTabOrder(chain[i - 1], chain[i]);
    }
}

void TfMain::ConnectHandlers() {
    m_client->installEventFilter(this);
    imgInfo->installEventFilter(this);
    connect(pAbout, &AboutPanel::clicked, this, &TfMain::pAboutClick);
    connect(pAbout, &AboutPanel::closeRequested, this, &TfMain::CloseAboutPanel);
    connect(pAbout, &AboutPanel::logoActivated, this, &TfMain::Image2Click);
    connect(pAbout, &AboutPanel::pointerMovedOverPanel, this, &TfMain::pAboutMouseMove);
    connect(pAbout, &AboutPanel::pointerMovedOverLogo, this, &TfMain::Image2MouseMove);
    connect(miAbout, &QAction::triggered, this, &TfMain::miAboutClick);
    connect(miClose, &QAction::triggered, this, &TfMain::miCloseClick);
    connect(timerAbout, &QTimer::timeout, this, &TfMain::timerAboutTimer);
    ConnectOptions();
    ConnectSearchRow();
    connect(pResults, &ResultsPane::rowSelected, this, &TfMain::lvResultsSelectItem);
    connect(pNotes, &NotesPanel::entered, this, &TfMain::reNotesEnter);
}

void TfMain::ConnectOptions() {
    connect(pOptions, &OptionsPanel::onTopToggled, this, &TfMain::chkOnTopClick);
    connect(pOptions, &OptionsPanel::wholeWordsOnlyToggled, this, &TfMain::chkWholeWordsOnlyClick);
    connect(pOptions, &OptionsPanel::caseSensitiveToggled, this, &TfMain::chkCaseSensitiveClick);
    connect(pOptions, &OptionsPanel::ignoreAccentsToggled, this, &TfMain::chkIgnoreAccentsClick);
    connect(pOptions, &OptionsPanel::searchInLang1Toggled, this, &TfMain::chkSearchInLang1Click);
    connect(pOptions, &OptionsPanel::searchInLang2Toggled, this, &TfMain::chkSearchInLang2Click);
    connect(pOptions, &OptionsPanel::intLang1Chosen, this, &TfMain::rbIntLang1Click);
    connect(pOptions, &OptionsPanel::intLang2Chosen, this, &TfMain::rbIntLang2Click);
}

void TfMain::ConnectSearchRow() {
    connect(pSearch, &SearchRow::displayOrder1Chosen, this, &TfMain::rbDisplayOrder1Click);
    connect(pSearch, &SearchRow::displayOrder2Chosen, this, &TfMain::rbDisplayOrder2Click);
    connect(pSearch, &SearchRow::searchRequested, this, &TfMain::btnSearch1Click);
    connect(pSearch, &SearchRow::textChanged, this, &TfMain::EditSearchxChange);
    connect(pSearch, &SearchRow::textDropped, this, &TfMain::DropTextTarget1Drop);
    connect(pSearch, &SearchRow::listViewTimerTicked, this, &TfMain::timerListViewSearchTimer);
    connect(pSearch, &SearchRow::firstLetterTimerTicked, this,
            &TfMain::timerFirstLetterSearchTimer);
}

void TfMain::FormCreate() {
    blnFirstActivation = true;
    pResults->holdList();
    LayoutFixedGeometry();
    LayoutColumnWidths();
    LayoutCompact();
    pResults->placeScrollBar();
    LoadIntLangA();
    lblResultsCount->clear();
    LayoutIgnoreAccents();
    LayoutNotesPane();
    LayoutLanguageControls();
    LayoutInterfaceChoice();
    LayoutAboutPanel();
    pSearch->setMaxLength(m_edition.constants.SearchTextMaxLength);
    FirstLetterSearch(true);
    LayoutProgressBar();
    LayoutSearchInNotes();
}

void TfMain::FormDestroy() {
    pResults->releaseList();
}

void TfMain::EnableControls(bool bAction) {
    pResults->setEnabled(bAction);
    pSearch->setWorking(bAction);
    pOptions->setEnabled(bAction);
    imgInfo->setEnabled(bAction);
    if (m_edition.constants.HasNotes == 1) {
        pNotes->setWorking(bAction);
    }
    miAbout->setEnabled(bAction);
}

void TfMain::SetEditBoxFocus() {
    pSearch->focusBox(true);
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
    if (event->type() != QEvent::MouseButtonPress) {
        return false;
    }
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton) {
        return false;
    }
    if (watched == m_client) {
        if (LandedOn(*m_client, mouse->position().toPoint())) {
            FormClick();
        }
        return false;
    }
    // A disabled picture lets the click through to the window's background.
    if (watched == imgInfo && imgInfo->isEnabled()) {
        imgInfoClick();
        return true;
    }
    return false;
}

} // namespace glossary
