#include "GlossaryImport.h"

#include "EditionSource.h"
#include "EditionSourceError.h"
#include "GlossaryRules.h"
#include "GlossaryTsvReader.h"
#include "InputLimits.h"
#include "TextFile.h"

#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <optional>

namespace glossary::tool {

namespace {

// A language tag's subtags in lower case ("en-GB" and "EN_gb" alike: en, gb).
QStringList subtagsOf(const QString& tag) {
    return tag.trimmed().toLower().replace(u'_', u'-').split(u'-');
}

// Whether a text tagged `tagged` is in the language asked for: the same tag, or one of them
// a prefix of the other by whole subtags ("en" takes "en-GB", "en-GB" takes "en"). Two
// regional forms ("en-GB", "en-US") never match each other.
bool languageMatches(const QString& asked, const QString& tagged) {
    const QStringList askedSubtags = subtagsOf(asked);
    const QStringList taggedSubtags = subtagsOf(tagged);
    const qsizetype common = std::min(askedSubtags.size(), taggedSubtags.size());
    return !askedSubtags.front().isEmpty() &&
           askedSubtags.first(common) == taggedSubtags.first(common);
}

bool sameLanguageTag(const QString& asked, const QString& tagged) {
    return subtagsOf(asked) == subtagsOf(tagged);
}

int lineAt(QStringView text, qsizetype position) {
    return static_cast<int>(text.first(position).count(u'\n')) + 1;
}

// --- Encoding ---------------------------------------------------------------------------

enum class ByteForm { Utf8, Utf16LittleEndian, Utf16BigEndian };

ByteForm byteFormOf(const QString& path, QByteArrayView bytes) {
    // Sized views: the marks hold NUL bytes.
    if (bytes.startsWith(QByteArrayView("\xFF\xFE\x00\x00", 4)) ||
        bytes.startsWith(QByteArrayView("\x00\x00\xFE\xFF", 4))) {
        throw EditionSourceError(path, 1,
                                 QStringLiteral("the file is UTF-32; only UTF-8 and UTF-16 "
                                                "termbases are read"));
    }
    if (bytes.startsWith("\xFF\xFE")) {
        return ByteForm::Utf16LittleEndian;
    }
    if (bytes.startsWith("\xFE\xFF")) {
        return ByteForm::Utf16BigEndian;
    }
    return ByteForm::Utf8;
}

QString utf16Text(const QString& path, QByteArrayView bytes, ByteForm form) {
    bytes = bytes.sliced(2); // the byte-order mark
    if (bytes.size() % 2 != 0) {
        throw EditionSourceError(path, 1,
                                 QStringLiteral("the file begins as UTF-16 but has an odd number "
                                                "of bytes"));
    }
    QString text(bytes.size() / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const auto first = static_cast<unsigned char>(bytes[2 * i]);
        const auto second = static_cast<unsigned char>(bytes[2 * i + 1]);
        text[i] = QChar(static_cast<char16_t>(
            form == ByteForm::Utf16LittleEndian ? first | (second << 8U) : (first << 8U) | second));
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
        } else if (text[i].isSurrogate()) {
            throw EditionSourceError(path, lineAt(text, i),
                                     QStringLiteral("invalid UTF-16: an unpaired surrogate"));
        }
    }
    return text;
}

QString utf8Text(const QString& path, QByteArrayView bytes) {
    QString text;
    text.reserve(bytes.size());
    try {
        ForEachUtf8Line(path, bytes, [&text](int lineNumber, const QString& line) {
            if (lineNumber > 1) {
                text += u'\n';
            }
            text += line;
        });
    } catch (const EditionSourceError& error) {
        throw EditionSourceError(path, error.line(),
                                 QStringLiteral("invalid UTF-8: the bytes are not the UTF-8 that "
                                                "the file declares (or that XML assumes without "
                                                "a declaration)"));
    }
    return text;
}

// The encoding named in the XML declaration that opens the text (after a byte-order mark),
// or an empty text when there is none; the whole declaration is read, however long.
QString declaredEncoding(QStringView text) {
    if (text.startsWith(u'\uFEFF')) {
        text = text.sliced(1);
    }
    if (!text.startsWith(u"<?xml") || text.size() < 6 || !text[5].isSpace()) {
        return QString();
    }
    const qsizetype end = text.indexOf(u"?>");
    static const QRegularExpression encoding(
        QStringLiteral(R"re(\sencoding\s*=\s*(?:"([^"]*)"|'([^']*)'))re"));
    const QRegularExpressionMatch match =
        encoding.match(text.first(end < 0 ? text.size() : end).toString());
    return match.hasMatch() ? match.captured(1) + match.captured(2) : QString();
}

void checkDeclaredEncoding(const QString& path, const QString& text, ByteForm form) {
    const QString declared = declaredEncoding(text);
    if (declared.isEmpty()) {
        return;
    }
    const QString name = declared.toLower();
    const bool isUtf8 = name == u"utf-8" || name == u"utf8";
    const bool isUtf16 = name == u"utf-16" || name == u"utf-16le" || name == u"utf-16be";
    if (!isUtf8 && !isUtf16) {
        throw EditionSourceError(path, 1,
                                 QStringLiteral("the file declares the encoding \"%1\"; only "
                                                "UTF-8 and UTF-16 termbases are read (convert "
                                                "it to UTF-8)")
                                     .arg(declared));
    }
    if (isUtf16 != (form != ByteForm::Utf8)) {
        throw EditionSourceError(path, 1,
                                 QStringLiteral("the file declares the encoding \"%1\" but its "
                                                "bytes are %2")
                                     .arg(declared, form == ByteForm::Utf8
                                                        ? QStringLiteral("not UTF-16 (no UTF-16 "
                                                                         "byte-order mark)")
                                                        : QStringLiteral("UTF-16")));
    }
}

// The file's text, decoded as its bytes and its declaration agree it is.
QString tbxText(const QString& path, const QByteArray& bytes) {
    const ByteForm form = byteFormOf(path, bytes);
    if (form == ByteForm::Utf8) {
        // The declaration is ASCII, so it can be checked before the bytes are decoded; the
        // UTF-8 byte-order mark becomes U+FEFF in Latin-1 form.
        const qsizetype end = bytes.indexOf("?>");
        const QByteArray start = bytes.first(end < 0 ? std::min<qsizetype>(bytes.size(), 64) : end);
        checkDeclaredEncoding(path,
                              start.startsWith("\xEF\xBB\xBF")
                                  ? QChar(u'\uFEFF') + QString::fromLatin1(start.sliced(3))
                                  : QString::fromLatin1(start),
                              form);
        return utf8Text(path, bytes);
    }
    QString text = utf16Text(path, bytes, form);
    checkDeclaredEncoding(path, text, form);
    return text;
}

// --- Shape ------------------------------------------------------------------------------

// Walks the markup once, without parsing it, to refuse what would make the XML reader slow
// or deep: more than TbxMaxDepth open elements, or an element with more than
// TbxMaxAttributes attributes (the reader compares each attribute with all before it).
class MarkupShape {
public:
    MarkupShape(const QString& path, const QString& text) : m_path(path), m_text(text) {}

    void check() {
        while (m_at < m_text.size()) {
            const qsizetype open = m_text.indexOf(u'<', m_at);
            if (open < 0) {
                return;
            }
            m_at = open + 1;
            if (startsWith(u"!--")) {
                skipPast(u"-->");
            } else if (startsWith(u"![CDATA[")) {
                skipPast(u"]]>");
            } else if (startsWith(u"?")) {
                skipPast(u"?>");
            } else if (startsWith(u"!")) {
                skipDeclaration();
            } else if (startsWith(u"/")) {
                skipPast(u">");
                m_depth = std::max(0, m_depth - 1);
            } else {
                startTag(open);
            }
        }
    }

private:
    bool startsWith(QStringView what) const {
        return QStringView(m_text).sliced(m_at).startsWith(what);
    }

    void skipPast(QStringView end) {
        const qsizetype found = m_text.indexOf(end, m_at);
        m_at = found < 0 ? m_text.size() : found + end.size();
    }

    // A DOCTYPE read as the XML reader reads it: quoted literals in the declaration itself,
    // then an internal subset in brackets holding markup declarations (with their quoted
    // literals), comments and processing instructions, in which quotes and brackets mean
    // nothing. A quote in a comment of the subset must not hide the rest of the file.
    void skipDeclaration() {
        QChar quote;
        for (; m_at < m_text.size(); ++m_at) {
            const QChar c = m_text[m_at];
            if (!quote.isNull()) {
                quote = c == quote ? QChar() : quote;
            } else if (c == u'"' || c == u'\'') {
                quote = c;
            } else if (c == u'[') {
                ++m_at;
                skipInternalSubset();
                --m_at;
            } else if (c == u'>') {
                ++m_at;
                return;
            }
        }
    }

    void skipInternalSubset() {
        while (m_at < m_text.size()) {
            const QChar c = m_text[m_at];
            if (c == u']') {
                ++m_at;
                return;
            }
            if (c != u'<') {
                ++m_at;
            } else if (startsWith(u"<!--")) {
                skipPast(u"-->");
            } else if (startsWith(u"<?")) {
                skipPast(u"?>");
            } else {
                skipMarkupDeclaration();
            }
        }
    }

    // <!ENTITY ...>, <!ELEMENT ...>, <!ATTLIST ...>, <!NOTATION ...>, quotes respected.
    void skipMarkupDeclaration() {
        QChar quote;
        for (++m_at; m_at < m_text.size(); ++m_at) {
            const QChar c = m_text[m_at];
            if (!quote.isNull()) {
                quote = c == quote ? QChar() : quote;
            } else if (c == u'"' || c == u'\'') {
                quote = c;
            } else if (c == u'>') {
                ++m_at;
                return;
            }
        }
    }

    void startTag(qsizetype open) {
        int attributes = 0;
        QChar quote;
        for (; m_at < m_text.size(); ++m_at) {
            const QChar c = m_text[m_at];
            if (!quote.isNull()) {
                quote = c == quote ? QChar() : quote;
            } else if (c == u'"' || c == u'\'') {
                quote = c;
            } else if (c == u'=' && ++attributes > TbxMaxAttributes) {
                fail(open, QStringLiteral("an element with more than %1 attributes")
                               .arg(TbxMaxAttributes));
            } else if (c == u'>') {
                const bool empty = m_text[m_at - 1] == u'/';
                ++m_at;
                if (!empty && ++m_depth > TbxMaxDepth) {
                    fail(open,
                         QStringLiteral("markup nested deeper than %1 elements").arg(TbxMaxDepth));
                }
                return;
            }
        }
    }

    [[noreturn]] void fail(qsizetype position, const QString& problem) const {
        throw EditionSourceError(m_path, lineAt(m_text, position), problem);
    }

    const QString& m_path;
    const QString& m_text;
    qsizetype m_at = 0;
    int m_depth = 0;
};

// --- Entries ----------------------------------------------------------------------------

struct TextAt {
    QString text;
    int line = 0;
};

// What one termEntry or conceptEntry has given so far.
struct TbxEntry {
    qsizetype depth = 0; // of its element
    bool holdsAnotherEntry = false;
    std::optional<TextAt> lang1;
    std::optional<TextAt> lang2;
    std::optional<TextAt> notes;
    QString sectionLanguage; // xml:lang of the open langSet/langSec, empty outside one
};

bool isEntryElement(QStringView name) {
    return name == u"termEntry" || name == u"conceptEntry";
}

bool isLanguageSection(QStringView name) {
    return name == u"langSet" || name == u"langSec";
}

// Where the text of an open term, descrip or note goes once its element closes.
enum class TextTarget { Term, Notes };

struct OpenText {
    TextTarget target;
    qsizetype depth;
    int line;
    QString text;
};

class TbxReader {
public:
    TbxReader(const QString& path, const QString& text, const QString& lang1Code,
              const QString& lang2Code)
        : m_path(path), m_xml(text), m_lang1(lang1Code), m_lang2(lang2Code) {}

    ImportedGlossary read() {
        while (!m_xml.atEnd()) {
            switch (m_xml.readNext()) {
            case QXmlStreamReader::DTD:
                refuseEntityDeclarations();
                break;
            case QXmlStreamReader::StartElement:
                // The markup was measured before; this holds the bound whatever that missed.
                if (++m_depth > TbxMaxDepth) {
                    throw EditionSourceError(
                        m_path, line(),
                        QStringLiteral("markup nested deeper than %1 elements").arg(TbxMaxDepth));
                }
                startElement();
                break;
            case QXmlStreamReader::EntityReference:
                // No entity is declared (declarations are refused), so one that is referred to
                // would be dropped from the text: "caff&egrave;" would become "caff".
                throw EditionSourceError(m_path, line(),
                                         QStringLiteral("the entity &%1; is not declared in the "
                                                        "file; write the character itself")
                                             .arg(m_xml.name()));
            case QXmlStreamReader::EndElement:
                endElement();
                --m_depth;
                break;
            case QXmlStreamReader::Characters:
                if (m_openText) {
                    m_openText->text += m_xml.text();
                }
                break;
            default:
                break;
            }
        }
        if (m_xml.hasError()) {
            throw EditionSourceError(m_path, line(), m_xml.errorString());
        }
        return std::move(m_glossary);
    }

private:
    int line() const { return static_cast<int>(m_xml.lineNumber()); }

    void refuseEntityDeclarations() {
        if (!m_xml.entityDeclarations().isEmpty()) {
            throw EditionSourceError(
                m_path, line(),
                QStringLiteral("the DOCTYPE declares entities; they are refused for safety"));
        }
    }

    // Elements of another vocabulary (XHTML inside a note, say) are not TBX, whatever their
    // local name: only those without a namespace (TBX 2008) or in the TBX namespace count.
    bool isTbxElement() const {
        const QStringView space = m_xml.namespaceUri();
        return space.isEmpty() || space.startsWith(u"urn:iso:std:iso:30042:");
    }

    void startElement() {
        if (!isTbxElement()) {
            return;
        }
        const QStringView name = m_xml.name();
        if (isEntryElement(name)) {
            if (m_entry) {
                // Entries do not nest; one that does is malformed, and so is the entry
                // around it. Both are skipped and counted.
                m_entry->holdsAnotherEntry = true;
                ++m_glossary.skippedEntries;
            } else {
                m_entry.emplace();
                m_entry->depth = m_depth;
            }
        } else if (!m_entry || m_openText) {
            return;
        } else if (isLanguageSection(name)) {
            m_entry->sectionLanguage =
                m_xml.attributes().value(QStringLiteral("xml:lang")).toString();
        } else if (name == u"term") {
            m_openText = OpenText{TextTarget::Term, m_depth, line(), QString()};
        } else if ((name == u"descrip" || name == u"note") && m_entry->sectionLanguage.isEmpty()) {
            m_openText = OpenText{TextTarget::Notes, m_depth, line(), QString()};
        }
    }

    void endElement() {
        if (m_openText && m_openText->depth == m_depth) {
            closeText();
        }
        if (!m_entry || !isTbxElement()) {
            return;
        }
        const QStringView name = m_xml.name();
        if (isLanguageSection(name)) {
            m_entry->sectionLanguage.clear();
        } else if (isEntryElement(name) && m_entry->depth == m_depth) {
            finishEntry();
        }
    }

    void closeText() {
        TextAt text{m_openText->text.trimmed(), m_openText->line};
        const TextTarget target = m_openText->target;
        m_openText.reset();
        if (text.text.isEmpty()) {
            return;
        }
        if (target == TextTarget::Notes) {
            if (!m_entry->notes) {
                m_entry->notes = std::move(text);
            }
            return;
        }
        std::optional<TextAt>* slot = slotFor(m_entry->sectionLanguage);
        if (slot != nullptr && !*slot) {
            *slot = std::move(text);
        }
    }

    // Which language a section's terms go to: the one whose tag it has exactly, else the one
    // it matches as a primary or regional form, and none when that is both.
    std::optional<TextAt>* slotFor(const QString& tag) {
        if (tag.isEmpty()) {
            return nullptr;
        }
        const bool exact1 = sameLanguageTag(m_lang1, tag);
        const bool exact2 = sameLanguageTag(m_lang2, tag);
        const bool match1 = exact1 || (!exact2 && languageMatches(m_lang1, tag));
        const bool match2 = exact2 || (!exact1 && languageMatches(m_lang2, tag));
        if (match1 == match2) {
            return nullptr;
        }
        return match1 ? &m_entry->lang1 : &m_entry->lang2;
    }

    void finishEntry() {
        TbxEntry& entry = *m_entry;
        if (entry.lang1 && entry.lang2 && !entry.holdsAnotherEntry) {
            if (m_glossary.pairs.size() == static_cast<std::size_t>(GlossaryMaxPairs)) {
                throw EditionSourceError(
                    m_path, entry.lang1->line,
                    QStringLiteral("more than %1 pairs").arg(GlossaryMaxPairs));
            }
            const TextAt notes = entry.notes.value_or(TextAt{QString(), entry.lang1->line});
            m_glossary.pairs.push_back(ImportedPair{entry.lang1->text, entry.lang2->text,
                                                    notes.text, entry.lang1->line,
                                                    entry.lang2->line, notes.line});
        } else {
            ++m_glossary.skippedEntries;
        }
        m_entry.reset();
    }

    const QString& m_path;
    QXmlStreamReader m_xml;
    QString m_lang1;
    QString m_lang2;
    qsizetype m_depth = 0;
    std::optional<TbxEntry> m_entry;
    std::optional<OpenText> m_openText;
    ImportedGlossary m_glossary;
};

// --- CAT-tool TSV -----------------------------------------------------------------------

bool isHeader(const QStringList& fields, const QString& lang1Code, const QString& lang2Code) {
    // A field that is a language tag, not a term that begins like one ("en-tête").
    static const QRegularExpression languageTag(
        QStringLiteral(R"(^\s*[A-Za-z]{2,8}(?:[-_][A-Za-z0-9]{1,8})*\s*$)"));
    const auto tagFor = [](const QString& field, const QString& code) {
        return languageTag.match(field).hasMatch() && languageMatches(code, field);
    };
    const auto same = [](const QString& field, const QString& expected) {
        return field.trimmed().compare(expected, Qt::CaseInsensitive) == 0;
    };
    return (tagFor(fields[0], lang1Code) && tagFor(fields[1], lang2Code)) ||
           (same(fields[0], QStringLiteral("source")) && same(fields[1], QStringLiteral("target")));
}

// --- Edition glossary -------------------------------------------------------------------

void checkUnique(const QString& path, QHash<QString, int>& seen, const QString& term, int line,
                 const char* language) {
    const auto earlier = seen.constFind(term);
    if (earlier != seen.constEnd()) {
        throw EditionSourceError(path, line,
                                 QStringLiteral("%1 term \"%2\" already appears on line %3")
                                     .arg(QLatin1String(language), term)
                                     .arg(*earlier));
    }
    seen.insert(term, line);
}

// Notes as the edition holds them: line breaks of any kind as CR LF, tabs as spaces.
QString editionNotes(const QString& notes) {
    QString text = notes;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    text.replace(u'\n', QStringLiteral("\r\n"));
    text.replace(u'\t', u' ');
    return text;
}

QString escapedNotes(const QString& notes) {
    QString text = notes;
    text.replace(u'\\', QStringLiteral("\\\\"));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
    return text;
}

// Collects the faults of an import instead of stopping at the first, up to a bound past
// which it stops the import.
class FaultList {
public:
    explicit FaultList(const QString& path) : m_path(path) {}

    // Runs one check; false when it found a fault, which is kept.
    template <typename Check> bool passes(Check&& check) {
        try {
            check();
            return true;
        } catch (const EditionSourceError& fault) {
            m_faults.push_back(fault);
            if (m_faults.size() == static_cast<std::size_t>(ImportMaxReportedProblems)) {
                throwAll(QStringLiteral("stopped after %1 problems; there may be more")
                             .arg(ImportMaxReportedProblems));
            }
            return false;
        }
    }

    // One fault is thrown as it was found, several together.
    void throwIfAny() const {
        if (m_faults.size() == 1) {
            throw m_faults.front();
        }
        if (!m_faults.empty()) {
            throwAll(QStringLiteral("%1 problems").arg(m_faults.size()));
        }
    }

private:
    [[noreturn]] void throwAll(const QString& summary) const {
        throw EditionSourceErrors(m_faults, EditionSourceError::Located(m_path, 0, summary));
    }

    QString m_path;
    std::vector<EditionSourceError> m_faults;
};

} // namespace

ImportedGlossary ReadTbxGlossary(const QString& path, const QString& lang1Code,
                                 const QString& lang2Code) {
    const QString text = tbxText(path, ReadInputBytes(path, ImportFileMaxBytes));
    MarkupShape(path, text).check();
    return TbxReader(path, text, lang1Code, lang2Code).read();
}

ImportedGlossary ReadCatTsvGlossary(const QString& path, const QString& lang1Code,
                                    const QString& lang2Code) {
    ImportedGlossary glossary;
    bool firstLine = true;
    ForEachUtf8Line(
        path, ReadInputBytes(path, ImportFileMaxBytes), [&](int lineNumber, const QString& line) {
            if (line.trimmed().isEmpty()) {
                return;
            }
            // Counted before splitting, so that a line of millions of tabs stays cheap.
            const qsizetype fieldCount = line.count(u'\t') + 1;
            if (fieldCount < 2 || fieldCount > 3) {
                throw EditionSourceError(path, lineNumber,
                                         QStringLiteral("expected source, target and an optional "
                                                        "comment, tab-separated"));
            }
            const QStringList fields = line.split(u'\t');
            const bool header = firstLine && isHeader(fields, lang1Code, lang2Code);
            firstLine = false;
            if (header) {
                return;
            }
            if (glossary.pairs.size() == static_cast<std::size_t>(GlossaryMaxPairs)) {
                throw EditionSourceError(
                    path, lineNumber, QStringLiteral("more than %1 pairs").arg(GlossaryMaxPairs));
            }
            glossary.pairs.push_back(ImportedPair{fields[0].trimmed(), fields[1].trimmed(),
                                                  fields.value(2).trimmed(), lineNumber, lineNumber,
                                                  lineNumber});
        });
    return glossary;
}

QByteArray EditionGlossaryTsv(const QString& path, const ImportedGlossary& glossary,
                              const EditionSettings& settings) {
    if (glossary.pairs.empty()) {
        throw EditionSourceError(path, 0, QStringLiteral("no usable term pairs"));
    }
    QHash<QString, int> lang1Seen;
    QHash<QString, int> lang2Seen;
    FaultList faults(path);
    QString text = QStringLiteral("id\tlang1\tlang2\tnotes\n");
    int pairId = 0;
    for (const ImportedPair& pair : glossary.pairs) {
        // Composed, so that a term written decomposed is the same term as its composed form.
        const GlossaryRow row{0, pairId, pair.lang1.normalized(QString::NormalizationForm_C),
                              pair.lang2.normalized(QString::NormalizationForm_C),
                              editionNotes(pair.notes)};
        const RowLines lines{pair.lang1Line, pair.lang2Line, pair.notesLine};
        // A row whose texts are unfit is not checked further: each later rule would only
        // restate the same fault.
        if (faults.passes([&] { CheckRowTexts(path, row, lines); })) {
            faults.passes([&] { CheckRowForEdition(path, row, lines, settings); });
            faults.passes(
                [&] { checkUnique(path, lang1Seen, row.lang1, pair.lang1Line, "language-1"); });
            if (settings.constants.LanguageCount == 2) {
                faults.passes(
                    [&] { checkUnique(path, lang2Seen, row.lang2, pair.lang2Line, "language-2"); });
            }
        }
        text += QString::number(pairId++) + u'\t' + row.lang1 + u'\t' + row.lang2 + u'\t' +
                escapedNotes(row.notes) + u'\n';
    }
    faults.throwIfAny();
    QByteArray bytes = text.toUtf8();
    text.clear();
    // The file must read back as verify reads it; the checks above make this hold, and a
    // fault here is the tool's own.
    const QString resultName = QStringLiteral("%1 (as glossary.tsv)").arg(path);
    ArrangeEditionGlossary(resultName, ParseGlossaryTsv(resultName, bytes), settings);
    return bytes;
}

} // namespace glossary::tool
