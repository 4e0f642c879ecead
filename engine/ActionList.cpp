// The action list's construction and destruction, where the whole action is known.
#include "engine/ActionList.h"

#include "engine/Action.h"

namespace eng {

ActionList::ActionList() = default;
ActionList::~ActionList() = default;

}  // namespace eng
