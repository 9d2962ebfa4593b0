// What the main window does as a window: staying on top, the system menu, the first
// activation, the about panel (opened once by itself at the first activation, later on
// request), clicks on its background and the information picture, and visual styles.
#include "app/AboutPanel.h"
#include "app/MainWindow.h"
#include "app/OptionsPanel.h"
#include "app/ScreenCursor.h"
#include "app/SearchRow.h"

#include <QDesktopServices>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <QWindow>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace glossary {

#ifdef Q_OS_WIN
namespace {

// The theme library is looked up at run time: systems without it keep their look.
void SetThemeAppPropertiesIfPresent(DWORD flags, HWND window) {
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

void TfMain::chkOnTopClick() {
    ApplyStayOnTop(pOptions->onTop());
}

void TfMain::ApplyStayOnTop(bool onTop) {
#ifdef Q_OS_WIN
    constexpr UINT kKeepPlaceSizeAndActivation = SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE;
    SetWindowPos(reinterpret_cast<HWND>(winId()), onTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 kKeepPlaceSizeAndActivation);
#else
    // Told to the native window as it is: setting the widget's flag would destroy the native
    // window and show a new one, which loses the window's activation. The window keeps its
    // place, size and activation; only its stacking changes.
    const Qt::WindowFlags flags = windowFlags().setFlag(Qt::WindowStaysOnTopHint, onTop);
    overrideWindowFlags(flags);
    if (QWindow* native = windowHandle()) {
        native->setFlags(flags);
    }
#endif
}

void TfMain::LoadAboutPanel() {
    EnableControls(false);
    pAbout->raise();
    pAbout->show();
    // The working controls have just lost the focus; the panel takes it, so that a screen
    // reader reads it and Escape reaches it.
    pAbout->setFocus();
}

void TfMain::CloseAboutPanel() {
    timerAbout->stop();
    pAbout->hide();
    EnableControls(true);
    SetScreenCursor(Qt::ArrowCursor);
    // From now on the panel is tall enough to show the warranty notice.
    pAbout->centreVertically(308, FormHeight(), CaptionHeight());
    pSearch->focusBox(false);
}

void TfMain::SHOpen(const QString& FileName, const QString& Parameters) {
    if (FileName.isEmpty()) {
        return;
    }
    QUrl url = QUrl::fromUserInput(FileName);
    if (!Parameters.isEmpty()) {
        url.setQuery(QUrlQuery(Parameters));
    }
    QDesktopServices::openUrl(url);
}

void TfMain::miAboutClick() {
    LoadAboutPanel();
}

void TfMain::timerAboutTimer() {
    CloseAboutPanel();
}

void TfMain::pAboutClick() {
    CloseAboutPanel();
}

void TfMain::Image2Click() {
    SHOpen(m_edition.constants.WebAddress, QString());
}

void TfMain::pAboutMouseMove() {
    SetScreenCursor(Qt::ArrowCursor);
}

void TfMain::Image2MouseMove() {
    SetScreenCursor(Qt::PointingHandCursor);
}

void TfMain::FormActivate() {
    if (blnFirstActivation) {
        LoadAboutPanel();
        timerAbout->start();
    }
    blnFirstActivation = false;
}

void TfMain::FormClick() {
    if (pAbout->isVisible()) {
        CloseAboutPanel();
    }
}

void TfMain::imgInfoClick() {
    if (pAbout->isVisible()) {
        CloseAboutPanel();
    } else {
        LoadAboutPanel();
    }
}

void TfMain::miCloseClick() {
    close();
}

// Visual styles exist on Windows only; elsewhere the progress bar takes its colours from its
// palette and the look stays as it is.
void TfMain::DisableThemesApp() {
#ifdef Q_OS_WIN
    SetThemeAppPropertiesIfPresent(0, reinterpret_cast<HWND>(winId()));
#endif
}

void TfMain::EnableThemesApp() {
#ifdef Q_OS_WIN
    SetThemeAppPropertiesIfPresent(7, reinterpret_cast<HWND>(winId()));
#endif
}

} // namespace glossary
