#pragma once

#include "dictionary/EditionKey.h"

#include <QString>
#include <memory>

namespace glossary {

namespace crypto {
class TCast256;
} // namespace crypto

// Turns stored texts of the dictionary into the texts that are shown and searched.
//
// With a key a stored text is Base64 of the CAST-256/CFB-8 ciphertext of the text's UTF-16LE
// bytes under the edition key's pass phrase. The cipher is set up once here; each text then
// starts again from the starting vector, which gives the same texts as a fresh set-up per
// text.
//
// Without a key a stored text is the text itself with line breaks written "#13#10".
class EntryDecipherer {
public:
    explicit EntryDecipherer(const EditionKey& key);
    ~EntryDecipherer();
    EntryDecipherer(const EntryDecipherer&) = delete;
    EntryDecipherer& operator=(const EntryDecipherer&) = delete;
    EntryDecipherer(EntryDecipherer&&) noexcept;
    EntryDecipherer& operator=(EntryDecipherer&&) noexcept;

    // Deciphering changes only the cipher's chaining state, which every call resets first,
    // so the call is const for its users.
    QString DecryptThis(const QString& anEncryptedString) const;

private:
    std::unique_ptr<crypto::TCast256> m_cipher; // none in an edition without a key
};

} // namespace glossary
