// A page fault costs some microseconds, several times more on a virtual
// machine: for the title picture's 2.7 MB, first touching its 660 pages took
// longer than decoding the JPEG into them. Mapping them with MAP_POPULATE
// lets the kernel provide them in one go, in about half that time.

#include "platform/graphics/image_memory.h"

#include <sys/mman.h>

#include <cstddef>

namespace lcl {
namespace {

// Below this, malloc's heap serves better than a mapping of its own.
constexpr size_t kMinMappedBytes = 64 * 1024;

struct TMapping {
  void* start;
  size_t length;
};

const cairo_user_data_key_t kMappingKey{};

void Unmap(void* data) {
  auto* mapping = static_cast<TMapping*>(data);
  munmap(mapping->start, mapping->length);
  delete mapping;
}

}  // namespace

cairo_surface_t* CreatePrefaultedImageSurface(cairo_format_t format, int32_t width, int32_t height) {
  const int stride = cairo_format_stride_for_width(format, width);
  const size_t length = stride > 0 && height > 0 ? static_cast<size_t>(stride) * height : 0;
  if (length < kMinMappedBytes) return cairo_image_surface_create(format, width, height);
  void* pixels = mmap(nullptr, length, PROT_READ | PROT_WRITE,
                      MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
  if (pixels == MAP_FAILED) return cairo_image_surface_create(format, width, height);
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      static_cast<unsigned char*>(pixels), format, width, height, stride);
  auto* mapping = new TMapping{pixels, length};
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
      cairo_surface_set_user_data(surface, &kMappingKey, mapping, Unmap) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    Unmap(mapping);
    return cairo_image_surface_create(format, width, height);
  }
  return surface;
}

}  // namespace lcl
