#pragma once
// Parses the text form of a layout into the tree that the binary stream
// holds, choosing for each value the tag the stream stores it with.
//
//   object Form1: TForm1          (or "inherited" / "inline"; an optional
//     Left = 750                   "[n]" after the class is the child position)
//     Caption = 'Form1'           String (UTF8String beyond 255 bytes)
//     Font.Style = [fsBold]       Set
//     ParentFont = False          True / False; nil
//     OnCreate = FormCreate       Ident (dotted names allowed)
//     Data = { 0A 1B }            Binary
//     Title = 'a' + #10 + 'b'     strings joined with '+'
//     Picture.Data = Picture('TJpegImage', 'title.jpg')
//     object Button1: TButton
//     end
//   end
//
// Picture(class, file) builds the Binary value of a picture property: the
// graphic class name as a short string, the file's length as 4 bytes
// little-endian, then the file. The file path is relative to the folder of
// the layout file; an absolute path or one with a ".." part is refused.
// Properties of an object come before its child objects.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/stream/object_tree.h"

namespace rescomp {

// Gives the bytes of a file named relative to the layout's folder; throws a
// std::exception whose message says why it cannot.
using FileLoader = std::function<std::vector<uint8_t>(const std::string& relative_path)>;

// Throws CompileError naming `file_name`, the line and the column, and what
// was expected there.
lcl::TStreamObject ParseLayoutText(std::string_view text, const std::string& file_name, const FileLoader& load_file);

}  // namespace rescomp
