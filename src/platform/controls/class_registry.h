#pragma once
// Creates components by class name, as a stored layout names them.

#include <string>

#include "platform/controls/component.h"

namespace lcl {

// A new component of the named class owned by owner, or nullptr when no
// such class is registered.
TComponent* CreateComponentOfClass(const std::string& class_name, TComponent* owner);

}  // namespace lcl
