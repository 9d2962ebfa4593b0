/*
 * Builds the about panel's controls at fixed places, fills them with texts and turns mouse and key
 * input into signals. The constructor creates the children and then has their events routed
 * through the panel's own event filter. Texts arrive later through applyTexts, which fills the
 * labels first and then derives the accessible names, partly from what the labels now show. Beyond
 * hiding itself at construction, the panel only asks to be closed; whoever receives its signals
 * does the rest.
 */
#include "app/AboutPanel.h"

#include "app/FormControls.h"
#include "app/PressablePicture.h"

#include <QFile>
#include <QGraphicsDropShadowEffect>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QShortcut>

namespace glossary {

namespace {

// Joins kind, product code and version with the separator between them: kind K, separator "/",
// code P, prefix "v", number "1.2" and letter "b" give "K/P/v1.2b". The kind and the prefix follow
// the interface language.
QString editionLine(const WindowTexts& texts) {
    const EditionConstants& constants = texts.constants;
    const QString& editionKind =
        texts.interfaceA ? constants.EditionKindIntA : constants.EditionKindIntB;
    return editionKind + constants.AppIDSeparator + constants.ProductCode +
           constants.AppIDSeparator + texts.strings.VersionPrefixText + constants.VersionNumber +
           constants.VersionLetter;
}

} // namespace

AboutPanel::AboutPanel(QWidget* clientArea) : QFrame(clientArea) {
    makePanel(*this, "pAbout", {472, 440, 328, 313}, "raised");
    // A child hidden explicitly stays hidden when its parent is shown, so the panel waits for its
    // own show.
    hide();
    m_title = place<QLabel>(this, "lblAboutTitle", {16, 14, 89, 30});
    auto* titleShadow = new QGraphicsDropShadowEffect(m_title);
    // With no offset the blur spreads evenly round the letters, as a glow rather than a shadow to
    // one side.
    titleShadow->setOffset(0, 0);
    titleShadow->setBlurRadius(4);
    titleShadow->setColor(QColor(0, 0, 0, 120));
    m_title->setGraphicsEffect(titleShadow);
    // The program holds its edition's spine; the skin's is the it-en one.
    const char* spine = QFile::exists(QStringLiteral(":/edition/product.png"))
                            ? ":/edition/product.png"
                            : ":/skin/product.png";
    m_productPicture = picture(this, "Image1", {17, 45, 27, 129}, spine);
    m_description = place<QLabel>(this, "lblAboutDesc", {58, 43, 252, 70});
    m_description->setWordWrap(true);
    m_description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_editionLine = place<QLabel>(this, "lblAboutAppID", {58, 118, 69, 13});
    m_developedBy = place<QLabel>(this, "lblAboutDevBy", {58, 140, 70, 13});
    m_logo = place<PressablePicture>(this, "Image2", {171, 142, 140, 41}, QAccessible::Link);
    showPicture(m_logo, ":/skin/logo.png");
    connect(m_logo, &PressablePicture::pressed, this, &AboutPanel::logoActivated);
    m_warranty = place<QPlainTextEdit>(this, "memAboutExtraInfo", {17, 200, 277, 97});
    m_warranty->setReadOnly(true);
    m_warranty->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_warrantyScrollBar = place<QScrollBar>(this, "scrAbout", {295, 200, 19, 97});
    m_warrantyScrollBar->setOrientation(Qt::Vertical);
    // Nothing can be scrolled until the memo reports its own range through the connection below.
    m_warrantyScrollBar->setRange(0, 0);
    // The memo scrolls through the panel's own scroll bar.
    QScrollBar* memoBar = m_warranty->verticalScrollBar();
    // Range and value follow the memo, and the value also goes back to it. The two value
    // connections don't loop, because setValue emits nothing when the value is unchanged.
    connect(memoBar, &QScrollBar::rangeChanged, m_warrantyScrollBar, &QScrollBar::setRange);
    connect(memoBar, &QScrollBar::valueChanged, m_warrantyScrollBar, &QScrollBar::setValue);
    connect(m_warrantyScrollBar, &QScrollBar::valueChanged, memoBar, &QScrollBar::setValue);
    // Without tracking, move events come only while a button is held, and the pointer signals
    // would miss plain hovering.
    setMouseTracking(true);
    m_logo->setMouseTracking(true);
    // Must come after every child is created, since it installs filters on them through their
    // pointers.
    watchMouse();
}

// The warranty memo and its scroll bar are left out of the filter, so presses there still select
// and scroll.
void AboutPanel::watchMouse() {
    for (QWidget* watched :
         std::initializer_list<QWidget*>{this, m_title, m_productPicture, m_description,
                                         m_editionLine, m_developedBy, m_logo}) {
        watched->installEventFilter(this);
    }
    // A shortcut of the panel acts only while the panel is shown.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, [this] { emit closeRequested(true); });
    // The maker's logo is a link: Tab reaches it on the open panel, Enter or Space opens it.
    m_logo->setFocusPolicy(Qt::TabFocus);
    for (const int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        // The widget context limits these keys to the logo while it has the focus; elsewhere they
        // keep their usual effect.
        new QShortcut(QKeySequence(key), m_logo, m_logo, &PressablePicture::press,
                      Qt::WidgetShortcut);
    }
}

void AboutPanel::setTexts(const AboutTexts& texts) {
    m_title->setText(texts.title);
    // Labels on one line grow or shrink to their text; the description wraps inside its fixed area
    // instead, so it isn't resized.
    m_title->adjustSize();
    m_description->setText(texts.description);
    m_developedBy->setText(texts.developedBy);
    m_developedBy->adjustSize();
    m_warranty->clear();
    m_warranty->setPlainText(texts.warranty);
    m_editionLine->setText(texts.editionLine);
    m_editionLine->adjustSize();
}

void AboutPanel::applyTexts(const WindowTexts& texts) {
    const EditionConstants& constants = texts.constants;
    const InterfaceStrings& strings = texts.strings;
    setTexts({texts.title, texts.interfaceA ? constants.AboutDescIntA : constants.AboutDescIntB,
              editionLine(texts), strings.AboutDevByText,
              strings.WarrantyText1 + strings.WarrantyText2});
    // Has to follow setTexts, as describe reads the description and edition line back from their
    // labels.
    describe(strings, texts.title, constants.WebAddress);
}

void AboutPanel::describe(const InterfaceStrings& strings, const QString& title,
                          const QString& webAddress) {
    describeControl(this, strings.AboutText, title);
    describeControl(m_title, title, strings.AboutText);
    describeControl(m_description, m_description->text(), strings.AboutText);
    describeControl(m_editionLine, m_editionLine->text(), strings.AboutText);
    describeControl(m_developedBy, strings.AboutDevByText, strings.AboutText);
    describeControl(m_productPicture, title, strings.AboutText);
    describeControl(m_logo, webAddress, strings.AboutDevByText);
    describeControl(m_warranty, strings.AboutText, title);
    describeControl(m_warrantyScrollBar, strings.AboutText, title);
}

void AboutPanel::centreVertically(int height, int formHeight, int captionHeight) {
    resize(width(), height);
    // The panel's y counts from the client area, which starts below the caption, hence the
    // subtraction. For a height of 313, a form of 600 and a caption of 22: 287 / 2 gives 143, less
    // 22 is 121.
    move(x(), (formHeight - height) / 2 - captionHeight);
}

QList<QWidget*> AboutPanel::tabChain() const {
    return {m_warrantyScrollBar, m_warranty};
}

// Returning true keeps an event from the watched widget. Moves are only reported and pass on, as
// do presses of other buttons; a left press is consumed.
bool AboutPanel::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseMove && type != QEvent::MouseButtonPress) {
        return false;
    }
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // The position is in the watched widget's coordinates, so it is tested against the panel only
    // when the panel itself is watched.
    const QPoint at = mouse->position().toPoint();
    if (type == QEvent::MouseMove) {
        if (watched == m_logo) {
            emit pointerMovedOverLogo();
        } else if (watched == this && landedOn(*this, at)) {
            emit pointerMovedOverPanel();
        }
        return false;
    }
    if (mouse->button() != Qt::LeftButton) {
        return false;
    }
    if (watched == m_logo) {
        m_logo->press();
    } else if (watched != this) {
        // The title, description, edition line, maker line and product picture close it.
        emit closeRequested(false);
    } else if (landedOn(*this, at)) {
        emit clicked();
    }
    return true;
}

} // namespace glossary
