#pragma once
// A virtual X server of our own for a test: Xvfb on a free display number,
// with one 1920x1200 screen at 96 dots per inch, 24 bits deep unless asked
// otherwise (8 gives a PseudoColor screen with a colormap).

#include <memory>
#include <string>

#include "e2e/child_process.h"

namespace e2e {

class TXServer {
 public:
  // Returns once the server accepts connections. Throws std::runtime_error
  // naming what went wrong when Xvfb is missing or does not come up.
  explicit TXServer(int depth = 24);
  ~TXServer();

  const std::string& DisplayName() const { return display_name_; }  // ":N"

 private:
  std::string log_path_;
  std::unique_ptr<TChildProcess> process_;
  std::string display_name_;
};

// A file name for a test's log, unique in this process.
std::string TemporaryPath(const std::string& stem);

}  // namespace e2e
