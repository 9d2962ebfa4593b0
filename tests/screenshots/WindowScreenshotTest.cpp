// The window's look, pixel for pixel: every scene, and the controls' states no scene shows, is
// drawn offscreen at the process's scale and compared with its picture in the reference
// folder. A refactoring of the window must leave every picture as it is.

#include "TestEditions.h"
#include "WindowDriver.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOption>
#include <QToolButton>
#include <QtTest>
#include <functional>
#include <iterator>
#include <vector>

namespace glossary {

namespace {

using test::WindowDriver;

// The scale of this process as it appears in the pictures' names: 100, 150 or 200.
QString scalePercent() {
    // Qt takes QT_SCALE_FACTOR when the application starts, so one process draws at one scale and
    // another scale needs another run. Unset counts as 1 and gives "100"; 1.5 gives "150". Text
    // that is not a number becomes 0, for which no scene is drawn at every scale.
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
    return QString::number(qRound(factor * 100));
}

bool recording() {
    // Only the value 1 switches recording on; an unset or non-numeric variable reads as 0. While
    // recording, pictures are written over the references and nothing is compared.
    return qEnvironmentVariableIntValue("GLOSSARY_RECORD_SCREENSHOTS") == 1;
}

QString referencePath(const QString& scene) {
    // The macro has to expand to a string literal, because it is joined to the text beside it at
    // compile time. The scene "about" at 150 % gives "about-150.png".
    return QStringLiteral(GLOSSARY_SCREENSHOT_REFERENCE "/%1-%2.png").arg(scene, scalePercent());
}

QImage normalised(const QImage& image) {
    // Puts both pictures into one pixel format, so that their pixel values can be compared
    // directly. A null image stays null, which the callers rely on to notice a picture that could
    // not be loaded.
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The first pixel where Actual differs from Expected, for the failure message.
QString firstDifference(const QImage& actual, const QImage& expected) {
    // Sizes are compared first because the loops below use the same coordinates in both pictures,
    // and these must be valid in each.
    if (actual.size() != expected.size()) {
        return QStringLiteral("size %1x%2, expected %3x%4")
            .arg(actual.width())
            .arg(actual.height())
            .arg(expected.width())
            .arg(expected.height());
    }
    // Goes row by row from the top, so the point reported is the leftmost one in the highest row
    // that differs. Values must match exactly, alpha included; there is no tolerance.
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            if (actual.pixel(x, y) != expected.pixel(x, y)) {
                return QStringLiteral("first difference at %1,%2").arg(x).arg(y);
            }
        }
    }
    // An empty string means that the pictures are equal, and the callers test for just that.
    return {};
}

// A scene: its name, the edition and what is done to the shown window before it is drawn.
struct Scene {
    const char* name;
    // The function itself is stored, not its result, so an edition is asked for only when its
    // scene runs.
    const Edition& (*edition)();
    // A plain function pointer: the lambdas in the table convert to it only as long as they
    // capture nothing.
    void (*act)(WindowDriver&);
    // Also drawn at 150 % and 200 %.
    bool atEveryScale = false;
};

// A scene's name is both its test row's tag and the first part of its picture's file name, so
// renaming a scene means renaming its pictures too. An entry without the last value is drawn at
// 100 % only.
const Scene Scenes[] = {
    {"interface-a", editions::itEnEdition, [](WindowDriver&) {}, true},
    {"interface-b", editions::itEnEdition,
     [](WindowDriver& driver) {
         test::switchInterface(driver.window, true);
     }},
    {"about", editions::itEnEdition,
     [](WindowDriver& driver) { test::openAboutPanel(driver.window); }, true},
    {"search", editions::itEnEdition,
     [](WindowDriver& driver) {
         driver.search(QStringLiteral("tensione"));
     }},
    {"notes", editions::notesEdition,
     [](WindowDriver& driver) {
         // click() acts as a user would and emits clicked as well as toggled, where setChecked()
         // would emit only the latter.
         test::find<QCheckBox>(driver.window, "chkSearchInNotes")->click();
         driver.search(QStringLiteral("corrente"));
     },
     true},
    {"notes-one-language", editions::notesOneLanguageEdition,
     [](WindowDriver& driver) {
         driver.select(3);
     }},
};

// A control drawn by its style in one state, at the left of its row of the states picture.
struct StateDrawing {
    // In logical pixels, as is the drawing. The drawing starts at the painter's origin, and
    // statesPicture moves that origin down by this height afterwards.
    QSize size;
    // Runs after the function that made it has returned, so the lambdas capture their locals by
    // value. They also hold the widget's pointer, and the window must therefore outlive the list
    // of drawings.
    std::function<void(QPainter&)> draw;
};

using State = QStyle::State;

// The states no scene shows, of the window's own controls: under the pointer, pressed, with
// the keyboard's focus, disabled, the default button, checked and not.
struct Look {
    // Bits set on top of the live widget's own state; those in "removed" are then cleared.
    // Disabled, for instance, adds nothing and removes State_Enabled.
    State added;
    State removed = {};
};

void addButtonStates(std::vector<StateDrawing>& drawings, const QPushButton* button) {
    // In order: under the pointer, pressed, default, disabled, with the keyboard's focus. The
    // third entry changes no state bits, because being the default button is a feature of the
    // option and not a state; the test for index 2 below depends on this order.
    const Look looks[] = {{QStyle::State_MouseOver},
                          {QStyle::State_Sunken | QStyle::State_MouseOver},
                          {{}},
                          {{}, QStyle::State_Enabled},
                          {QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange}};
    for (std::size_t index = 0; index < std::size(looks); ++index) {
        const Look look = looks[index];
        const bool isDefault = index == 2;
        drawings.push_back(
            {button->size(), [button, look, isDefault](QPainter& painter) {
                 QStyleOptionButton option;
                 // Takes palette, font and state from the live button, so it has to come before
                 // the lines that adjust them.
                 option.initFrom(button);
                 option.rect = button->rect();
                 option.text = button->text();
                 // The removal comes last, so it also wins over bits that the live button brought
                 // along. State_Raised is set in each look, the pressed one included.
                 option.state = (option.state | look.added | QStyle::State_Raised) & ~look.removed;
                 if (isDefault) {
                     option.features |= QStyleOptionButton::DefaultButton;
                 }
                 button->style()->drawControl(QStyle::CE_PushButton, &option, &painter, button);
             }});
    }
}

void addEditStates(std::vector<StateDrawing>& drawings, const QWidget* edit) {
    for (const Look look : {Look{QStyle::State_HasFocus}, Look{{}, QStyle::State_Enabled}}) {
        drawings.push_back({edit->size(), [edit, look](QPainter& painter) {
                                QStyleOptionFrame option;
                                option.initFrom(edit);
                                option.rect = edit->rect();
                                // The option's default width is 0, which Qt's own styles take to
                                // mean no frame.
                                option.lineWidth = 1;
                                option.state = (option.state | look.added) & ~look.removed;
                                edit->style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option,
                                                             &painter, edit);
                            }});
    }
}

void addChoiceStates(std::vector<StateDrawing>& drawings, const QAbstractButton* choice,
                     QStyle::ControlElement element) {
    // Gives six drawings: the three looks unchecked, then the same three checked. The element
    // passed in is what lets check boxes and radio buttons share this code.
    for (const State checked : {QStyle::State_Off, QStyle::State_On}) {
        for (const Look look : {Look{QStyle::State_MouseOver}, Look{{}, QStyle::State_Enabled},
                                Look{QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange}}) {
            drawings.push_back(
                {choice->size(), [choice, element, checked, look](QPainter& painter) {
                     QStyleOptionButton option;
                     option.initFrom(choice);
                     option.rect = choice->rect();
                     option.text = choice->text();
                     // Both marks are cleared before one is set, so that the option never says
                     // checked and unchecked at once.
                     option.state &= ~(QStyle::State_On | QStyle::State_Off | look.removed);
                     option.state |= checked | look.added;
                     choice->style()->drawControl(element, &option, &painter, choice);
                 }});
        }
    }
}

void addCaptionButtonStates(std::vector<StateDrawing>& drawings, const QToolButton* button) {
    for (const State state : {State(QStyle::State_MouseOver | QStyle::State_Raised),
                              State(QStyle::State_MouseOver | QStyle::State_Sunken)}) {
        drawings.push_back({button->size(), [button, state](QPainter& painter) {
                                QStyleOptionToolButton option;
                                option.initFrom(button);
                                option.rect = button->rect();
                                option.subControls = QStyle::SC_ToolButton;
                                option.activeSubControls = QStyle::SC_ToolButton;
                                option.toolButtonStyle = Qt::ToolButtonIconOnly;
                                // State_AutoRaise stands for a flat button, whose panel Qt's own
                                // styles draw only under the pointer or when pressed. These are
                                // the two states listed above.
                                option.state |= QStyle::State_AutoRaise | state;
                                // On the caption bar's blue, which the buttons let through.
                                painter.fillRect(option.rect, QColor(0x3b, 0x6c, 0xb5));
                                button->style()->drawComplexControl(QStyle::CC_ToolButton, &option,
                                                                    &painter, button);
                            }});
    }
}

void addScrollBarStates(std::vector<StateDrawing>& drawings, const QScrollBar* bar) {
    // The explicit State around the single flag is needed: the flag alone has another type than
    // the combined one beside it, and a braced list in a range-based for must have one type
    // throughout.
    for (const State state :
         {State(QStyle::State_MouseOver), State(QStyle::State_MouseOver | QStyle::State_Sunken)}) {
        drawings.push_back({bar->size(), [bar, state](QPainter& painter) {
                                QStyleOptionSlider option;
                                option.initFrom(bar);
                                option.rect = bar->rect();
                                option.orientation = Qt::Vertical;
                                // Range, page and position are fixed here and not taken from the
                                // live bar, so the picture does not change with the number of rows
                                // in the list. By Qt's usual rule the slider takes 11 / (100 +
                                // 11), about a tenth of its groove, unless a minimum length
                                // applies.
                                option.minimum = 0;
                                option.maximum = 100;
                                option.pageStep = 11;
                                option.sliderPosition = 30;
                                option.sliderValue = 30;
                                option.subControls = QStyle::SC_All;
                                // Only the slider is active, so the hovered and pressed looks
                                // apply to it and not to the arrows.
                                option.activeSubControls = QStyle::SC_ScrollBarSlider;
                                option.state = (option.state | state) & ~QStyle::State_Horizontal;
                                bar->style()->drawComplexControl(QStyle::CC_ScrollBar, &option,
                                                                 &painter, bar);
                            }});
    }
}

// Every state side by side, one control kind after another, at the window's scale.
QImage statesPicture(const TfMain& window) {
    // The drawings are gathered before any is painted, because the picture's size has to be known
    // first. Their order fixes their place in the picture: one added in the middle moves those
    // below it, and the reference pictures must then be recorded again.
    std::vector<StateDrawing> drawings;
    addButtonStates(drawings, test::find<QPushButton>(window, "btnSearch1"));
    addEditStates(drawings, test::searchBoxOf(window));
    addChoiceStates(drawings, test::find<QCheckBox>(window, "chkWholeWordsOnly"),
                    QStyle::CE_CheckBox);
    addChoiceStates(drawings, test::find<QRadioButton>(window, "rbIntLang1"),
                    QStyle::CE_RadioButton);
    addChoiceStates(drawings, test::find<QRadioButton>(window, "rbDisplayOrder1"),
                    QStyle::CE_RadioButton);
    addCaptionButtonStates(drawings, test::find<QToolButton>(window, "skinCloseButton"));
    addCaptionButtonStates(drawings, test::find<QToolButton>(window, "skinRollUpButton"));
    addScrollBarStates(drawings, test::find<QScrollBar>(window, "scrResults"));
    int width = 0;
    int height = 0;
    for (const StateDrawing& drawing : drawings) {
        // The widest drawing sets the width and the heights add up: 80 x 25 and 20 x 200 need 80 x
        // 225.
        width = std::max(width, drawing.size.width());
        height += drawing.size.height();
    }
    const qreal ratio = window.devicePixelRatioF();
    // The image is allocated in device pixels: 100 x 40 at a ratio of 1.5 becomes 150 x 60. With
    // the ratio set before the painter starts, the drawings can go on using logical coordinates.
    QImage picture(QSize(width, height) * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    // A new QImage holds undefined pixels, and the space beside the narrower drawings is never
    // painted.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    for (const StateDrawing& drawing : drawings) {
        // Keeps a pen, brush or clip left behind by one drawing from reaching the next. The move
        // down comes after restore(), which would otherwise undo it.
        painter.save();
        drawing.draw(painter);
        painter.restore();
        painter.translate(0, drawing.size.height());
    }
    return picture;
}

// Compares Actual with the scene's reference picture, or records it: what differs, if anything.
QString checkedAgainstReference(const QImage& actual, const QString& scene) {
    const QString path = referencePath(scene);
    // An empty string also stands for success here, so a recorded picture counts as a match.
    if (recording()) {
        // Compressed as far as PNG goes: the pictures live in the repository.
        return actual.save(path, "PNG", 0) ? QString() : QStringLiteral("cannot write ") + path;
    }
    const QImage expected = normalised(QImage(path));
    if (expected.isNull()) {
        return QStringLiteral("no picture %1").arg(path);
    }
    const QString difference = firstDifference(actual, expected);
    if (difference.isEmpty()) {
        return {};
    }
    // Written to the working directory and not beside the reference: "states-100.png" becomes
    // "states-100-actual.png".
    const QString actualPath =
        QDir::current().filePath(QFileInfo(path).completeBaseName() + "-actual.png");
    actual.save(actualPath);
    return QStringLiteral("%1 differs from %2 (%3), drawn: %4")
        .arg(scene, path, difference, actualPath);
}

} // namespace

class WindowScreenshotTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // A steady caret: drawn in every picture, not only in those taken while it blinks on.
        QApplication::setCursorFlashTime(0);
    }

    void scenes_data() {
        QTest::addColumn<int>("scene");
        // The column holds the index because Scene is not a type known to Qt's meta-type system,
        // which test data columns require.
        for (std::size_t index = 0; index < std::size(Scenes); ++index) {
            QTest::newRow(Scenes[index].name) << static_cast<int>(index);
        }
    }

    void scenes() {
        QFETCH(int, scene);
        const Scene& shown = Scenes[scene];
        // Scenes limited to 100 % are skipped before the recording branch, so recording at another
        // scale writes no pictures for them either.
        if (scalePercent() != QStringLiteral("100") && !shown.atEveryScale) {
            QSKIP("drawn at 100 % only");
        }
        WindowDriver driver(shown.edition());
        driver.show();
        // Focus, caret and the active palette depend on the window being active, so the scene must
        // not begin earlier.
        QVERIFY(QTest::qWaitForWindowActive(&driver.window));
        shown.act(driver);
        // Delivers events still queued by the scene's actions, such as layout requests, so that
        // the grab shows their effect.
        QCoreApplication::processEvents();
        const QImage actual = normalised(driver.window.grab().toImage());
        const QString path = referencePath(QString::fromLatin1(QTest::currentDataTag()));
        if (recording()) {
            // Compressed as far as PNG goes: the pictures live in the repository.
            QVERIFY2(actual.save(path, "PNG", 0), qPrintable(path));
            return;
        }
        const QImage expected = normalised(QImage(path));
        QVERIFY2(!expected.isNull(), qPrintable(QStringLiteral("no picture %1").arg(path)));
        const QString difference = firstDifference(actual, expected);
        // The drawn picture is saved before QFAIL, because that macro leaves the function.
        if (!difference.isEmpty()) {
            const QString actualPath =
                QDir::current().filePath(QFileInfo(path).completeBaseName() + "-actual.png");
            actual.save(actualPath);
            QFAIL(qPrintable(QStringLiteral("%1 differs from %2 (%3), drawn: %4")
                                 .arg(QString::fromLatin1(QTest::currentDataTag()), path,
                                      difference, actualPath)));
        }
    }

    // The looks of the states no scene shows, drawn by the window's style for its own controls.
    void controlStates() {
        WindowDriver driver(editions::itEnEdition());
        driver.show();
        QVERIFY(QTest::qWaitForWindowActive(&driver.window));
        // There is no check of the scale here, so a "states" picture is needed for whatever scale
        // the process runs at.
        const QString difference =
            checkedAgainstReference(normalised(statesPicture(driver.window)), "states");
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
};

} // namespace glossary

QTEST_MAIN(glossary::WindowScreenshotTest)
#include "WindowScreenshotTest.moc"
