#pragma once

#include "dictionary/EditionKey.h"

#include <QString>
#include <memory>

namespace glossary {
namespace crypto {
class TCast256;
} // namespace crypto
} // namespace glossary

namespace glossary::tool {

// Turns a plain term or notes text into the form the edition stores. With a key: Base64 of
// the CAST-256/CFB-8 ciphertext of the text's UTF-16LE bytes under the edition key's pass
// phrase, every text starting from the same starting vector. Without a key: the text itself with
// its CR LF line breaks written "#13#10".
class StoredTextMaker {
public:
    // An empty key: an edition without a key.
    explicit StoredTextMaker(const EditionKey& key);
    ~StoredTextMaker();
    StoredTextMaker(const StoredTextMaker&) = delete;
    StoredTextMaker& operator=(const StoredTextMaker&) = delete;

    // Enciphering changes only the cipher's chaining state, which every call resets first.
    QString storedFormOf(const QString& plainText) const;

private:
    std::unique_ptr<crypto::TCast256> m_cipher; // none in an edition without a key
};

} // namespace glossary::tool
