#pragma once
// The family of the desktop's default typeface, which a font with an empty
// name is drawn in. "Sans" until a widget set reports the desktop's; the
// headless one reports none.

#include <string>

namespace lcl {

const std::string& DesktopFontFamily();
// An empty family keeps the one there is.
void SetDesktopFontFamily(const std::string& family);

}  // namespace lcl
