#include "EditionCodeGenerator.h"

#include "EditionFields.h"
#include "InputLimits.h"

#include <QRegularExpression>
#include <QStringList>
#include <cstdio>
#include <variant>

namespace glossary::tool {

namespace {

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
constexpr std::size_t literalPieceLength = 2000;

// A u"" literal of the text; everything outside printable ASCII is escaped so that the
// generated file is plain ASCII whatever the compiler's source character set. Long texts are
// written as adjacent pieces.
std::string utf16Literal(const QString& text) {
    std::string out = "u\"";
    std::size_t pieceStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (out.size() - pieceStart >= literalPieceLength) {
            out += "\" u\"";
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
            ++i;
        } else {
            appendUniversalCharacter(out, unit);
        }
    }
    out += '"';
    return out;
}

std::string letterLiteral(char16_t letter) {
    return std::string("u'") + static_cast<char>(letter) + "'";
}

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

void appendEntries(std::string& out, const char* name, const std::vector<ArrangedEntry>& entries,
                   const StoredTextMaker& storedForm) {
    out += "constexpr EditionEntryRecord ";
    out += name;
    out += "[] = {\n";
    for (const ArrangedEntry& entry : entries) {
        out += "    {" + utf16Literal(storedForm.StoredFormOf(entry.term)) + ", " +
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
        out += "    " + utf16Literal(storedForm.StoredFormOf(text)) + ",\n";
    }
    out += "};\n\n";
}

constexpr const char* prologue =
    R"(// Generated by glossary-tool from an edition folder. Do not edit: edit the folder instead.

#include "edition/Edition.h"

#include <QString>

#include <string_view>

namespace glossary::editions {

namespace {

// The texts are static literals, so they are wrapped without being copied.
QString staticText(std::u16string_view literal) {
    return QString::fromRawData(reinterpret_cast<const QChar*>(literal.data()),
                                static_cast<qsizetype>(literal.size()));
}

)";

} // namespace

std::optional<QString> EditionSymbolProblem(const QString& symbol) {
    static const QRegularExpression identifier(QStringLiteral("^[a-z][A-Za-z0-9_]*$"));
    // C++ keywords and alternative tokens; words special in some places; the lower-case
    // macros of Qt, the C library and Windows headers, which would replace the name; and
    // every name the generated code itself declares or uses unqualified.
    static const QStringList taken = {
        QStringLiteral("alignas"),
        QStringLiteral("alignof"),
        QStringLiteral("and"),
        QStringLiteral("and_eq"),
        QStringLiteral("asm"),
        QStringLiteral("auto"),
        QStringLiteral("bitand"),
        QStringLiteral("bitor"),
        QStringLiteral("bool"),
        QStringLiteral("break"),
        QStringLiteral("case"),
        QStringLiteral("catch"),
        QStringLiteral("char"),
        QStringLiteral("char8_t"),
        QStringLiteral("char16_t"),
        QStringLiteral("char32_t"),
        QStringLiteral("class"),
        QStringLiteral("compl"),
        QStringLiteral("concept"),
        QStringLiteral("const"),
        QStringLiteral("consteval"),
        QStringLiteral("constexpr"),
        QStringLiteral("constinit"),
        QStringLiteral("const_cast"),
        QStringLiteral("continue"),
        QStringLiteral("co_await"),
        QStringLiteral("co_return"),
        QStringLiteral("co_yield"),
        QStringLiteral("decltype"),
        QStringLiteral("default"),
        QStringLiteral("delete"),
        QStringLiteral("do"),
        QStringLiteral("double"),
        QStringLiteral("dynamic_cast"),
        QStringLiteral("else"),
        QStringLiteral("enum"),
        QStringLiteral("explicit"),
        QStringLiteral("export"),
        QStringLiteral("extern"),
        QStringLiteral("false"),
        QStringLiteral("float"),
        QStringLiteral("for"),
        QStringLiteral("friend"),
        QStringLiteral("goto"),
        QStringLiteral("if"),
        QStringLiteral("inline"),
        QStringLiteral("int"),
        QStringLiteral("long"),
        QStringLiteral("mutable"),
        QStringLiteral("namespace"),
        QStringLiteral("new"),
        QStringLiteral("noexcept"),
        QStringLiteral("not"),
        QStringLiteral("not_eq"),
        QStringLiteral("nullptr"),
        QStringLiteral("operator"),
        QStringLiteral("or"),
        QStringLiteral("or_eq"),
        QStringLiteral("private"),
        QStringLiteral("protected"),
        QStringLiteral("public"),
        QStringLiteral("register"),
        QStringLiteral("reinterpret_cast"),
        QStringLiteral("requires"),
        QStringLiteral("return"),
        QStringLiteral("short"),
        QStringLiteral("signed"),
        QStringLiteral("sizeof"),
        QStringLiteral("static"),
        QStringLiteral("static_assert"),
        QStringLiteral("static_cast"),
        QStringLiteral("struct"),
        QStringLiteral("switch"),
        QStringLiteral("template"),
        QStringLiteral("this"),
        QStringLiteral("thread_local"),
        QStringLiteral("throw"),
        QStringLiteral("true"),
        QStringLiteral("try"),
        QStringLiteral("typedef"),
        QStringLiteral("typeid"),
        QStringLiteral("typename"),
        QStringLiteral("union"),
        QStringLiteral("unsigned"),
        QStringLiteral("using"),
        QStringLiteral("virtual"),
        QStringLiteral("void"),
        QStringLiteral("volatile"),
        QStringLiteral("wchar_t"),
        QStringLiteral("while"),
        QStringLiteral("xor"),
        QStringLiteral("xor_eq"),
        QStringLiteral("final"),
        QStringLiteral("override"),
        QStringLiteral("import"),
        QStringLiteral("module"),
        QStringLiteral("emit"),
        QStringLiteral("signals"),
        QStringLiteral("slots"),
        QStringLiteral("foreach"),
        QStringLiteral("forever"),
        QStringLiteral("assert"),
        QStringLiteral("errno"),
        QStringLiteral("stdin"),
        QStringLiteral("stdout"),
        QStringLiteral("stderr"),
        QStringLiteral("offsetof"),
        QStringLiteral("alloca"),
        QStringLiteral("major"),
        QStringLiteral("minor"),
        QStringLiteral("makedev"),
        QStringLiteral("setjmp"),
        QStringLiteral("va_arg"),
        QStringLiteral("va_copy"),
        QStringLiteral("va_end"),
        QStringLiteral("va_start"),
        QStringLiteral("min"),
        QStringLiteral("max"),
        QStringLiteral("interface"),
        QStringLiteral("near"),
        QStringLiteral("far"),
        QStringLiteral("small"),
        QStringLiteral("glossary"),
        QStringLiteral("editions"),
        QStringLiteral("std"),
        QStringLiteral("staticText"),
        QStringLiteral("literal"),
        QStringLiteral("edition"),
        QStringLiteral("lang1Entries"),
        QStringLiteral("lang2Entries"),
        QStringLiteral("notes"),
        QStringLiteral("lang1FirstLetters"),
        QStringLiteral("lang2FirstLetters"),
    };
    if (symbol.size() > SymbolMaxLength) {
        return QStringLiteral("is longer than %1 characters").arg(SymbolMaxLength);
    }
    if (!identifier.match(symbol).hasMatch()) {
        return QStringLiteral("is not a C++ identifier beginning with a lower-case letter a to z");
    }
    if (symbol.contains(QStringLiteral("__"))) {
        return QStringLiteral("holds \"__\", which C++ reserves");
    }
    if (taken.contains(symbol)) {
        return QStringLiteral("is a C++ keyword or a name the generated code or its headers "
                              "use");
    }
    return std::nullopt;
}

std::string GenerateEditionCode(const EditionSource& source, const StoredTextMaker& storedForm,
                                const QString& symbol) {
    const ArrangedGlossary& glossary = source.glossary;
    std::string out = prologue;
    appendEntries(out, "lang1Entries", glossary.lang1Entries, storedForm);
    appendEntries(out, "lang2Entries", glossary.lang2Entries, storedForm);
    appendNotes(out, glossary.notes, storedForm);
    appendFirstLetters(out, "lang1FirstLetters", glossary.lang1FirstLetters);
    appendFirstLetters(out, "lang2FirstLetters", glossary.lang2FirstLetters);
    out += "} // namespace\n\n";
    out += "const Edition& " + symbol.toStdString() + "() {\n";
    out += "    static const Edition edition{\n";
    appendFields(out, "EditionConstants", source.settings.constants, EditionConstantFields());
    appendKeySettings(out, source.settings.key);
    appendFields(out, "InterfaceStrings", source.settings.interfaceA, InterfaceStringFields());
    appendFields(out, "InterfaceStrings", source.settings.interfaceB, InterfaceStringFields());
    out += "        lang1Entries,\n        lang2Entries,\n        notes,\n"
           "        lang1FirstLetters,\n        lang2FirstLetters,\n    };\n";
    out += "    return edition;\n}\n\n} // namespace glossary::editions\n";
    return out;
}

} // namespace glossary::tool
