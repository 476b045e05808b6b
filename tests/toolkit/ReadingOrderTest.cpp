// The order in which screen readers list a window's controls: as the eye reads them, whatever
// order the controls were made in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/ReadingOrder.h"

namespace juv::testing {
namespace {

// Checks a reading order by giving each box a one-letter name, so that a whole order can be
// compared as a short string. Read turns a layout into that string, and the table pairs layouts
// with the strings they must give. Each layout is read as listed and again reversed, and both must
// agree.
struct TNamedBox {
  char Name;
  // Left, top, width and height: in the pad layout M starts at 135 and is 20 wide, so it ends at
  // 155, level with z.
  TBox Box;
};

std::string Read(const std::vector<TNamedBox>& layout) {
  std::vector<TBox> boxes;
  for (const TNamedBox& b : layout) boxes.push_back(b.Box);
  std::string names;
  // The indices refer to boxes, which was filled in layout order, so the same index finds the
  // name. A box left out or listed twice shows as a missing or repeated letter.
  for (std::size_t i : ReadingOrder(boxes)) names += layout[i].Name;
  return names;
}

TEST(ReadingOrderTest, ReadsRowsTopDownAndEachRowLeftToRight) {
  struct Case {
    const char* what;
    std::vector<TNamedBox> layout;
    const char* expected;
  };
  const Case cases[] = {
      {"rows whose tops differ by a few pixels",
       {{'a', {0, 2, 20, 20}},
        {'b', {25, 0, 20, 20}},
        {'c', {50, 3, 20, 20}},
        {'d', {0, 25, 20, 20}},
        {'e', {25, 27, 20, 20}},
        {'f', {50, 24, 20, 20}}},
       "abcdef"},
      {"rows that overlap by a few pixels stay two rows",
       {{'a', {0, 0, 20, 20}},
        {'b', {25, 0, 20, 20}},
        {'c', {0, 16, 20, 20}},
        {'d', {25, 16, 20, 20}}},
       "abcd"},
      {"a pad, keys in rows across a gap and a tall column side by side, a row under the pad",
       {{'P', {0, 0, 60, 60}},
        {'a', {70, 0, 20, 20}},
        {'b', {105, 0, 20, 20}},
        {'c', {70, 30, 20, 20}},
        {'d', {105, 30, 20, 20}},
        {'e', {70, 65, 20, 20}},
        {'f', {105, 65, 20, 20}},
        {'x', {0, 65, 25, 20}},
        {'y', {30, 65, 30, 20}},
        {'M', {135, 0, 20, 85}},
        {'z', {0, 95, 155, 20}}},
       "PxyabcdefMz"},
      {"beside a tall control, columns whose keys do not line up are read one by one",
       {{'T', {0, 0, 20, 100}},
        {'a', {30, 0, 20, 20}},
        {'b', {30, 40, 20, 20}},
        {'c', {60, 20, 20, 20}},
        {'d', {60, 60, 20, 20}}},
       "Tabcd"},
      {"a caption reaching into the panel it names, a little lower",
       {{'p', {10, 0, 100, 20}}, {'c', {0, 3, 15, 15}}, {'q', {120, 0, 50, 20}}},
       "cpq"},
      {"one control on another", {{'o', {0, 0, 100, 100}}, {'i', {40, 40, 20, 20}}}, "oi"},
      {"nothing", {}, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Read(c.layout), c.expected) << c.what;
    // Made in another order, read the same.
    const std::vector<TNamedBox> reversed(c.layout.rbegin(), c.layout.rend());
    // Letters move with their boxes, so the expected string stays the same; an order that leaned
    // on creation order would differ here.
    EXPECT_EQ(Read(reversed), c.expected) << c.what << ", made in reverse";
  }
}

}  // namespace
}  // namespace juv::testing
