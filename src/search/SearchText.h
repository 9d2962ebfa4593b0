#pragma once

#include "text/TextRoutines.h"

#include <QString>

namespace glossary {

// The search box text as searching and browsing read it: without the blanks and control
// characters (U+0000 to U+0020) around it; inner ones stay. The one place the box text is
// trimmed.
class SearchText {
public:
    explicit SearchText(const QString& searchBoxText) : m_text(trimControls(searchBoxText)) {}

    const QString& text() const { return m_text; }
    qsizetype length() const { return m_text.size(); }
    bool isEmpty() const { return m_text.isEmpty(); }

private:
    QString m_text;
};

} // namespace glossary
