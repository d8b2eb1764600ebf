// Streams that use longer forms than the writer makes: the reader takes
// them, and writing the tree back gives the shortest forms, which read to
// the same tree.

#include <gtest/gtest.h>

#include <vector>

#include "byte_builder.h"
#include "platform/stream/object_tree.h"

namespace {

// The root with a prefix that holds no flags; a child whose position 1 is
// an Int32; a collection whose orders 0 and 1 are Int16.
std::vector<uint8_t> LongForms() {
  ByteBuilder b;
  b.Raw("TPF0").Byte(0xF0).Object("TForm1", "Form1");
  b.Short("Columns").Byte(14);
  b.Byte(3).LittleEndian(0, 2).Byte(1).Short("Width").Byte(2).Byte(16).End();
  b.Byte(3).LittleEndian(1, 2).Byte(1).End();
  b.End();
  b.End();
  b.Byte(0xF2).Byte(4).LittleEndian(1, 4).Object("TButton", "Button1").End().End();
  b.End();
  return b.Build();
}

std::vector<uint8_t> ShortForms() {
  ByteBuilder b;
  b.Root("TForm1", "Form1");
  b.Short("Columns").Byte(14);
  b.Byte(2).Byte(0).Byte(1).Short("Width").Byte(2).Byte(16).End();
  b.Byte(2).Byte(1).Byte(1).End();
  b.End();
  b.End();
  b.Byte(0xF2).Byte(2).Byte(1).Object("TButton", "Button1").End().End();
  b.End();
  return b.Build();
}

TEST(StreamShortForms, LongerFormsReadAndWriteBackAsTheShortest) {
  const lcl::TStreamObject root = lcl::ReadComponentStream(LongForms());
  EXPECT_EQ(root.Flags, 0);
  ASSERT_EQ(root.Children.size(), 1u);
  EXPECT_EQ(root.Children[0].Flags, 2);
  EXPECT_EQ(root.Children[0].ChildPosition, 1);
  ASSERT_EQ(root.Properties.size(), 1u);
  EXPECT_EQ(root.Properties[0].Value.ItemOrders, (std::vector<int64_t>{0, 1}));

  const std::vector<uint8_t> written = lcl::WriteComponentStream(root);
  EXPECT_EQ(written, ShortForms());
  EXPECT_EQ(lcl::WriteComponentStream(lcl::ReadComponentStream(written)), written);
}

}  // namespace
