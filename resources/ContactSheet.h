// The contact sheet: every registered picture with its name, on numbered PNG pages, so the whole
// set can be reviewed at a glance.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "resources/Registry.h"

namespace res {

// Writes page_01.png, page_02.png, ... into dir (created if missing), one family after another.
// Returns 0, or 1 when a page cannot be written.
int writeContactSheet(const std::vector<std::pair<std::string, Registry>>& families, const std::string& dir, int jobs);

}  // namespace res
