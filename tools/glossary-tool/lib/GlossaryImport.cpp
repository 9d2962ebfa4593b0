#include "GlossaryImport.h"

#include "EditionSourceError.h"
#include "TextFile.h"

#include <QFile>
#include <QHash>
#include <QXmlStreamReader>
#include <optional>

namespace glossary::tool {

namespace {

QString primarySubtag(const QString& code) {
    return code.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
}

struct TermAt {
    QString text;
    int line = 0;
};

// What one termEntry or conceptEntry has given so far.
struct TbxEntry {
    std::optional<TermAt> lang1;
    std::optional<TermAt> lang2;
    std::optional<QString> notes;
    QString sectionLanguage; // primary subtag of the open langSet/langSec, empty outside one
};

bool isEntryElement(QStringView name) {
    return name == u"termEntry" || name == u"conceptEntry";
}

bool isLanguageSection(QStringView name) {
    return name == u"langSet" || name == u"langSec";
}

class TbxReader {
public:
    TbxReader(const QString& path, const QString& lang1Code, const QString& lang2Code)
        : path_(path), lang1_(primarySubtag(lang1Code)), lang2_(primarySubtag(lang2Code)) {}

    ImportedGlossary read() {
        QFile file(path_);
        if (!file.open(QIODevice::ReadOnly)) {
            throw EditionSourceError(path_, 0,
                                     QStringLiteral("cannot read: %1").arg(file.errorString()));
        }
        xml_.setDevice(&file);
        while (!xml_.atEnd()) {
            const QXmlStreamReader::TokenType token = xml_.readNext();
            if (token == QXmlStreamReader::DTD) {
                refuseEntityDeclarations();
            } else if (token == QXmlStreamReader::StartElement) {
                startElement();
            } else if (token == QXmlStreamReader::EndElement) {
                endElement();
            }
        }
        if (xml_.hasError()) {
            throw EditionSourceError(path_, line(), xml_.errorString());
        }
        return std::move(glossary_);
    }

private:
    int line() const { return static_cast<int>(xml_.lineNumber()); }

    void refuseEntityDeclarations() {
        if (!xml_.entityDeclarations().isEmpty()) {
            throw EditionSourceError(
                path_, line(),
                QStringLiteral("the DOCTYPE declares entities; they are refused for safety"));
        }
    }

    void startElement() {
        const QStringView name = xml_.name();
        if (isEntryElement(name)) {
            entry_ = TbxEntry{};
        } else if (!entry_) {
            return;
        } else if (isLanguageSection(name)) {
            entry_->sectionLanguage =
                primarySubtag(xml_.attributes().value(QStringLiteral("xml:lang")).toString());
        } else if (name == u"term") {
            takeTerm();
        } else if ((name == u"descrip" || name == u"note") && entry_->sectionLanguage.isEmpty()) {
            QString text = xml_.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
            if (!entry_->notes && !text.isEmpty()) {
                entry_->notes = std::move(text);
            }
        }
    }

    void takeTerm() {
        const int termLine = line();
        const QString& language = entry_->sectionLanguage;
        QString text = xml_.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        std::optional<TermAt>* slot = language == lang1_   ? &entry_->lang1
                                      : language == lang2_ ? &entry_->lang2
                                                           : nullptr;
        if (slot != nullptr && !*slot && !text.isEmpty()) {
            *slot = TermAt{std::move(text), termLine};
        }
    }

    void endElement() {
        const QStringView name = xml_.name();
        if (entry_ && isLanguageSection(name)) {
            entry_->sectionLanguage.clear();
        } else if (entry_ && isEntryElement(name)) {
            finishEntry();
        }
    }

    void finishEntry() {
        if (entry_->lang1 && entry_->lang2) {
            glossary_.pairs.push_back(ImportedPair{entry_->lang1->text, entry_->lang2->text,
                                                   entry_->notes.value_or(QString()),
                                                   entry_->lang1->line, entry_->lang2->line});
        } else {
            ++glossary_.skippedEntries;
        }
        entry_.reset();
    }

    QString path_;
    QString lang1_;
    QString lang2_;
    QXmlStreamReader xml_;
    std::optional<TbxEntry> entry_;
    ImportedGlossary glossary_;
};

bool isHeader(const QStringList& fields, const QString& lang1Code, const QString& lang2Code) {
    const auto same = [](const QString& field, const QString& expected) {
        return field.trimmed().compare(expected, Qt::CaseInsensitive) == 0;
    };
    return (same(fields[0], lang1Code) && same(fields[1], lang2Code)) ||
           (same(fields[0], QStringLiteral("source")) && same(fields[1], QStringLiteral("target")));
}

void checkTerm(const QString& path, int line, const QString& term) {
    if (term.isEmpty()) {
        throw EditionSourceError(path, line, QStringLiteral("empty term"));
    }
    if (term.contains(u'\t') || term.contains(u'\n') || term.contains(u'\r')) {
        throw EditionSourceError(
            path, line,
            QStringLiteral("a term holds a tab or a line break: \"%1\"").arg(term.simplified()));
    }
}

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

QString escapedNotes(const QString& notes) {
    QString text = notes;
    text.replace(u'\\', QStringLiteral("\\\\"));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
    text.replace(u'\r', QStringLiteral("\\n"));
    text.replace(u'\n', QStringLiteral("\\n"));
    text.replace(u'\t', u' ');
    return text;
}

} // namespace

ImportedGlossary ReadTbxGlossary(const QString& path, const QString& lang1Code,
                                 const QString& lang2Code) {
    return TbxReader(path, lang1Code, lang2Code).read();
}

ImportedGlossary ReadCatTsvGlossary(const QString& path, const QString& lang1Code,
                                    const QString& lang2Code) {
    const QStringList lines = ReadUtf8Lines(path);
    ImportedGlossary glossary;
    bool firstLine = true;
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const int lineNumber = static_cast<int>(index) + 1;
        if (lines[index].trimmed().isEmpty()) {
            continue;
        }
        const QStringList fields = lines[index].split(u'\t');
        if (fields.size() < 2 || fields.size() > 3) {
            throw EditionSourceError(
                path, lineNumber,
                QStringLiteral("expected source, target and an optional comment, tab-separated"));
        }
        const bool header = firstLine && isHeader(fields, lang1Code, lang2Code);
        firstLine = false;
        if (!header) {
            glossary.pairs.push_back(ImportedPair{fields[0].trimmed(), fields[1].trimmed(),
                                                  fields.value(2).trimmed(), lineNumber,
                                                  lineNumber});
        }
    }
    return glossary;
}

QString EditionGlossaryTsv(const QString& path, const ImportedGlossary& glossary) {
    if (glossary.pairs.empty()) {
        throw EditionSourceError(path, 0, QStringLiteral("no usable term pairs"));
    }
    QHash<QString, int> lang1Seen;
    QHash<QString, int> lang2Seen;
    QString text = QStringLiteral("id\tlang1\tlang2\tnotes\n");
    int pairId = 0;
    for (const ImportedPair& pair : glossary.pairs) {
        checkTerm(path, pair.lang1Line, pair.lang1);
        checkTerm(path, pair.lang2Line, pair.lang2);
        checkUnique(path, lang1Seen, pair.lang1, pair.lang1Line, "language-1");
        checkUnique(path, lang2Seen, pair.lang2, pair.lang2Line, "language-2");
        text += QString::number(pairId++) + u'\t' + pair.lang1 + u'\t' + pair.lang2 + u'\t' +
                escapedNotes(pair.notes) + u'\n';
    }
    return text;
}

} // namespace glossary::tool
