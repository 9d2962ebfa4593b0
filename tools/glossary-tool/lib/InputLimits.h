#pragma once

#include <QtGlobal>

namespace glossary::tool {

// How much the tool reads. Each bound is far above what a real edition needs, and low enough
// that a stray or hostile input is refused before it can exhaust memory or time; --help and
// the README state them.

// Files, in bytes.
constexpr qint64 GlossaryTsvMaxBytes = qint64{256} * 1024 * 1024;
constexpr qint64 ImportFileMaxBytes = qint64{64} * 1024 * 1024;
constexpr qint64 EditionJsonMaxBytes = qint64{1} * 1024 * 1024;
constexpr qint64 KeyJsonMaxBytes = qint64{64} * 1024;
constexpr qint64 PackagingJsonMaxBytes = qint64{64} * 1024;

// Glossary contents, in UTF-16 code units where a length. Notes and settings texts go into
// single string literals of the generated source; the bounds keep the longest well inside
// what every compiler accepts (MSVC: 64 KiB per literal), in stored form too.
constexpr int GlossaryMaxPairs = 1000000;
constexpr qsizetype TermMaxLength = 200;
constexpr qsizetype NotesMaxLength = 8000;
constexpr qsizetype SettingTextMaxLength = 4000;

// Problems an import reports in one run before it stops looking for more.
constexpr int ImportMaxReportedProblems = 100;

// TBX markup.
constexpr int TbxMaxDepth = 100;
constexpr int TbxMaxAttributes = 64;

// The name given to --symbol.
constexpr qsizetype SymbolMaxLength = 100;

} // namespace glossary::tool
