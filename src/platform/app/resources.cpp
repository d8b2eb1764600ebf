/*
 * Keeps named resources in a vector searched linearly by name. Add joins the pieces into one
 * string and drops any entry of the same name before appending, so Find meets at most one entry
 * for each name.
 */
#include "platform/app/resources.h"

#include <algorithm>

namespace lcl {

TLResourceList LazarusResources;

void TLResourceList::Add(const std::string& name, const std::string& value_type,
                         std::span<const std::string_view> pieces) {
  TLResource resource{name, value_type, {}};
  // Summing the piece sizes first lets one reserve hold the joined value: pieces of 3 and 5 bytes
  // reserve 8.
  size_t size = 0;
  for (std::string_view piece : pieces) size += piece.size();
  resource.Value.reserve(size);
  for (std::string_view piece : pieces) resource.Value += piece;
  auto same_name = [&](const TLResource& r) { return r.Name == name; };
  std::erase_if(resources_, same_name);
  resources_.push_back(std::move(resource));
}

void TLResourceList::Add(const std::string& name, const std::string& value_type,
                         std::initializer_list<std::string_view> pieces) {
  Add(name, value_type, std::span<const std::string_view>(pieces.begin(), pieces.size()));
}

const TLResource* TLResourceList::Find(const std::string& name) const {
  auto it = std::find_if(resources_.begin(), resources_.end(),
                         [&](const TLResource& r) { return r.Name == name; });
  return it == resources_.end() ? nullptr : &*it;
}

}  // namespace lcl
