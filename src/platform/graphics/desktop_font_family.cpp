/*
 * Holds the desktop font family in a static made on first use; an empty name changes nothing.
 */
#include "platform/graphics/desktop_font_family.h"

namespace lcl {
namespace {
std::string& Family() {
  static std::string family = "Sans";
  return family;
}
}  // namespace

const std::string& DesktopFontFamily() { return Family(); }
void SetDesktopFontFamily(const std::string& family) {
  if (!family.empty()) Family() = family;
}

}  // namespace lcl
