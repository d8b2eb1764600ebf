// Draws the application icon in six sizes and writes the ICO file:
// make_icon OUTPUT.ico

#include <cstdio>
#include <exception>

#include "ico_writer.h"
#include "icon_art.h"
#include "png_writer.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_icon OUTPUT.ico\n");
    return 2;
  }
  try {
    std::vector<artwork::IconEntry> entries;
    entries.push_back({256, artwork::EncodePng(artwork::DrawIcon(256))});
    for (int size : {128, 64, 48, 32, 16})
      entries.push_back({size, artwork::EncodeIconBitmap(artwork::DrawIcon(size))});
    artwork::WriteIco(entries, argv[1]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "make_icon: %s\n", error.what());
    return 1;
  }
  return 0;
}
