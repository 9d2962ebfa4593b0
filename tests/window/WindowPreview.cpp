#include "WindowTestEdition.h"
#include "app/MainWindow.h"

#include <QApplication>
#include <QRadioButton>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const glossary::Edition edition = glossary::test::WindowTestEdition();
    glossary::TfMain window(edition);
    if (argc > 1 && QString::fromLocal8Bit(argv[1]) == QStringLiteral("B")) {
        window.findChild<QRadioButton*>(QStringLiteral("rbIntLang2"))->click();
    }
    window.show();
    return QApplication::exec();
}
