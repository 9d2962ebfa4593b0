// The window's look, pixel for pixel: every scene is drawn offscreen at the process's scale
// and compared with its picture in the reference folder. A refactoring of the window must
// leave every picture as it is.

#include "TestEditions.h"
#include "WindowDriver.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QtTest>
#include <iterator>

namespace glossary {

namespace {

using test::WindowDriver;

// The scale of this process as it appears in the pictures' names: 100, 150 or 200.
QString scalePercent() {
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
    return QString::number(qRound(factor * 100));
}

bool recording() {
    return qEnvironmentVariableIntValue("GLOSSARY_RECORD_SCREENSHOTS") == 1;
}

QString referencePath(const QString& scene) {
    return QStringLiteral(GLOSSARY_SCREENSHOT_REFERENCE "/%1-%2.png").arg(scene, scalePercent());
}

QImage normalised(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The first pixel where Actual differs from Expected, for the failure message.
QString firstDifference(const QImage& actual, const QImage& expected) {
    if (actual.size() != expected.size()) {
        return QStringLiteral("size %1x%2, expected %3x%4")
            .arg(actual.width())
            .arg(actual.height())
            .arg(expected.width())
            .arg(expected.height());
    }
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            if (actual.pixel(x, y) != expected.pixel(x, y)) {
                return QStringLiteral("first difference at %1,%2").arg(x).arg(y);
            }
        }
    }
    return {};
}

// A scene: its name, the edition and what is done to the shown window before it is drawn.
struct Scene {
    const char* name;
    const Edition& (*edition)();
    void (*act)(WindowDriver&);
    // Also drawn at 150 % and 200 %.
    bool atEveryScale = false;
};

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
         test::find<QCheckBox>(driver.window, "chkSearchInNotes")->click();
         driver.search(QStringLiteral("corrente"));
     },
     true},
    {"notes-one-language", editions::notesOneLanguageEdition,
     [](WindowDriver& driver) {
         driver.select(3);
     }},
};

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
        for (std::size_t index = 0; index < std::size(Scenes); ++index) {
            QTest::newRow(Scenes[index].name) << static_cast<int>(index);
        }
    }

    void scenes() {
        QFETCH(int, scene);
        const Scene& shown = Scenes[scene];
        if (scalePercent() != QStringLiteral("100") && !shown.atEveryScale) {
            QSKIP("drawn at 100 % only");
        }
        WindowDriver driver(shown.edition());
        driver.show();
        QVERIFY(QTest::qWaitForWindowActive(&driver.window));
        shown.act(driver);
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
        if (!difference.isEmpty()) {
            const QString actualPath =
                QDir::current().filePath(QFileInfo(path).completeBaseName() + "-actual.png");
            actual.save(actualPath);
            QFAIL(qPrintable(QStringLiteral("%1 differs from %2 (%3), drawn: %4")
                                 .arg(QString::fromLatin1(QTest::currentDataTag()), path,
                                      difference, actualPath)));
        }
    }
};

} // namespace glossary

QTEST_MAIN(glossary::WindowScreenshotTest)
#include "WindowScreenshotTest.moc"
