/*
 * Writes an edition out as C++ source text: the arranged entries, notes and first letters become
 * constexpr arrays, and a function returns one static Edition built from them. generateEditionCode
 * puts the pieces together in the order a compiler must meet them, and the append helpers add
 * their piece to the same growing string. Edition texts pass through utf16Literal; terms and notes
 * are first put in stored form by the StoredTextMaker. The symbol must have passed
 * editionSymbolProblem beforehand, since generateEditionCode pastes it into names without checking
 * it.
 */
#include "EditionCodeGenerator.h"

#include "EditionFields.h"
#include "InputLimits.h"

#include <QRegularExpression>
#include <QStringList>
#include <cstdio>
#include <variant>

namespace glossary::tool {

namespace {

// An octal escape ends after three digits and three are always written, so a digit that follows in
// the text stays separate: a line feed before 7 gives \0127. Units passed here are below 0xA0,
// which makes \237 the largest.
void appendOctalEscape(std::string& out, char16_t unit) {
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\%03o", static_cast<unsigned>(unit));
    out += escape;
}

void appendUniversalCharacter(std::string& out, char32_t codePoint) {
    char escape[16];
    if (codePoint > 0xFFFF) {
        std::snprintf(escape, sizeof escape, "\\U%08X", static_cast<unsigned>(codePoint));
    } else {
        std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(codePoint));
    }
    out += escape;
}

// MSVC refuses a single string literal longer than 16 KiB; adjacent pieces are joined
// by every compiler (MSVC up to 64 KiB in all).
constexpr std::size_t LiteralPieceLength = 2000;

// A u"" literal of the text; everything outside printable ASCII is escaped so that the
// generated file is plain ASCII whatever the compiler's source character set. Long texts are
// written as adjacent pieces.
std::string utf16Literal(const QString& text) {
    std::string out = "u\"";
    std::size_t pieceStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (out.size() - pieceStart >= LiteralPieceLength) {
            out += "\" u\"";
            // The new piece is counted from its u, two characters back, just as the first piece is
            // counted from the u at 0.
            pieceStart = out.size() - 2;
        }
        const char16_t unit = text[i].unicode();
        if (unit == u'"' || unit == u'\\') {
            out += '\\';
            out += static_cast<char>(unit);
        } else if (unit == u'?' && i > 0 && text[i - 1] == u'?') {
            // "??" followed by another character is a trigraph to older compilers.
            out += "\\?";
        } else if (unit >= 0x20 && unit < 0x7F) {
            out += static_cast<char>(unit);
        } else if (unit < 0xA0) {
            appendOctalEscape(out, unit);
        } else if (QChar::isHighSurrogate(unit) && i + 1 < text.size() &&
                   text[i + 1].isLowSurrogate()) {
            appendUniversalCharacter(out, QChar::surrogateToUcs4(unit, text[i + 1].unicode()));
            // The low half has been written as part of the pair and must not be met again as a
            // unit of its own.
            ++i;
        } else {
            appendUniversalCharacter(out, unit);
        }
    }
    out += '"';
    return out;
}

// The letter is narrowed to one char and not escaped, so it has to be a plain letter such as
// letterGroupOf returns: b gives u'b'.
std::string letterLiteral(char16_t letter) {
    return std::string("u'") + static_cast<char>(letter) + "'";
}

// Writes designated initialisers in the order of fields, which must be the declaration order of
// Record, since C++20 accepts no other. The variant in a descriptor tells which type of member to
// write; std::to_string promotes a std::uint8_t to int, so 2 comes out as the digit 2.
template <typename Record>
void appendFields(std::string& out, const char* typeName, const Record& record,
                  std::span<const FieldDescriptor<Record>> fields) {
    out += "        ";
    out += typeName;
    out += "{\n";
    for (const auto& field : fields) {
        out += "            .";
        out += field.name;
        out += " = ";
        if (const auto* text = std::get_if<QString Record::*>(&field.member)) {
            out += "staticText(" + utf16Literal(record.*(*text)) + ")";
        } else if (const auto* integer = std::get_if<int Record::*>(&field.member)) {
            out += std::to_string(record.*(*integer));
        } else {
            out += std::to_string(record.*std::get<std::uint8_t Record::*>(field.member));
        }
        out += ",\n";
    }
    out += "        },\n";
}

// The key settings are compiled in as they are; only EditionKey makes a key of them.
void appendKeySettings(std::string& out, const EditionKeySettings& key) {
    out += "        EditionKeySettings{\n";
    out +=
        "            .PassPhrasePrefix = staticText(" + utf16Literal(key.PassPhrasePrefix) + "),\n";
    out += "            .EditionKeyHex = staticText(" + utf16Literal(key.EditionKeyHex) + "),\n";
    out += "        },\n";
}

// The four values are given by position, so their order here must follow the members of
// EditionEntryRecord.
void appendEntries(std::string& out, const char* name, const std::vector<ArrangedEntry>& entries,
                   const StoredTextMaker& storedForm) {
    out += "constexpr EditionEntryRecord ";
    out += name;
    out += "[] = {\n";
    for (const ArrangedEntry& entry : entries) {
        out += "    {" + utf16Literal(storedForm.storedFormOf(entry.term)) + ", " +
               std::to_string(entry.partnerIndex) + ", " + letterLiteral(entry.letter) + ", " +
               std::to_string(entry.pairId) + "},\n";
    }
    out += "};\n\n";
}

void appendFirstLetters(std::string& out, const char* name,
                        const std::vector<ArrangedFirstLetter>& table) {
    out += "constexpr EditionFirstLetterRecord ";
    out += name;
    out += "[] = {\n";
    for (const ArrangedFirstLetter& group : table) {
        out += "    {" + letterLiteral(group.letter) + ", " + std::to_string(group.indexPosition) +
               "},\n";
    }
    out += "};\n\n";
}

void appendNotes(std::string& out, const std::vector<QString>& notes,
                 const StoredTextMaker& storedForm) {
    out += "constexpr std::u16string_view notes[] = {\n";
    for (const QString& text : notes) {
        out += "    " + utf16Literal(storedForm.storedFormOf(text)) + ",\n";
    }
    out += "};\n\n";
}

// The leading line break ends the line of GeneratedCodeMark, which is put directly in front, so
// the first #include starts a line of its own.
constexpr const char* Prologue = R"(

#include "edition/Edition.h"

#include <QString>

#include <string_view>

)";

// The texts are static literals, so they are wrapped without being copied.
constexpr const char* StaticTextFunction = R"(
namespace {

QString staticText(std::u16string_view literal) {
    return QString::fromRawData(reinterpret_cast<const QChar*>(literal.data()),
                                static_cast<qsizetype>(literal.size()));
}

)";

} // namespace

std::optional<QString> editionSymbolProblem(const QString& symbol) {
    static const QRegularExpression Identifier(QStringLiteral("^[a-z][A-Za-z0-9_]*$"));
    // Names a Windows file cannot have, whatever its extension; the name is also the file's.
    static const QRegularExpression DeviceName(
        QStringLiteral("^(con|prn|aux|nul|com[0-9]|lpt[0-9])$"),
        QRegularExpression::CaseInsensitiveOption);
    if (symbol.size() > SymbolMaxLength) {
        return QStringLiteral("is longer than %1 characters").arg(SymbolMaxLength);
    }
    if (!Identifier.match(symbol).hasMatch()) {
        return QStringLiteral("is not a C++ identifier beginning with a lower-case letter a to z");
    }
    // The pattern above forces a letter at the front, so the prefix glossary_ cannot form a double
    // underscore at the join; only the inside of the symbol needs this test.
    if (symbol.contains(QStringLiteral("__"))) {
        return QStringLiteral("holds \"__\", which C++ reserves");
    }
    // The pattern covers the whole name, so com1 is refused while com10 and console pass.
    if (DeviceName.match(symbol).hasMatch()) {
        return QStringLiteral("is a device name on Windows, where %1.cpp cannot be a file")
            .arg(symbol);
    }
    return std::nullopt;
}

// The prefix also makes a usable name of a symbol that is a C++ keyword: int becomes glossary_int.
std::string editionFunctionName(const QString& symbol) {
    return "glossary_" + symbol.toStdString();
}

std::string generateEditionCode(const EditionSource& source, const StoredTextMaker& storedForm,
                                const QString& symbol) {
    const ArrangedGlossary& glossary = source.glossary;
    const std::string function = editionFunctionName(symbol);
    // The edition's parts live in a namespace of their own, so that editions can share a
    // translation unit (as in a unity build).
    const std::string parts = "glossary_parts_" + symbol.toStdString();
    std::string out = std::string(GeneratedCodeMark) + Prologue;
    out += "namespace glossary::editions::" + parts + " {\n" + StaticTextFunction;
    appendEntries(out, "lang1Entries", glossary.lang1Entries, storedForm);
    appendEntries(out, "lang2Entries", glossary.lang2Entries, storedForm);
    appendNotes(out, glossary.notes, storedForm);
    appendFirstLetters(out, "lang1FirstLetters", glossary.lang1FirstLetters);
    appendFirstLetters(out, "lang2FirstLetters", glossary.lang2FirstLetters);
    // Closes the unnamed namespace that StaticTextFunction opened.
    out += "} // namespace\n\n";
    out += "} // namespace glossary::editions::" + parts + "\n\n";
    out += "namespace glossary::editions {\n\n";
    out += "const Edition& " + function + "() {\n";
    // Lets the function use the arrays and staticText by their short names, although they lie in
    // the edition's own namespace.
    out += "    using namespace " + parts + ";\n";
    out += "    static const Edition edition{\n";
    // The parts of the Edition are given by position: constants, key, interface A, interface B,
    // entries, notes, first letters. This sequence must match the members of Edition.
    appendFields(out, "EditionConstants", source.settings.constants, editionConstantFields());
    appendKeySettings(out, source.settings.key);
    appendFields(out, "InterfaceStrings", source.settings.interfaceA, interfaceStringFields());
    appendFields(out, "InterfaceStrings", source.settings.interfaceB, interfaceStringFields());
    out += "        lang1Entries,\n        lang2Entries,\n        notes,\n"
           "        lang1FirstLetters,\n        lang2FirstLetters,\n    };\n";
    out += "    return edition;\n}\n\n} // namespace glossary::editions\n";
    return out;
}

} // namespace glossary::tool
