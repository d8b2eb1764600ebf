#pragma once
// The resource list: named data held inside the program, registered at
// start-up as pieces that are joined in order.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lcl {

struct TLResource {
  std::string Name;
  std::string ValueType;
  std::string Value;

  std::span<const uint8_t> Bytes() const {
    return {reinterpret_cast<const uint8_t*>(Value.data()), Value.size()};
  }
};

class TLResourceList {
 public:
  // Registers a resource whose value is the pieces joined in order with
  // nothing between them. A later one of the same name takes its place.
  void Add(const std::string& name, const std::string& value_type,
           std::span<const std::string_view> pieces);
  void Add(const std::string& name, const std::string& value_type,
           std::initializer_list<std::string_view> pieces);
  // Looks a resource up by its name alone; nullptr if none.
  const TLResource* Find(const std::string& name) const;
  void Clear() { resources_.clear(); }

 private:
  std::vector<TLResource> resources_;
};

extern TLResourceList LazarusResources;

}  // namespace lcl
