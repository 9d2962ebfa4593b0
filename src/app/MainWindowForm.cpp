// The form as designed: every control with its parent, place, size and initial state, before
// FormCreate fits it to the edition.
#include "app/CaptionBar.h"
#include "app/MainWindow.h"
#include "presentation/ResultsListModel.h"

#include <QCheckBox>
#include <QGraphicsDropShadowEffect>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>
#include <QTreeView>

namespace glossary {

namespace {

// Size of the client area alone, without caption and frame. The places below are relative to it:
// imgInfo ends at 804 + 15 = 819, which leaves a margin of 8 before 827.
constexpr int kDesignClientWidth = 827;
constexpr int kDesignClientHeight = 411;

// The parent owns the new control and deletes it, so callers keep plain pointers. The geometry is
// in the parent's coordinates, which is why controls inside a group box start again near 0.
template <typename Control>
Control* Place(QWidget* parent, const char* name, const QRect& geometry) {
    auto* control = new Control(parent);
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(geometry);
    return control;
}

// The look is stored as a dynamic property, which draws nothing by itself but can be matched by a
// style sheet selector.
QFrame* Panel(QWidget* parent, const char* name, const QRect& geometry, const char* look) {
    auto* panel = Place<QFrame>(parent, name, geometry);
    panel->setProperty("look", QString::fromLatin1(look));
    return panel;
}

// Scaled contents stretch the pixmap to the given rectangle without keeping its proportions, so a
// new image needs a rectangle of its own shape. A resource that fails to load leaves the label
// blank.
QLabel* Picture(QWidget* parent, const char* name, const QRect& geometry, const char* resource) {
    auto* picture = Place<QLabel>(parent, name, geometry);
    picture->setPixmap(QPixmap(QString::fromLatin1(resource)));
    picture->setScaledContents(true);
    return picture;
}

// The interval is in milliseconds. The timer is not started here, and once started it fires again
// after each interval until it is stopped, because it is not single-shot.
QTimer* Timer(QObject* parent, const char* name, int interval) {
    auto* timer = new QTimer(parent);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setInterval(interval);
    return timer;
}

// The item starts without text, so the texts of the chosen interface language have to be set
// before the menu is of use. The menu owns the action.
QAction* MenuItem(QMenu* menu, const char* name) {
    QAction* item = menu->addAction(QString());
    item->setObjectName(QString::fromLatin1(name));
    return item;
}

} // namespace

// The one source of the caption's height for both the designed form and the later layout steps,
// which must agree on it.
int TfMain::CaptionHeight() {
    return CaptionBar::kHeight;
}

// Builds the form from the outside in, since each control needs its parent first. It must run
// once, before the layout steps and ConnectHandlers, which use the pointers set here.
void TfMain::CreateControls() {
    m_captionBar = new CaptionBar(this);
    m_captionBar->setGeometry(kFrameWidth, kFrameWidth, kDesignClientWidth, CaptionHeight());
    // The client area begins below the caption and inside the frame, so its children keep their
    // coordinates if either of those changes.
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("clientArea"));
    m_client->setGeometry(kFrameWidth, kFrameWidth + CaptionHeight(), kDesignClientWidth,
                          kDesignClientHeight);
    // A fixed size keeps the user from resizing the window. Code that changes the client area must
    // set it anew, as ResizeClient does.
    setFixedSize(kDesignClientWidth + 2 * kFrameWidth,
                 kDesignClientHeight + CaptionHeight() + 2 * kFrameWidth);

    CreateResultsPanel();
    CreateSearchPanel();
    lblResultsCount = Place<QLabel>(m_client, "lblResultsCount", {8, 249, 74, 13});
    progressSearch = Place<QProgressBar>(m_client, "progressSearch", {120, 248, 272, 17});
    progressSearch->setRange(0, 100);
    progressSearch->setTextVisible(false);
    // Hidden until a search has progress to show, but its geometry is still fitted later by
    // LayoutProgressBar.
    progressSearch->hide();
    CreateOptionsPanel();
    CreateNotesPanel();
    CreateAboutPanel();
    // This label and the icon after it belong to the lower right corner: ResizeClient moves these
    // two along when the client area grows or shrinks.
    lblCopyright = Place<QLabel>(m_client, "lblCopyright", {742, 390, 57, 13});
    lblCopyright->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    imgInfo = Picture(m_client, "imgInfo", {804, 389, 15, 15}, ":/skin/info.png");
    imgInfo->setCursor(Qt::PointingHandCursor);
    // The menus must exist before the caption bar is handed menuSystem on the next line.
    CreateMenusAndTimers();
    m_captionBar->SetSystemMenu(menuSystem);
    // Comes last because the chain names controls from all the panels, and each of them must exist
    // by then.
    SetTabOrder();
}

// The list covers the whole panel, and the panel's own scroll bar lies over its right edge: 481 +
// 19 = 500. The bar is created after the list and so is stacked above it.
void TfMain::CreateResultsPanel() {
    pResults = Panel(m_client, "pResults", {8, 8, 500, 198}, "plain");
    lvResults = Place<QTreeView>(pResults, "lvResults", {0, 0, 500, 198});
    // setModel does not take ownership, so the view is made the model's parent and the two are
    // deleted together.
    m_resultsModel = new ResultsListModel(lvResults);
    lvResults->setModel(m_resultsModel);
    lvResults->setHeaderHidden(true);
    lvResults->setRootIsDecorated(false);
    lvResults->setItemsExpandable(false);
    // Lets the view measure one row and use that height for all, which keeps long lists fast but
    // holds only while rows are equally high.
    lvResults->setUniformRowHeights(true);
    lvResults->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvResults->setSelectionMode(QAbstractItemView::SingleSelection);
    lvResults->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvResults->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The view's own bar is only hidden. It still keeps range and value, and ConnectHandlers ties
    // it to scrResults.
    lvResults->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lvResults->setContextMenuPolicy(Qt::PreventContextMenu);
    // The hidden header still governs the column widths. Without this line the last column would
    // stretch and override the width given to it.
    lvResults->header()->setStretchLastSection(false);

    scrResults = Place<QScrollBar>(pResults, "scrResults", {481, 0, 19, 198});
    scrResults->setOrientation(Qt::Vertical);
    // Starting values only, replaced by SyncResultsScrollBar when the view reports a new range.
    scrResults->setRange(0, 100);
    scrResults->setPageStep(11);
    scrResults->setSingleStep(1);
    // Using the bar leaves the keyboard focus where it was, so the arrow keys go on working in the
    // list.
    scrResults->setFocusPolicy(Qt::NoFocus);
}

void TfMain::CreateSearchPanel() {
    pSearch = Panel(m_client, "pSearch", {8, 212, 500, 35}, "framed");
    EditSearch = Place<QLineEdit>(pSearch, "EditSearch", {3, 6, 121, 19});
    btnSearch1 = Place<QPushButton>(pSearch, "btnSearch1", {130, 2, 57, 19});
    // Being the default makes Enter press a button only inside a QDialog. This window is a plain
    // QWidget, so ConnectHandlers also connects the edit's returnPressed.
    btnSearch1->setDefault(true);
    rbDisplayOrder1 = Place<QRadioButton>(pSearch, "rbDisplayOrder1", {208, 5, 113, 25});
    // Set before any handler is connected, so this first choice starts no search. The two radio
    // buttons exclude each other because they share pSearch as parent.
    rbDisplayOrder1->setChecked(true);
    rbDisplayOrder2 = Place<QRadioButton>(pSearch, "rbDisplayOrder2", {347, 5, 113, 25});
}

// Three group boxes of equal size stand side by side, with their rows 21 pixels apart at 20, 41
// and 62. The layout steps later move rows and groups from these places.
void TfMain::CreateOptionsPanel() {
    pOptions = Panel(m_client, "pOptions", {8, 266, 500, 112}, "framed");
    gbSearchOptions = Place<QGroupBox>(pOptions, "gbSearchOptions", {13, 10, 152, 91});
    chkWholeWordsOnly = Place<QCheckBox>(gbSearchOptions, "chkWholeWordsOnly", {1, 20, 148, 25});
    chkCaseSensitive = Place<QCheckBox>(gbSearchOptions, "chkCaseSensitive", {1, 41, 148, 25});
    chkIgnoreAccents = Place<QCheckBox>(gbSearchOptions, "chkIgnoreAccents", {1, 62, 148, 25});
    // An explicitly hidden child stays hidden when its parent is shown, so this box appears only
    // once the edition offers it. Its checked state can be set and read all the same.
    chkIgnoreAccents->hide();

    gbSearchIn = Place<QGroupBox>(pOptions, "gbSearchIn", {175, 10, 152, 91});
    chkSearchInLang1 = Place<QCheckBox>(gbSearchIn, "chkSearchInLang1", {1, 20, 148, 25});
    chkSearchInLang1->setChecked(true);
    chkSearchInLang2 = Place<QCheckBox>(gbSearchIn, "chkSearchInLang2", {1, 41, 148, 25});
    chkSearchInLang2->setChecked(true);
    chkSearchInNotes = Place<QCheckBox>(gbSearchIn, "chkSearchInNotes", {1, 62, 148, 25});
    chkSearchInNotes->hide();

    gbInterface = Place<QGroupBox>(pOptions, "gbInterface", {336, 10, 152, 91});
    rbIntLang1 = Place<QRadioButton>(gbInterface, "rbIntLang1", {1, 20, 148, 25});
    // These buttons form an exclusive pair of their own, apart from the display orders, since
    // their parent is another widget.
    rbIntLang1->setChecked(true);
    rbIntLang2 = Place<QRadioButton>(gbInterface, "rbIntLang2", {1, 41, 148, 25});
    chkOnTop = Place<QCheckBox>(gbInterface, "chkOnTop", {1, 62, 148, 25});
}

void TfMain::CreateNotesPanel() {
    pNotes = Panel(m_client, "pNotes", {512, 8, 312, 370}, "framed");
    // LayoutNotesPane shows the panel again for an edition with notes, and otherwise narrows the
    // window by its place.
    pNotes->hide();
    reNotes = Place<QTextEdit>(pNotes, "reNotes", {3, 2, 281, 365});
    reNotes->setReadOnly(true);
    reNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    reNotes->setContextMenuPolicy(Qt::PreventContextMenu);
    scrNotes = Place<QScrollBar>(pNotes, "scrNotes", {285, 0, 19, 370});
    scrNotes->setOrientation(Qt::Vertical);
    // An empty range means nothing to scroll until there are notes longer than the edit.
    scrNotes->setRange(0, 0);
    scrNotes->setFocusPolicy(Qt::NoFocus);
}

// The designed top of 440 lies below the client area's 411 rows. LayoutAboutPanel gives the panel
// its real place, once the window has its final size.
void TfMain::CreateAboutPanel() {
    pAbout = Panel(m_client, "pAbout", {472, 440, 328, 313}, "raised");
    pAbout->hide();
    lblAboutTitle = Place<QLabel>(pAbout, "lblAboutTitle", {16, 14, 89, 30});
    auto* titleShadow = new QGraphicsDropShadowEffect(lblAboutTitle);
    // With no offset the blur spreads evenly round the letters, as a soft glow. The alpha of 120
    // out of 255 makes it a little under half opaque.
    titleShadow->setOffset(0, 0);
    titleShadow->setBlurRadius(4);
    titleShadow->setColor(QColor(0, 0, 0, 120));
    lblAboutTitle->setGraphicsEffect(titleShadow);
    Image1 = Picture(pAbout, "Image1", {17, 45, 27, 129}, ":/skin/product.png");
    lblAboutDesc = Place<QLabel>(pAbout, "lblAboutDesc", {58, 43, 252, 70});
    lblAboutDesc->setWordWrap(true);
    lblAboutDesc->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblAboutAppID = Place<QLabel>(pAbout, "lblAboutAppID", {58, 118, 69, 13});
    lblAboutDevBy = Place<QLabel>(pAbout, "lblAboutDevBy", {58, 140, 70, 13});
    Image2 = Picture(pAbout, "Image2", {171, 142, 140, 41}, ":/skin/logo.png");
    memAboutExtraInfo = Place<QPlainTextEdit>(pAbout, "memAboutExtraInfo", {17, 200, 277, 97});
    memAboutExtraInfo->setReadOnly(true);
    memAboutExtraInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrAbout = Place<QScrollBar>(pAbout, "scrAbout", {295, 200, 19, 97});
    scrAbout->setOrientation(Qt::Vertical);
    scrAbout->setRange(0, 0);
    // The memo scrolls through the panel's own scroll bar.
    QScrollBar* memoBar = memAboutExtraInfo->verticalScrollBar();
    // The two bars drive each other without looping, because setValue emits valueChanged only for
    // a new value. If the memo moves to 3, scrAbout follows to 3, and its answer finds the memo
    // already there.
    connect(memoBar, &QScrollBar::rangeChanged, scrAbout, &QScrollBar::setRange);
    connect(memoBar, &QScrollBar::valueChanged, scrAbout, &QScrollBar::setValue);
    connect(scrAbout, &QScrollBar::valueChanged, memoBar, &QScrollBar::setValue);
    // Without tracking, a widget gets mouse moves only while a button is held, and the cursor
    // could not change when the pointer merely passes over.
    pAbout->setMouseTracking(true);
    Image2->setMouseTracking(true);
}

void TfMain::CreateMenusAndTimers() {
    menuResults = new QMenu(this);
    menuResults->setObjectName(QStringLiteral("menuResults"));
    miResultsCopy = MenuItem(menuResults, "miResultsCopy");
    menuNotes = new QMenu(this);
    menuNotes->setObjectName(QStringLiteral("menuNotes"));
    miSelectAll = MenuItem(menuNotes, "miSelectAll");
    miNotesCopy = MenuItem(menuNotes, "miNotesCopy");
    menuSystem = new QMenu(this);
    menuSystem->setObjectName(QStringLiteral("menuSystem"));
    miAbout = MenuItem(menuSystem, "miAbout");
    miClose = MenuItem(menuSystem, "miClose");

    // The about panel closes itself after 10 seconds. The other two are short delays of 500 and
    // 400 milliseconds.
    timerAbout = Timer(this, "timerAbout", 10000);
    timerFirstLetterSearch = Timer(this, "timerFirstLetterSearch", 500);
    timerListViewSearch = Timer(this, "timerListViewSearch", 400);
}

void TfMain::SetTabOrder() {
    // Siblings in their designed order, panel by panel: results, search row, options, about
    // panel, notes.
    const std::vector<QWidget*> chain{
        lvResults,         EditSearch,       btnSearch1,       rbDisplayOrder1,  rbDisplayOrder2,
        chkWholeWordsOnly, chkCaseSensitive, chkIgnoreAccents, chkSearchInLang1, chkSearchInLang2,
        chkSearchInNotes,  rbIntLang1,       rbIntLang2,       chkOnTop,         scrAbout,
        memAboutExtraInfo, reNotes};
    // Each call puts the second widget right after the first, so the pairs must run from front to
    // back to form one chain: 17 widgets give 16 calls. Hidden ones stay in the chain and are
    // skipped by Tab.
    for (std::size_t i = 1; i < chain.size(); ++i) {
        setTabOrder(chain[i - 1], chain[i]);
    }
}

// The window's event filter then sees the widget's events before the widget does.
void TfMain::WatchMouseOf(QWidget* widget) {
    widget->installEventFilter(this);
}

// Must run once only, since a second run would connect everything again and each signal would then
// call its handler twice.
void TfMain::ConnectHandlers() {
    // Plain widgets and labels have no clicked signal, so their mouse events are taken through the
    // event filter instead.
    for (QWidget* watched :
         std::initializer_list<QWidget*>{m_client, imgInfo, pAbout, lblAboutTitle, Image1,
                                         lblAboutDesc, lblAboutAppID, lblAboutDevBy, Image2}) {
        WatchMouseOf(watched);
    }
    connect(miAbout, &QAction::triggered, this, &TfMain::miAboutClick);
    connect(miClose, &QAction::triggered, this, &TfMain::miCloseClick);
    connect(timerAbout, &QTimer::timeout, this, &TfMain::timerAboutTimer);
    connect(timerListViewSearch, &QTimer::timeout, this, &TfMain::timerListViewSearchTimer);
    connect(timerFirstLetterSearch, &QTimer::timeout, this, &TfMain::timerFirstLetterSearchTimer);

    // Check boxes run their handler whenever their state changes, also when the program sets
    // it; radio buttons only when they become checked.
    connect(chkOnTop, &QCheckBox::toggled, this, &TfMain::chkOnTopClick);
    connect(chkWholeWordsOnly, &QCheckBox::toggled, this, &TfMain::chkWholeWordsOnlyClick);
    connect(chkCaseSensitive, &QCheckBox::toggled, this, &TfMain::chkCaseSensitiveClick);
    connect(chkIgnoreAccents, &QCheckBox::toggled, this, &TfMain::chkIgnoreAccentsClick);
    connect(chkSearchInLang1, &QCheckBox::toggled, this, &TfMain::chkSearchInLang1Click);
    connect(chkSearchInLang2, &QCheckBox::toggled, this, &TfMain::chkSearchInLang2Click);
    // Choosing one radio button toggles two. With order 1 checked, a click on order 2 sends false
    // from the first and true from the second, and only the true one may run its handler. The
    // lambda copies the handler because it outlives this call.
    const auto whenChecked = [this](QRadioButton* button, void (TfMain::*handler)()) {
        connect(button, &QRadioButton::toggled, this, [this, handler](bool checked) {
            if (checked) {
                (this->*handler)();
            }
        });
    };
    whenChecked(rbIntLang1, &TfMain::rbIntLang1Click);
    whenChecked(rbIntLang2, &TfMain::rbIntLang2Click);
    whenChecked(rbDisplayOrder1, &TfMain::rbDisplayOrder1Click);
    whenChecked(rbDisplayOrder2, &TfMain::rbDisplayOrder2Click);

    connect(btnSearch1, &QPushButton::clicked, this, &TfMain::btnSearch1Click);
    connect(EditSearch, &QLineEdit::returnPressed, this, &TfMain::btnSearch1Click);
    // textChanged also reports text set by the program, not just typing.
    connect(EditSearch, &QLineEdit::textChanged, this, &TfMain::EditSearchxChange);

    QScrollBar* viewBar = lvResults->verticalScrollBar();
    // The range goes through a method of its own because the page step has to be copied too, and
    // it has no signal.
    connect(viewBar, &QScrollBar::rangeChanged, this, &TfMain::SyncResultsScrollBar);
    connect(viewBar, &QScrollBar::valueChanged, scrResults, &QScrollBar::setValue);
    connect(scrResults, &QScrollBar::valueChanged, viewBar, &QScrollBar::setValue);
}

// The range is set before the value, because setValue clamps to the current range: with 0 to 100
// still in force, a view at 150 would put this bar at 100. The page step gives the slider its
// length.
void TfMain::SyncResultsScrollBar() {
    const QScrollBar* viewBar = lvResults->verticalScrollBar();
    scrResults->setRange(viewBar->minimum(), viewBar->maximum());
    scrResults->setPageStep(viewBar->pageStep());
    scrResults->setValue(viewBar->value());
}

} // namespace glossary
