#include "app/MainWindow.h"

namespace glossary {

TfMain::TfMain(const Edition& edition, QWidget* parent) : QWidget(parent), m_edition(edition) {
    setObjectName(QStringLiteral("fMain"));
    FormCreate();
}

void TfMain::FormCreate() {
    setWindowTitle(m_edition.constants.AppTitleIntA);
    setFixedSize(517, 462);
}

} // namespace glossary
