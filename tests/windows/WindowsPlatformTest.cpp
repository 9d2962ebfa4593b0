// What the window hands to Windows itself, read back from Windows: the title the task bar
// shows, the window's place in the task bar, the topmost style of stay on top, the system
// menu reached by the keyboard, and the web address given to the shell.
#include "WindowDriver.h"
#include "app/MainWindow.h"
#include "edition/CompiledEdition.h"

#include <QCheckBox>
#include <QMenu>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <array>
#include <string>
#include <windows.h>

namespace glossary {

namespace {

using test::find;
using test::WindowDriver;

HWND NativeWindow(const QWidget& window) {
    return reinterpret_cast<HWND>(window.winId());
}

LONG_PTR ExtendedStyle(const QWidget& window) {
    return GetWindowLongPtrW(NativeWindow(window), GWL_EXSTYLE);
}

bool IsTopmost(const QWidget& window) {
    return (ExtendedStyle(window) & WS_EX_TOPMOST) != 0;
}

QString nativeTitle(const QWidget& window) {
    std::array<wchar_t, 512> text{};
    const int length = GetWindowTextW(NativeWindow(window), text.data(), int(text.size()));
    return QString::fromWCharArray(text.data(), length);
}

// Keys pressed and released through Windows' own input queue, in order and at a typist's
// pace: a window that opens on a key press is there before the next key comes.
void PressKeysOneByOne(std::initializer_list<WORD> down) {
    const auto send = [](WORD key, DWORD flags) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key;
        input.ki.dwFlags = flags;
        SendInput(1, &input, sizeof(INPUT));
        QTest::qWait(100);
    };
    for (const WORD key : down) {
        send(key, 0);
    }
    for (auto key = std::rbegin(down); key != std::rend(down); ++key) {
        send(*key, KEYEVENTF_KEYUP);
    }
}

bool RunsUnderWine() {
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

// The command the shell opens https addresses with, replaced for the handler's life by one
// that writes the address it is given into a file, and then put back as it was.
class RecordingHttpsHandler {
public:
    explicit RecordingHttpsHandler(const QString& recordFile) {
        if (RegCreateKeyExW(HKEY_CLASSES_ROOT, L"https\\shell\\open\\command", 0, nullptr, 0,
                            KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &m_key,
                            nullptr) != ERROR_SUCCESS) {
            m_key = nullptr;
            return;
        }
        std::array<wchar_t, 1024> old{};
        DWORD size = DWORD(sizeof old - sizeof(wchar_t));
        m_hadCommand =
            RegQueryValueExW(m_key, nullptr, nullptr, nullptr, reinterpret_cast<BYTE*>(old.data()),
                             &size) == ERROR_SUCCESS;
        m_oldCommand = old.data();
        // The shell puts the address where the command says %1.
        Set((QStringLiteral("cmd.exe /c echo %1> \"") + QDir::toNativeSeparators(recordFile) +
             QLatin1Char('"'))
                .toStdWString());
    }
    ~RecordingHttpsHandler() {
        if (m_key == nullptr) {
            return;
        }
        if (m_hadCommand) {
            Set(m_oldCommand);
        } else {
            RegDeleteValueW(m_key, nullptr);
        }
        RegCloseKey(m_key);
    }
    RecordingHttpsHandler(const RecordingHttpsHandler&) = delete;
    RecordingHttpsHandler& operator=(const RecordingHttpsHandler&) = delete;

    bool made() const { return m_key != nullptr; }

private:
    void Set(const std::wstring& command) const {
        RegSetValueExW(m_key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(command.c_str()),
                       DWORD((command.size() + 1) * sizeof(wchar_t)));
    }

    HKEY m_key = nullptr;
    bool m_hadCommand = false;
    std::wstring m_oldCommand;
};

QString ReadText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()).trimmed()
                                          : QString();
}

} // namespace

class WindowsPlatformTest : public QObject {
    Q_OBJECT

private slots:
    // A new Wine prefix builds its font cache when the first window shows, which can take
    // longer than a test waits for a window.
    void initTestCase() {
        QWidget first;
        first.show();
        QVERIFY(QTest::qWaitForWindowExposed(&first, 300000));
    }

    void stayOnTopSetsAndClearsTheTopmostStyle() {
        WindowDriver driver(editions::compiledEdition());
        driver.show();
        TfMain& window = driver.window;
        const QRect place = window.geometry();
        const HWND native = NativeWindow(window);
        auto* onTop = find<QCheckBox>(window, "chkOnTop");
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

    void stayOnTopLeavesTheForegroundWindowAlone() {
        WindowDriver driver(editions::compiledEdition());
        driver.show();
        TfMain& window = driver.window;
        QWidget other;
        other.show();
        other.activateWindow();
        QTRY_COMPARE(GetForegroundWindow(), NativeWindow(other));
        find<QCheckBox>(window, "chkOnTop")->setChecked(true);
        QTest::qWait(200);
        QCOMPARE(GetForegroundWindow(), NativeWindow(other));
        QVERIFY(IsTopmost(window));
    }

    void theTaskBarShowsTheTitleOfTheInterface() {
        const Edition& edition = editions::compiledEdition();
        WindowDriver driver(edition);
        driver.show();
        QTRY_COMPARE(nativeTitle(driver.window), edition.constants.AppTitleIntA);
        test::switchInterface(driver.window, true);
        QTRY_COMPARE(nativeTitle(driver.window), edition.constants.AppTitleIntB);
        test::switchInterface(driver.window, false);
        QTRY_COMPARE(nativeTitle(driver.window), edition.constants.AppTitleIntA);
    }

    // Without a system frame the window must still be one the task bar lists: unowned and no
    // tool window. Its own minimise button sends it there.
    void theWindowHasATaskBarButtonAndMinimisesToIt() {
        WindowDriver driver(editions::compiledEdition());
        driver.show();
        TfMain& window = driver.window;
        QCOMPARE(GetWindow(NativeWindow(window), GW_OWNER), HWND(nullptr));
        QCOMPARE(ExtendedStyle(window) & WS_EX_TOOLWINDOW, LONG_PTR(0));
        find<QToolButton>(window, "skinMinimiseButton")->click();
        QTRY_VERIFY(IsIconic(NativeWindow(window)));
        window.showNormal();
        QTRY_VERIFY(!IsIconic(NativeWindow(window)));
    }

    // Alt+Space from Windows' input queue opens the window's own system menu, in the
    // interface's language, and its Close item ends the window.
    void altSpaceOpensTheSystemMenuWhoseCloseEndsTheWindow() {
        const Edition& edition = editions::compiledEdition();
        WindowDriver driver(edition);
        driver.show();
        TfMain& window = driver.window;
        window.activateWindow();
        QTRY_COMPARE(GetForegroundWindow(), NativeWindow(window));
        auto* menu = find<QMenu>(window, "menuSystem");
        const HWND native = NativeWindow(window);
        PressKeysOneByOne({VK_MENU, VK_SPACE});
        QTRY_VERIFY(menu->isVisible());
        QVERIFY(IsWindowVisible(NativeWindow(*menu)));
        QStringList items;
        for (const QAction* action : menu->actions()) {
            items << action->text();
        }
        QCOMPARE(items, (QStringList{edition.interfaceA.AboutText, edition.interfaceA.CloseText}));
        // Up from no item reaches the last one, Close.
        PressKeysOneByOne({VK_UP});
        PressKeysOneByOne({VK_RETURN});
        QTRY_VERIFY(!window.isVisible());
        QVERIFY(!IsWindowVisible(native));
    }

    // The logo's web address goes to whatever the shell opens https addresses with. Under
    // Wine the test puts its own recorder there for a moment; on Windows itself the user's
    // choice of browser comes first, so there the test does not run.
    void theLogoHandsTheWebAddressToTheShell() {
        if (!RunsUnderWine()) {
            QSKIP("on Windows itself the shell would open the user's browser");
        }
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString record = folder.filePath(QStringLiteral("opened.txt"));
        const RecordingHttpsHandler handler(record);
        QVERIFY(handler.made());

        const Edition& edition = editions::compiledEdition();
        WindowDriver driver(edition);
        driver.show();
        test::openAboutPanel(driver.window);
        QTest::mouseClick(find(driver.window, "Image2"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(ReadText(record), edition.constants.WebAddress, 30000);
    }
};

} // namespace glossary

QTEST_MAIN(glossary::WindowsPlatformTest)
#include "WindowsPlatformTest.moc"
