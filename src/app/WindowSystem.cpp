#include "app/WindowSystem.h"

#include <QDesktopServices>
#include <QScreen>
#include <QUrl>
#include <QUrlQuery>
#include <QWidget>
#include <QWindow>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace glossary {

#ifdef Q_OS_WIN
namespace {

// The theme library is looked up at run time: systems without it keep their look.
void setThemeAppPropertiesIfPresent(DWORD flags, HWND window) {
    HMODULE themeLibrary = LoadLibraryW(L"uxtheme.dll");
    if (themeLibrary == nullptr) {
        return;
    }
    using SetThemeAppPropertiesFunction = void(WINAPI*)(DWORD);
    // Through void (*)(), the cast every compiler takes for a looked-up function.
    const auto setProperties = reinterpret_cast<SetThemeAppPropertiesFunction>(
        reinterpret_cast<void (*)()>(GetProcAddress(themeLibrary, "SetThemeAppProperties")));
    if (setProperties != nullptr) {
        setProperties(flags);
        SendMessageW(window, WM_THEMECHANGED, 0, 0);
    }
    FreeLibrary(themeLibrary);
}

} // namespace
#endif

void centreOnScreen(QWidget& window) {
    if (const QScreen* screen = window.screen()) {
        QRect frame = window.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
}

void setStayOnTop(QWidget& window, bool onTop) {
#ifdef Q_OS_WIN
    constexpr UINT kKeepPlaceSizeAndActivation = SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE;
    SetWindowPos(reinterpret_cast<HWND>(window.winId()), onTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0,
                 0, 0, 0, kKeepPlaceSizeAndActivation);
#else
    // Told to the native window as it is: setting the widget's flag would destroy the native
    // window and show a new one, which loses the window's activation. Only its stacking
    // changes.
    const Qt::WindowFlags flags = window.windowFlags().setFlag(Qt::WindowStaysOnTopHint, onTop);
    window.overrideWindowFlags(flags);
    if (QWindow* native = window.windowHandle()) {
        native->setFlags(flags);
    }
#endif
}

void DisableThemesApp([[maybe_unused]] QWidget& window) {
#ifdef Q_OS_WIN
    setThemeAppPropertiesIfPresent(0, reinterpret_cast<HWND>(window.winId()));
#endif
}

void EnableThemesApp([[maybe_unused]] QWidget& window) {
#ifdef Q_OS_WIN
    setThemeAppPropertiesIfPresent(7, reinterpret_cast<HWND>(window.winId()));
#endif
}

void SHOpen(const QString& fileName, const QString& parameters) {
    if (fileName.isEmpty()) {
        return;
    }
    QUrl url = QUrl::fromUserInput(fileName);
    if (!parameters.isEmpty()) {
        url.setQuery(QUrlQuery(parameters));
    }
    QDesktopServices::openUrl(url);
}

} // namespace glossary
