#pragma once

#include "text/TextRoutines.h"

#include <QString>

namespace glossary {

// The search box text as searching and browsing read it: without the blanks and control
// characters (U+0000 to U+0020) around it; inner ones stay. The one place the box text is
// trimmed.
class SearchText {
public:
    explicit SearchText(const QString& SearchBoxText) : FText(TrimControls(SearchBoxText)) {}

    const QString& Text() const { return FText; }
    qsizetype Length() const { return FText.size(); }
    bool IsEmpty() const { return FText.isEmpty(); }

private:
    QString FText;
};

} // namespace glossary
