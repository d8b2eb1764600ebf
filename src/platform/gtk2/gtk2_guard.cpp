#include "platform/gtk2/gtk2_guard.h"

#include <cstdio>

namespace lcl::gtk2::detail {

// A call that waits carries its first failure only: GTK goes on with the call
// after a callback has failed, and a later failure in it is reported here.
void CarryOrReport(const char* where, std::exception_ptr failure) noexcept {
  if (carried_failure != nullptr && !*carried_failure) {
    *carried_failure = std::move(failure);
    return;
  }
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& caught) {
    std::fprintf(stderr, "%s: %s\n", where, caught.what());
  } catch (...) {
    std::fprintf(stderr, "%s: unknown failure\n", where);
  }
}

}  // namespace lcl::gtk2::detail
