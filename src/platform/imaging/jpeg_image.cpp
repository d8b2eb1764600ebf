// Decoding JPEG files with libjpeg. libjpeg reports a fatal error by calling
// error_exit, which must not return; we leave it with longjmp. The functions
// that call setjmp hold no C++ object with a destructor, so the jump skips
// no clean-up, and everything that can throw happens outside them.

#include <bit>
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <string>

#include <jpeglib.h>  // after <cstdio> and <cstddef>: it uses FILE and size_t

#include "platform/imaging/picture.h"
#include "platform/rtl/exceptions.h"

namespace lcl {
namespace {

constexpr JDIMENSION kMaxSide = 16384;
constexpr uint64_t kMaxPixels = uint64_t{1} << 26;
// For libjpeg's own buffers, above all the coefficients that a progressive
// file keeps for the whole picture.
constexpr long kMaxDecoderMemory = 512L << 20;

// libjpeg's byte order for cairo's native 0xAARRGGBB words, alpha 0xFF.
constexpr J_COLOR_SPACE kSurfaceColorSpace =
    std::endian::native == std::endian::little ? JCS_EXT_BGRA : JCS_EXT_ARGB;

struct JpegErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void ExitWithError(j_common_ptr info) {
  auto* errors = reinterpret_cast<JpegErrorManager*>(info->err);
  errors->base.format_message(info, errors->message);
  std::longjmp(errors->jump, 1);
}

// Warnings mean damaged data (a truncated file, a corrupt segment); libjpeg
// would go on and invent pixels, we refuse the file instead.
void WarningIsError(j_common_ptr info, int level) {
  if (level < 0) ExitWithError(info);
}

struct JpegSession {
  jpeg_decompress_struct info{};
  JpegErrorManager errors{};

  JpegSession() {
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = ExitWithError;
    errors.base.emit_message = WarningIsError;
  }
  ~JpegSession() { jpeg_destroy_decompress(&info); }
  JpegSession(const JpegSession&) = delete;
  JpegSession& operator=(const JpegSession&) = delete;
};

bool ReadHeader(JpegSession& session, const uint8_t* data, size_t size) {
  if (setjmp(session.errors.jump)) return false;
  jpeg_create_decompress(&session.info);
  session.info.mem->max_memory_to_use = kMaxDecoderMemory;
  jpeg_mem_src(&session.info, data, static_cast<unsigned long>(size));
  jpeg_read_header(&session.info, TRUE);
  session.info.out_color_space = kSurfaceColorSpace;
  jpeg_calc_output_dimensions(&session.info);
  return true;
}

bool ReadPixels(JpegSession& session, TSurface& surface) {
  if (setjmp(session.errors.jump)) return false;
  jpeg_start_decompress(&session.info);
  while (session.info.output_scanline < session.info.output_height) {
    JSAMPROW row =
        reinterpret_cast<JSAMPROW>(surface.Row(static_cast<int32_t>(session.info.output_scanline)));
    jpeg_read_scanlines(&session.info, &row, 1);
  }
  jpeg_finish_decompress(&session.info);
  return true;
}

[[noreturn]] void Fail(const std::string& why) { throw EInvalidGraphic("JPEG image: " + why); }

void CheckDimensions(const jpeg_decompress_struct& info) {
  uint64_t pixels = uint64_t{info.output_width} * info.output_height;
  if (info.output_width > kMaxSide || info.output_height > kMaxSide || pixels > kMaxPixels)
    Fail("the picture is too large (" + std::to_string(info.output_width) + " by " +
         std::to_string(info.output_height) + " pixels)");
}

}  // namespace

void TJpegImage::LoadFromBytes(std::span<const uint8_t> bytes) {
  JpegSession session;
  if (!ReadHeader(session, bytes.data(), bytes.size())) Fail(session.errors.message);
  CheckDimensions(session.info);
  TSurface decoded(static_cast<int32_t>(session.info.output_width),
                   static_cast<int32_t>(session.info.output_height));
  if (!ReadPixels(session, decoded)) Fail(session.errors.message);
  decoded.MarkDirty();
  surface_ = std::move(decoded);
}

}  // namespace lcl
