#pragma once

#include <QString>
#include <cstdint>

namespace glossary {

// A letter group of a language list: its letter and the index of its first entry.
class TFirstLetterPosition {
public:
    const QString& letter() const { return FLetter; }
    std::int32_t IndexPosition() const { return FIndexPosition; }

    void SetValues(const QString& letter, std::int32_t indexPosition) {
        FLetter = letter;
        FIndexPosition = indexPosition;
    }

private:
    QString FLetter;
    std::int32_t FIndexPosition = 0;
};

} // namespace glossary
