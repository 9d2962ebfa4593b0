#include "GlossaryImport.h"

#include "EditionSource.h"
#include "EditionSourceError.h"
#include "GlossaryRules.h"
#include "GlossaryTsvReader.h"
#include "InputLimits.h"
#include "TextFile.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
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
        forEachUtf8Line(path, bytes, [&text](int lineNumber, const QString& line) {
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
    static const QRegularExpression Encoding(
        QStringLiteral(R"re(\sencoding\s*=\s*(?:"([^"]*)"|'([^']*)'))re"));
    const QRegularExpressionMatch match =
        Encoding.match(text.first(end < 0 ? text.size() : end).toString());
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

// The two languages of the edition and the one whose definitions become notes (none when
// empty).
struct TbxLanguages {
    QString lang1;
    QString lang2;
    QString notes;
};

// Whether a term is offered to the reader: terminologists keep deprecated and superseded
// terms in a termbase so that a translator can recognise them, not so that they are used.
enum class TermStatus { Preferred, Admitted, NotOffered };

struct TbxTerm {
    TextAt text;
    TermStatus status = TermStatus::Admitted; // a term without a status is admitted
};

// The offered terms of one side of an entry, in the order the entry gives them.
using SideTerms = std::vector<TbxTerm>;

// What one termEntry or conceptEntry has given so far.
struct TbxEntry {
    qsizetype depth = 0; // of its element
    bool holdsAnotherEntry = false;
    SideTerms lang1;
    SideTerms lang2;
    std::optional<TextAt> sectionDefinition; // of the language the notes are taken from
    std::optional<TextAt> entryDefinition;   // given for the whole entry
    QString sectionLanguage;         // xml:lang of the open langSet/langSec, empty outside one
    std::optional<TbxTerm> openTerm; // of the open tig, ntig or termSec
    qsizetype openTermDepth = 0;
};

bool isEntryElement(QStringView name) {
    return name == u"termEntry" || name == u"conceptEntry";
}

bool isLanguageSection(QStringView name) {
    return name == u"langSet" || name == u"langSec";
}

// The element that holds one term with what is said about it.
bool isTermSection(QStringView name) {
    return name == u"tig" || name == u"ntig" || name == u"termSec";
}

// Where the text of an open element goes once it closes.
enum class TextTarget { Term, Status, Definition };

struct OpenText {
    TextTarget target;
    qsizetype depth;
    int line;
    QString text;
    QString language; // the element's own xml:lang
};

std::optional<TermStatus> termStatusOf(const QString& value) {
    static const QHash<QString, TermStatus> Statuses = {
        {QStringLiteral("preferredTerm-admn-sts"), TermStatus::Preferred},
        {QStringLiteral("admittedTerm-admn-sts"), TermStatus::Admitted},
        {QStringLiteral("standardizedTerm-admn-sts"), TermStatus::Admitted},
        {QStringLiteral("legalTerm-admn-sts"), TermStatus::Admitted},
        {QStringLiteral("regulatedTerm-admn-sts"), TermStatus::Admitted},
        {QStringLiteral("deprecatedTerm-admn-sts"), TermStatus::NotOffered},
        {QStringLiteral("supersededTerm-admn-sts"), TermStatus::NotOffered},
    };
    const auto found = Statuses.constFind(value);
    return found == Statuses.constEnd() ? std::nullopt : std::optional(*found);
}

// The term an entry gives first for a side: its first preferred term, else its first
// offered one.
qsizetype leadingTermOf(const SideTerms& terms) {
    const auto preferred = std::find_if(terms.begin(), terms.end(), [](const TbxTerm& term) {
        return term.status == TermStatus::Preferred;
    });
    return preferred == terms.end() ? 0 : preferred - terms.begin();
}

class TbxReader {
public:
    TbxReader(const QString& path, const QString& text, const TbxLanguages& languages)
        : m_path(path), m_xml(text), m_languages(languages) {}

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

    QStringView typeAttribute() const { return m_xml.attributes().value(QStringLiteral("type")); }

    void startElement() {
        if (!isTbxElement()) {
            return;
        }
        const QStringView name = m_xml.name();
        if (isEntryElement(name)) {
            startEntry();
        } else if (!m_entry || m_openText) {
            return;
        } else if (isLanguageSection(name)) {
            m_entry->sectionLanguage =
                m_xml.attributes().value(QStringLiteral("xml:lang")).toString();
        } else if (isTermSection(name) && !m_entry->sectionLanguage.isEmpty()) {
            m_entry->openTerm.emplace();
            m_entry->openTermDepth = m_depth;
        } else if (name == u"term") {
            openText(TextTarget::Term);
        } else if (name == u"termNote" && typeAttribute() == u"administrativeStatus") {
            openText(TextTarget::Status);
        } else if (name == u"descrip" && typeAttribute() == u"definition") {
            // A subject field, a context or a note says something else than what the term
            // means, and never becomes the reader's notes.
            openText(TextTarget::Definition);
        }
    }

    void startEntry() {
        if (m_entry) {
            // Entries do not nest; one that does is malformed, and so is the entry around
            // it. Both are skipped and counted.
            m_entry->holdsAnotherEntry = true;
            ++m_glossary.skippedEntries;
        } else {
            m_entry.emplace();
            m_entry->depth = m_depth;
        }
    }

    void openText(TextTarget target) {
        m_openText = OpenText{target, m_depth, line(), QString(),
                              m_xml.attributes().value(QStringLiteral("xml:lang")).toString()};
    }

    void endElement() {
        if (m_openText && m_openText->depth == m_depth) {
            closeText();
        }
        if (!m_entry || !isTbxElement()) {
            return;
        }
        const QStringView name = m_xml.name();
        if (m_entry->openTerm && m_entry->openTermDepth == m_depth) {
            keepTerm(*std::exchange(m_entry->openTerm, std::nullopt));
        } else if (isLanguageSection(name)) {
            m_entry->sectionLanguage.clear();
        } else if (isEntryElement(name) && m_entry->depth == m_depth) {
            finishEntry();
        }
    }

    void closeText() {
        TextAt text{m_openText->text.trimmed(), m_openText->line};
        const TextTarget target = m_openText->target;
        const QString ownLanguage = m_openText->language;
        m_openText.reset();
        switch (target) {
        case TextTarget::Term:
            if (m_entry->openTerm) {
                m_entry->openTerm->text = std::move(text);
            } else if (!m_entry->sectionLanguage.isEmpty()) {
                keepTerm(TbxTerm{std::move(text)});
            }
            break;
        case TextTarget::Status:
            if (m_entry->openTerm) {
                m_entry->openTerm->status = statusOf(text);
            }
            break;
        case TextTarget::Definition:
            keepDefinition(std::move(text), ownLanguage);
            break;
        }
    }

    TermStatus statusOf(const TextAt& value) const {
        const std::optional<TermStatus> status = termStatusOf(value.text);
        if (!status) {
            throw EditionSourceError(m_path, value.line,
                                     QStringLiteral("unknown administrative status \"%1\"; "
                                                    "expected preferredTerm-admn-sts, "
                                                    "admittedTerm-admn-sts, "
                                                    "deprecatedTerm-admn-sts or "
                                                    "supersededTerm-admn-sts")
                                         .arg(value.text));
        }
        return *status;
    }

    void keepTerm(TbxTerm term) {
        SideTerms* const side = sideFor(m_entry->sectionLanguage);
        if (term.text.text.isEmpty() || side == nullptr) {
            return;
        }
        if (term.status == TermStatus::NotOffered) {
            ++m_glossary.termsNotOffered;
            return;
        }
        side->push_back(std::move(term));
    }

    // A definition given in a language section counts for that language; one given for the
    // whole entry counts for the language it names, or for any when it names none.
    void keepDefinition(TextAt text, const QString& own) {
        const QString& notesLanguage = m_languages.notes;
        if (text.text.isEmpty() || notesLanguage.isEmpty()) {
            return;
        }
        const QString& section = m_entry->sectionLanguage;
        if (!section.isEmpty()) {
            if (!m_entry->sectionDefinition && languageMatches(notesLanguage, section)) {
                m_entry->sectionDefinition = std::move(text);
            }
            return;
        }
        if (!m_entry->entryDefinition && (own.isEmpty() || languageMatches(notesLanguage, own))) {
            m_entry->entryDefinition = std::move(text);
        }
    }

    // Which side a section's terms go to: the language whose tag it has exactly, else the one
    // it matches as a primary or regional form, and none when that is both.
    SideTerms* sideFor(const QString& tag) {
        if (tag.isEmpty()) {
            return nullptr;
        }
        const bool exact1 = sameLanguageTag(m_languages.lang1, tag);
        const bool exact2 = sameLanguageTag(m_languages.lang2, tag);
        const bool match1 = exact1 || (!exact2 && languageMatches(m_languages.lang1, tag));
        const bool match2 = exact2 || (!exact1 && languageMatches(m_languages.lang2, tag));
        if (match1 == match2) {
            return nullptr;
        }
        return match1 ? &m_entry->lang1 : &m_entry->lang2;
    }

    // The entry's leading terms make one pair; every other offered term of a side is paired
    // with the other side's leading term, so that a synonym or an abbreviation finds the
    // entry too.
    void finishEntry() {
        TbxEntry& entry = *m_entry;
        if (!entry.lang1.empty() && !entry.lang2.empty() && !entry.holdsAnotherEntry) {
            const TextAt notes =
                entry.sectionDefinition.value_or(entry.entryDefinition.value_or(TextAt{}));
            const qsizetype lead1 = leadingTermOf(entry.lang1);
            const qsizetype lead2 = leadingTermOf(entry.lang2);
            addPair(entry.lang1[lead1].text, entry.lang2[lead2].text, notes);
            for (qsizetype index = 0; index < qsizetype(entry.lang1.size()); ++index) {
                if (index != lead1) {
                    addPair(entry.lang1[index].text, entry.lang2[lead2].text, notes);
                }
            }
            for (qsizetype index = 0; index < qsizetype(entry.lang2.size()); ++index) {
                if (index != lead2) {
                    addPair(entry.lang1[lead1].text, entry.lang2[index].text, notes);
                }
            }
        } else {
            ++m_glossary.skippedEntries;
        }
        m_entry.reset();
    }

    void addPair(const TextAt& lang1, const TextAt& lang2, const TextAt& notes) {
        if (m_glossary.pairs.size() == static_cast<std::size_t>(GlossaryMaxPairs)) {
            throw EditionSourceError(m_path, lang1.line,
                                     QStringLiteral("more than %1 pairs").arg(GlossaryMaxPairs));
        }
        m_glossary.pairs.push_back(ImportedPair{lang1.text, lang2.text, notes.text, lang1.line,
                                                lang2.line,
                                                notes.text.isEmpty() ? lang1.line : notes.line});
    }

    const QString& m_path;
    QXmlStreamReader m_xml;
    TbxLanguages m_languages;
    qsizetype m_depth = 0;
    std::optional<TbxEntry> m_entry;
    std::optional<OpenText> m_openText;
    ImportedGlossary m_glossary;
};

// --- CAT-tool TSV -----------------------------------------------------------------------

bool isHeader(const QStringList& fields, const QString& lang1Code, const QString& lang2Code) {
    // A field that is a language tag, not a term that begins like one ("en-tête").
    static const QRegularExpression LanguageTag(
        QStringLiteral(R"(^\s*[A-Za-z]{2,8}(?:[-_][A-Za-z0-9]{1,8})*\s*$)"));
    const auto tagFor = [](const QString& field, const QString& code) {
        return LanguageTag.match(field).hasMatch() && languageMatches(code, field);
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

// An edition without notes never shows them, so notes given to it would be kept unseen.
void checkNotesWanted(const QString& path, const GlossaryRow& row, const RowLines& lines,
                      const EditionSettings& settings) {
    if (settings.constants.HasNotes == 0 && !row.notes.isEmpty()) {
        throw EditionSourceError(path, lines.notes,
                                 QStringLiteral("notes given to an edition without notes "
                                                "(HasNotes 0)"));
    }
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
        throw EditionSourceErrors(m_faults, EditionSourceError::located(m_path, 0, summary));
    }

    QString m_path;
    std::vector<EditionSourceError> m_faults;
};

// A pair that two entries give alike (the same abbreviation and full form in two concepts, say)
// is kept once, with the notes of the first; the texts compare composed.
void dropRepeatedPairs(ImportedGlossary& glossary) {
    QSet<std::pair<QString, QString>> seen;
    std::vector<ImportedPair> kept;
    kept.reserve(glossary.pairs.size());
    for (ImportedPair& pair : glossary.pairs) {
        const std::pair key{pair.lang1.normalized(QString::NormalizationForm_C),
                            pair.lang2.normalized(QString::NormalizationForm_C)};
        if (seen.contains(key)) {
            if (glossary.repeatedPairs++ == 0) {
                glossary.firstRepeatedPairLine = pair.lang1Line;
            }
            continue;
        }
        seen.insert(key);
        kept.push_back(std::move(pair));
    }
    glossary.pairs = std::move(kept);
}

} // namespace

ImportedGlossary readTbxGlossary(const QString& path, const QString& lang1Code,
                                 const QString& lang2Code, const QString& notesLanguage) {
    const QString text = tbxText(path, readInputBytes(path, ImportFileMaxBytes));
    MarkupShape(path, text).check();
    ImportedGlossary glossary =
        TbxReader(path, text, TbxLanguages{lang1Code, lang2Code, notesLanguage}).read();
    glossary.termsMayRepeat = true;
    dropRepeatedPairs(glossary);
    return glossary;
}

ImportedGlossary readCatTsvGlossary(const QString& path, const QString& lang1Code,
                                    const QString& lang2Code) {
    ImportedGlossary glossary;
    bool firstLine = true;
    forEachUtf8Line(
        path, readInputBytes(path, ImportFileMaxBytes), [&](int lineNumber, const QString& line) {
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

QByteArray editionGlossaryTsv(const QString& path, const ImportedGlossary& glossary,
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
        if (faults.passes([&] { checkRowTexts(path, row, lines); })) {
            faults.passes([&] { checkRowForEdition(path, row, lines, settings); });
            faults.passes([&] { checkNotesWanted(path, row, lines, settings); });
            if (!glossary.termsMayRepeat) {
                faults.passes(
                    [&] { checkUnique(path, lang1Seen, row.lang1, pair.lang1Line, "language-1"); });
            }
            if (settings.constants.LanguageCount == 2 && !glossary.termsMayRepeat) {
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
    arrangeEditionGlossary(resultName, parseGlossaryTsv(resultName, bytes), settings);
    return bytes;
}

int dropNotesForEdition(ImportedGlossary& glossary, const EditionSettings& settings) {
    if (settings.constants.HasNotes != 0) {
        return 0;
    }
    int dropped = 0;
    for (ImportedPair& pair : glossary.pairs) {
        if (!pair.notes.isEmpty()) {
            pair.notes.clear();
            ++dropped;
        }
    }
    return dropped;
}

std::optional<QString> notesLanguageFor(const std::optional<QString>& notesFrom,
                                        const EditionSettings& settings, const QString& lang1,
                                        QString& problem) {
    const bool hasNotes = settings.constants.HasNotes != 0;
    if (!notesFrom) {
        return hasNotes ? lang1 : QString();
    }
    if (*notesFrom == u"none") {
        return QString();
    }
    static const QRegularExpression LanguageTag(
        QStringLiteral(R"(^[A-Za-z]{2,8}(?:-[A-Za-z0-9]{1,8})*$)"));
    if (!LanguageTag.match(*notesFrom).hasMatch()) {
        problem = QStringLiteral("--notes-from must be a language tag or none");
        return std::nullopt;
    }
    if (!hasNotes) {
        problem = QStringLiteral("--notes-from asks for notes, but the edition has none "
                                 "(HasNotes 0)");
        return std::nullopt;
    }
    return *notesFrom;
}

QStringList importNotices(const QString& path, const ImportedGlossary& glossary, int droppedNotes) {
    QStringList notices;
    if (glossary.skippedEntries > 0) {
        notices << QStringLiteral("%1: skipped %2 entries lacking one of the two languages or "
                                  "nested in another")
                       .arg(path)
                       .arg(glossary.skippedEntries);
    }
    if (glossary.termsNotOffered > 0) {
        notices << QStringLiteral("%1: left out %2 deprecated or superseded terms")
                       .arg(path)
                       .arg(glossary.termsNotOffered);
    }
    if (glossary.repeatedPairs > 0) {
        notices << QStringLiteral("%1:%2: %3 pairs given again by a later entry, kept once (the "
                                  "first on this line)")
                       .arg(path)
                       .arg(glossary.firstRepeatedPairLine)
                       .arg(glossary.repeatedPairs);
    }
    if (droppedNotes > 0) {
        notices << QStringLiteral("%1: warning: dropped the notes of %2 pairs, as the edition has "
                                  "no notes (HasNotes 0)")
                       .arg(path)
                       .arg(droppedNotes);
    }
    return notices;
}

} // namespace glossary::tool
