// The name, version and maker that Explorer and Task Manager read from the program file are
// the edition's.
#include "edition/CompiledEdition.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <vector>
#include <windows.h>

namespace glossary {
namespace {

// The version the packages give the edition: VersionNumber's dotted fields as numbers, then
// VersionLetter ("2.0.07" and "a" are 2.0.7a); Windows' four numbers end with the letter's
// place in the alphabet (2.0.7.1).
std::vector<int> EditionVersionFields() {
    const EditionConstants& constants = editions::compiledEdition().constants;
    std::vector<int> fields;
    for (const QString& field : constants.VersionNumber.split(u'.')) {
        fields.push_back(field.toInt());
    }
    return fields;
}

QString PackageVersion() {
    QStringList numbers;
    for (const int field : EditionVersionFields()) {
        numbers.append(QString::number(field));
    }
    return numbers.join(u'.') + editions::compiledEdition().constants.VersionLetter;
}

class ProgramVersionInfo : public ::testing::Test {
protected:
    void SetUp() override {
        const std::wstring program = QString::fromUtf8(GLOSSARY_PROGRAM_PATH).toStdWString();
        const DWORD size = GetFileVersionInfoSizeW(program.c_str(), nullptr);
        ASSERT_GT(size, 0U) << "no version information in " << GLOSSARY_PROGRAM_PATH;
        m_block.resize(size);
        ASSERT_TRUE(GetFileVersionInfoW(program.c_str(), 0, size, m_block.data()));
    }

    QString text(const wchar_t* name) {
        const std::wstring path = std::wstring(L"\\StringFileInfo\\000004b0\\") + name;
        void* value = nullptr;
        UINT length = 0;
        if (!VerQueryValueW(m_block.data(), path.c_str(), &value, &length) || length == 0) {
            return {};
        }
        // The length counts the closing null.
        return QString::fromWCharArray(static_cast<const wchar_t*>(value), int(length) - 1);
    }

    std::vector<BYTE> m_block;
};

TEST_F(ProgramVersionInfo, NamesTheProgramAsTheEditionDoes) {
    const EditionConstants& constants = editions::compiledEdition().constants;
    EXPECT_EQ(text(L"FileDescription"), constants.AppStartTitle);
    EXPECT_EQ(text(L"ProductName"), constants.AppStartTitle);
    EXPECT_EQ(text(L"ProductVersion"), PackageVersion());
    EXPECT_EQ(text(L"FileVersion"), PackageVersion());
    EXPECT_EQ(text(L"LegalCopyright"), constants.CopyrightLine);
    EXPECT_TRUE(constants.CopyrightLine.contains(text(L"CompanyName")));
    EXPECT_FALSE(text(L"CompanyName").isEmpty());
}

TEST_F(ProgramVersionInfo, FileVersionIsTheEditionsVersion) {
    void* value = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(m_block.data(), L"\\", &value, &length));
    const auto& fixed = *static_cast<const VS_FIXEDFILEINFO*>(value);
    const std::vector<int> fileVersion{HIWORD(fixed.dwFileVersionMS), LOWORD(fixed.dwFileVersionMS),
                                       HIWORD(fixed.dwFileVersionLS),
                                       LOWORD(fixed.dwFileVersionLS)};
    std::vector<int> editionVersion = EditionVersionFields();
    editionVersion.resize(3, 0);
    const QString letter = editions::compiledEdition().constants.VersionLetter;
    editionVersion.push_back(letter.isEmpty() ? 0 : letter.front().unicode() - u'a' + 1);
    EXPECT_EQ(fileVersion, editionVersion);
}

} // namespace
} // namespace glossary
