#pragma once
// The exception classes of the component library. Every failure the library
// reports is an Exception carrying a message meant for the user.

#include <stdexcept>
#include <string>

namespace lcl {

class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
  std::string Message() const { return what(); }
};

// A resource of the system (a timer, a window) could not be had.
class EOutOfResources : public Exception {
  using Exception::Exception;
};

// A stored component stream could not be read.
class EReadError : public Exception {
  using Exception::Exception;
};

// Picture or icon data could not be decoded.
class EInvalidGraphic : public Exception {
  using Exception::Exception;
};

// A resource was asked for that is not registered.
class EResNotFound : public Exception {
  using Exception::Exception;
};

}  // namespace lcl
