// What the window hands to Windows itself: the title the task bar shows and the topmost style
// of stay on top, read back from the native window.
#include "WindowTestSupport.h"
#include "app/MainWindow.h"
#include "edition/CompiledEdition.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QtTest>
#include <array>
#include <windows.h>

namespace glossary {

namespace {

using test::Find;

HWND NativeWindow(const QWidget& window) {
    return reinterpret_cast<HWND>(window.winId());
}

bool IsTopmost(const QWidget& window) {
    return (GetWindowLongPtrW(NativeWindow(window), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

QString NativeTitle(const QWidget& window) {
    std::array<wchar_t, 512> text{};
    const int length = GetWindowTextW(NativeWindow(window), text.data(), int(text.size()));
    return QString::fromWCharArray(text.data(), length);
}

} // namespace

class WindowsPlatformTest : public QObject {
    Q_OBJECT

private slots:
    void stayOnTopSetsAndClearsTheTopmostStyle() {
        TfMain window(editions::compiledEdition());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect place = window.geometry();
        const HWND native = NativeWindow(window);
        auto* onTop = Find<QCheckBox>(window, "chkOnTop");
        QVERIFY(!IsTopmost(window));
        onTop->setChecked(true);
        QVERIFY(IsTopmost(window));
        onTop->setChecked(false);
        QVERIFY(!IsTopmost(window));
        // The same native window throughout, where it was.
        QCOMPARE(NativeWindow(window), native);
        QCOMPARE(window.geometry(), place);
        QVERIFY(window.isVisible());
    }

    void theTaskBarShowsTheTitleOfTheInterface() {
        const Edition& edition = editions::compiledEdition();
        TfMain window(edition);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Find<QRadioButton>(window, "rbIntLang2")->click();
        QTRY_COMPARE(NativeTitle(window), edition.constants.AppTitleIntB);
        Find<QRadioButton>(window, "rbIntLang1")->click();
        QTRY_COMPARE(NativeTitle(window), edition.constants.AppTitleIntA);
    }
};

} // namespace glossary

QTEST_MAIN(glossary::WindowsPlatformTest)
#include "WindowsPlatformTest.moc"
