#pragma once

namespace glossary::crypto {

// The modes of operation of a block cipher's Encrypt and Decrypt.
enum class TCipherMode { cmCBC, cmCFB8bit, cmCFBblock, cmOFB, cmCTR };

} // namespace glossary::crypto
