#pragma once
// The counting loop of the component style: "for Index := First to Last".
// The bounds are worked out once, before the loop; the index is the caller's
// variable and keeps its last value afterwards: Last after a full loop,
// First when the body never ran (First > Last). A body that returns bool
// ends the loop early by returning BreakLoop.

#include <cstdint>
#include <type_traits>

namespace lcl {

inline constexpr bool ContinueLoop = true;
inline constexpr bool BreakLoop = false;

template <class Body>
void ForTo(int32_t& index, int32_t first, int32_t last, Body&& body) {
  index = first;
  if (first > last) return;
  while (true) {
    if constexpr (std::is_same_v<std::invoke_result_t<Body>, bool>) {
      if (body() == BreakLoop) return;
    } else {
      body();
    }
    if (index >= last) return;
    ++index;
  }
}

}  // namespace lcl
