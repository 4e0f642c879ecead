// The families of resources, each registered by its own function (Registry.h), in the order the
// generator runs them.
#pragma once

#include <span>
#include <string>

#include "resources/Registry.h"

namespace res {

struct Family {
    const char* name;               // manifest file stem: "menus" for manifest/menus.txt
    void (*registerFn)(Registry&);  // fills a registry with the family's resources
};

// Every family, in a fixed order.
std::span<const Family> families();
// The family called name, or nullptr.
const Family* findFamily(const std::string& name);

}  // namespace res
