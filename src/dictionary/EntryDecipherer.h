#pragma once

#include <QString>

namespace glossary {

// Turns stored texts of the dictionary into the texts that are shown and searched.
// In an edition without a key (empty strEditionKey) a stored text is the text itself with
// line breaks written "#13#10".
class EntryDecipherer {
public:
    EntryDecipherer(const QString& PassPhrasePrefix, const QString& strEditionKey);

    QString DecryptThis(const QString& anEncryptedString) const;

private:
    bool m_hasKey;
};

} // namespace glossary
