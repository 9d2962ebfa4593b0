// The about panel: opened once by itself at the first activation, later on request.
#include "app/MainWindow.h"
#include "app/ScreenCursor.h"

#include <QDesktopServices>
#include <QFrame>
#include <QLineEdit>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

namespace glossary {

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
    pAbout->resize(pAbout->width(), 308);
    pAbout->move(pAbout->x(), (FormHeight() - pAbout->height()) / 2 - CaptionHeight());
    EditSearch->setFocus();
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

} // namespace glossary
