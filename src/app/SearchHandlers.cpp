// The window side of searching and browsing: the search box, the search button, the option
// boxes and the display order.
#include "app/MainWindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace glossary {

void TfMain::btnSearch1Click() {}

void TfMain::EditSearchxChange() {
    lblResultsCount->clear();
    const QString text = EditSearch->text().trimmed();
    if (text.isEmpty()) {
        if (!timerFirstLetterSearch->isActive()) {
            timerFirstLetterSearch->start();
        }
        return;
    }
    if (text.size() >= 2 && !timerListViewSearch->isActive()) {
        timerListViewSearch->start();
    }
}

void TfMain::timerListViewSearchTimer() {
    timerListViewSearch->stop();
}

void TfMain::timerFirstLetterSearchTimer() {
    timerFirstLetterSearch->stop();
}

void TfMain::chkWholeWordsOnlyClick() {
    lblResultsCount->clear();
}

void TfMain::chkCaseSensitiveClick() {
    lblResultsCount->clear();
}

void TfMain::chkIgnoreAccentsClick() {
    lblResultsCount->clear();
}

// At least one language is always searched: unchecking the last one checks the other.
void TfMain::chkSearchInLang1Click() {
    if (!chkSearchInLang1->isChecked() && !chkSearchInLang2->isChecked()) {
        chkSearchInLang2->setChecked(true);
    }
    lblResultsCount->clear();
}

void TfMain::chkSearchInLang2Click() {
    if (!chkSearchInLang1->isChecked() && !chkSearchInLang2->isChecked()) {
        chkSearchInLang1->setChecked(true);
    }
    lblResultsCount->clear();
}

void TfMain::rbDisplayOrder1Click() {
    blnAllDataShown = false;
}

void TfMain::rbDisplayOrder2Click() {
    blnAllDataShown = false;
}

} // namespace glossary
