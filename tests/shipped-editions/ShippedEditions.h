#pragma once

#include "edition/Edition.h"

#include <QString>
#include <vector>

namespace glossary::test {

// An edition the project ships: its folder's name and path, and the edition compiled from it.
struct ShippedEdition {
    QString name;
    QString folder;
    const Edition& (*edition)();
};

// Every folder of editions/ that holds an edition, in the order of their names.
const std::vector<ShippedEdition>& shippedEditions();

} // namespace glossary::test
