#pragma once
// The stream values the compiler makes from the text form: each with the
// smallest tag that holds it.

#include <cstdint>
#include <span>
#include <string>

#include "platform/stream/object_tree.h"

namespace rescomp {

// Int8, Int16, Int32 or Int64, whichever is the smallest that holds `value`.
lcl::TStreamValue IntegerValue(int64_t value);

// String for up to 255 bytes, UTF8String beyond.
lcl::TStreamValue TextValue(std::string text);

lcl::TStreamValue IdentValue(std::string name);

lcl::TStreamValue BooleanValue(bool value);

// The Binary value of a picture property: the graphic class name as a
// short string, the 4-byte little-endian length of the file, the file.
// Throws CompileError for an empty or over-long class name or a file too
// large for a 4-byte length.
lcl::TStreamValue PictureDataValue(const std::string& graphic_class, std::span<const uint8_t> file);

}  // namespace rescomp
