#include "app/MainWindow.h"
#include "edition/CompiledEdition.h"

#include <QAction>
#include <QApplication>
#include <QRadioButton>

// Shows the window of the compiled-in edition, for a look under Xvfb:
// window_preview [B] [about], or the same words in WINDOW_PREVIEW (scripts/screenshot.sh
// passes environment only).
int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    glossary::TfMain window(glossary::editions::compiledEdition());
    const QStringList arguments =
        QApplication::arguments() + qEnvironmentVariable("WINDOW_PREVIEW").split(QLatin1Char(' '));
    if (arguments.contains(QStringLiteral("B"))) {
        window.findChild<QRadioButton*>(QStringLiteral("rbIntLang2"))->click();
    }
    window.show();
    if (arguments.contains(QStringLiteral("about"))) {
        window.findChild<QAction*>(QStringLiteral("miAbout"))->trigger();
    }
    return QApplication::exec();
}
