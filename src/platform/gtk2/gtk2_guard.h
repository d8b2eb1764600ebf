#pragma once
// GTK and GLib call back through C frames, which no exception may cross: a
// failure that reaches such a callback is written to standard error instead.

#include <cstdio>
#include <exception>

namespace lcl::gtk2 {

template <class Body>
void Guarded(const char* where, Body&& body) noexcept {
  try {
    body();
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "%s: %s\n", where, failure.what());
  } catch (...) {
    std::fprintf(stderr, "%s: unknown failure\n", where);
  }
}

}  // namespace lcl::gtk2
