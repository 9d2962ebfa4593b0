#pragma once

#include "EditionSettings.h"
#include "edition/EditionConstants.h"
#include "edition/InterfaceStrings.h"

#include <cstdint>
#include <span>
#include <variant>

namespace glossary::tool {

template <typename Record>
using FieldMember = std::variant<QString Record::*, int Record::*, std::uint8_t Record::*>;

// One setting of an edition: its name in the settings files and in the program, and where
// it is kept.
template <typename Record> struct FieldDescriptor {
    const char* name;
    FieldMember<Record> member;
};

using ConstantField = FieldDescriptor<EditionConstants>;
using InterfaceField = FieldDescriptor<InterfaceStrings>;
using PackagingField = FieldDescriptor<PackagingSettings>;

// Every field of EditionConstants, in declaration order.
std::span<const ConstantField> editionConstantFields();

// Every field of InterfaceStrings, in declaration order.
std::span<const InterfaceField> interfaceStringFields();

// Every field of PackagingSettings, in declaration order.
std::span<const PackagingField> packagingSettingFields();

} // namespace glossary::tool
