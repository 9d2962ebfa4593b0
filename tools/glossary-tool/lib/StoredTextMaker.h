#pragma once

#include "EditionSettings.h"

#include <QString>

namespace glossary::tool {

// Turns a plain term or notes text into the form the edition stores: plain with line breaks
// written "#13#10" in an edition without a key.
class StoredTextMaker {
public:
    explicit StoredTextMaker(const EditionSettings& settings);

    QString StoredFormOf(const QString& plainText) const;

private:
    bool m_hasKey;
};

} // namespace glossary::tool
