#pragma once
// GTK and GLib call back through C frames, which no exception may cross.
//
// A failure that reaches a callback while the library waits in a call into
// GTK (setting an entry's text emits "changed" before it returns) is carried
// across those frames: the callback keeps it, and the call raises it again
// once GTK has returned, as if the handler had run inside it. A failure in a
// callback straight from a main loop has no caller to go to; it is written to
// standard error.

#include <exception>
#include <utility>

namespace lcl::gtk2 {

namespace detail {

// Where a failing callback leaves its failure: the slot of the innermost
// call into GTK that waits, or nullptr when none does.
inline std::exception_ptr* carried_failure = nullptr;

class TCarrierScope {
 public:
  explicit TCarrierScope(std::exception_ptr* slot) : outer_(std::exchange(carried_failure, slot)) {}
  ~TCarrierScope() { carried_failure = outer_; }
  TCarrierScope(const TCarrierScope&) = delete;
  TCarrierScope& operator=(const TCarrierScope&) = delete;

 private:
  std::exception_ptr* outer_;
};

// Hands the failure to the waiting call, or writes it to standard error.
void CarryOrReport(const char* where, std::exception_ptr failure) noexcept;

}  // namespace detail

// Makes a call into GTK that may emit one of the library's signals before it
// returns; a failure in that signal's callback leaves from here.
template <class Call>
void CallGtk(Call&& call) {
  std::exception_ptr failure;
  {
    detail::TCarrierScope scope(&failure);
    call();
  }
  if (failure) std::rethrow_exception(failure);
}

// Runs a main loop (gtk_main, a modal dialog's): the callbacks it dispatches
// come from the loop, not from a call that waits around it.
template <class Loop>
decltype(auto) RunMainLoop(Loop&& loop) {
  detail::TCarrierScope scope(nullptr);
  return loop();
}

// The body of a GTK or GLib callback.
template <class Body>
void Guarded(const char* where, Body&& body) noexcept {
  try {
    body();
  } catch (...) {
    detail::CarryOrReport(where, std::current_exception());
  }
}

}  // namespace lcl::gtk2
