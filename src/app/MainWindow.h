#pragma once

#include "edition/Edition.h"

#include <QWidget>

namespace glossary {

// The one main window of the program.
class TfMain : public QWidget {
    Q_OBJECT

public:
    explicit TfMain(const Edition& edition, QWidget* parent = nullptr);

    const Edition& edition() const { return m_edition; }

private:
    void FormCreate();

    const Edition& m_edition;
};

} // namespace glossary
