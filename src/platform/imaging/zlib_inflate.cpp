#include "platform/imaging/zlib_inflate.h"

#include <zlib.h>

#include <algorithm>
#include <climits>

#include "platform/rtl/exceptions.h"

namespace lcl::imaging {
namespace {

// Enough for a 256 by 256 icon image at once: growing by doubling from less
// would copy it three times.
constexpr size_t kFirstChunk = 1 << 20;

class Inflater {
 public:
  explicit Inflater(const std::string& what) : what_(what) {
    if (inflateInit(&stream_) != Z_OK) Fail("cannot start decompressing");
  }
  ~Inflater() { inflateEnd(&stream_); }
  Inflater(const Inflater&) = delete;
  Inflater& operator=(const Inflater&) = delete;

  // Inflates into `output` from where the last call stopped; true at the
  // stream's end, false when `output` is full.
  bool Step(std::vector<uint8_t>& output) {
    stream_.next_out = output.data() + stream_.total_out;
    stream_.avail_out = static_cast<uInt>(output.size() - stream_.total_out);
    int result = inflate(&stream_, Z_NO_FLUSH);
    if (result == Z_STREAM_END) return true;
    if (result == Z_NEED_DICT || result == Z_DATA_ERROR)
      Fail(std::string("the compressed data is damaged (") +
           (stream_.msg ? stream_.msg : "preset dictionary") + ")");
    if (result == Z_MEM_ERROR) Fail("out of memory while decompressing");
    if (stream_.avail_out != 0) Fail("the compressed data is truncated");
    return false;
  }

  void Feed(std::span<const uint8_t> input) {
    if (input.size() > UINT_MAX) Fail("the compressed data is too large");
    stream_.next_in = const_cast<Bytef*>(input.data());
    stream_.avail_in = static_cast<uInt>(input.size());
  }
  size_t TotalOut() const { return stream_.total_out; }

  [[noreturn]] void Fail(const std::string& why) const {
    throw EInvalidGraphic(what_ + ": " + why);
  }

 private:
  z_stream stream_{};
  const std::string& what_;
};

}  // namespace

std::vector<uint8_t> InflateExactly(std::span<const uint8_t> compressed, size_t expected_size,
                                    const std::string& what) {
  Inflater inflater(what);
  inflater.Feed(compressed);
  // One byte more than expected, so that excess output shows.
  size_t limit = expected_size + 1;
  std::vector<uint8_t> output(std::min(limit, kFirstChunk));
  while (!inflater.Step(output)) {
    if (output.size() == limit) inflater.Fail("the data decompresses to more than the image holds");
    output.resize(std::min(limit, output.size() * 2));
  }
  if (inflater.TotalOut() != expected_size)
    inflater.Fail("the data decompresses to " + std::to_string(inflater.TotalOut()) +
                  " bytes, the image needs " + std::to_string(expected_size));
  output.resize(expected_size);
  return output;
}

}  // namespace lcl::imaging
