// The order in which the eye reads a window's controls: top to bottom, and left to right within
// a row. Screen readers list and walk the controls in this order; the Tab order is another one,
// the form's own, and stays as it is.
//
// Two controls stand in one row when the centre line of one crosses the other (the middle of its
// height lies within the other's top and bottom), so rows whose tops differ by a few pixels, or
// that overlap by a few, are still told apart as the eye tells them; a chain of such pairs is one
// row. A tall control beside several rows (a pad of keys, a column of keys) joins them into one
// band, which is read in columns, told apart the same way (the middle of one's width lies within
// the other's left and right), left to right, each column again top to bottom in rows; side by side
// columns whose rows line up (together they have as many rows as each alone) are one column, as the
// eye reads a keypad across a gap between its keys. A group that neither rows nor columns divide is
// read from the left.
//
// Defined here in full because the accessibility module takes the toolkit from the program that
// loads it, which carries only what the program itself calls.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <vector>

#include "toolkit/Control.h"

namespace juv {

struct TBox {
  std::int32_t Left = 0, Top = 0, Width = 0, Height = 0;
};

namespace reading_order {

// One side of a box: where it starts and how long it is.
struct TExtent {
  std::int64_t Start = 0, Length = 0;
};

inline TExtent ExtentOf(const TBox& box, bool vertical) {
  return vertical ? TExtent{box.Top, box.Height} : TExtent{box.Left, box.Width};
}

// The middle of `a` lies within `b` (both doubled, to stay in whole numbers).
inline bool CentreWithin(TExtent a, TExtent b) {
  const std::int64_t centre = 2 * a.Start + a.Length;
  return centre >= 2 * b.Start && centre < 2 * (b.Start + b.Length);
}

inline bool Together(TExtent a, TExtent b) {
  return CentreWithin(a, b) || CentreWithin(b, a);
}

// The positions in `boxes` grouped into rows (`vertical`) or columns, linked as the header says,
// each group in its first box's order, the groups from the top (or left).
inline std::vector<std::vector<std::size_t>> Split(const std::vector<TBox>& boxes,
                                                   const std::vector<std::size_t>& items,
                                                   bool vertical) {
  std::vector<std::size_t> group(items.size());
  std::iota(group.begin(), group.end(), std::size_t{0});
  // Each item joins the group of the first item it is linked to, and the groups it links merge.
  auto root = [&group](std::size_t i) {
    while (group[i] != i) i = group[i] = group[group[i]];
    return i;
  };
  for (std::size_t i = 0; i < items.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (Together(ExtentOf(boxes[items[i]], vertical), ExtentOf(boxes[items[j]], vertical))) {
        const std::size_t a = root(i), b = root(j);
        group[std::max(a, b)] = std::min(a, b);
      }
    }
  }
  std::vector<std::vector<std::size_t>> groups;
  std::vector<std::int64_t> starts;
  std::vector<std::size_t> slot(items.size(), items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    const std::size_t r = root(i);
    if (slot[r] == items.size()) {
      slot[r] = groups.size();
      groups.emplace_back();
      starts.push_back(ExtentOf(boxes[items[i]], vertical).Start);
    }
    groups[slot[r]].push_back(items[i]);
    starts[slot[r]] = std::min(starts[slot[r]], ExtentOf(boxes[items[i]], vertical).Start);
  }
  std::vector<std::size_t> order(groups.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&starts](std::size_t a, std::size_t b) { return starts[a] < starts[b]; });
  std::vector<std::vector<std::size_t>> sorted;
  for (std::size_t g : order) sorted.push_back(std::move(groups[g]));
  return sorted;
}

inline void ReadRows(const std::vector<TBox>& boxes, std::vector<std::size_t>& items);

// Orders `items`, a band that no row divides, left to right: column by column, each read in
// rows; side by side columns whose rows line up are read as one.
inline void ReadBand(const std::vector<TBox>& boxes, std::vector<std::size_t>& items) {
  std::vector<std::vector<std::size_t>> columns = Split(boxes, items, false);
  if (columns.size() == 1) {
    // Nothing divides them: the one on the left first.
    std::stable_sort(items.begin(), items.end(), [&boxes](std::size_t a, std::size_t b) {
      return boxes[a].Left != boxes[b].Left ? boxes[a].Left < boxes[b].Left
                                            : boxes[a].Top < boxes[b].Top;
    });
    return;
  }
  auto rows = [&boxes](const std::vector<std::size_t>& group) {
    return Split(boxes, group, true).size();
  };
  std::vector<std::vector<std::size_t>> merged{std::move(columns.front())};
  for (std::size_t i = 1; i < columns.size(); ++i) {
    std::vector<std::size_t> both = merged.back();
    both.insert(both.end(), columns[i].begin(), columns[i].end());
    const std::size_t n = rows(both);
    if (n > 1 && n == rows(merged.back()) && n == rows(columns[i])) {
      merged.back() = std::move(both);
    } else {
      merged.push_back(std::move(columns[i]));
    }
  }
  // Each column is fewer than the band: a band that rows do not divide cannot be all rows.
  items.clear();
  for (std::vector<std::size_t>& column : merged) {
    ReadRows(boxes, column);
    items.insert(items.end(), column.begin(), column.end());
  }
}

// Orders `items` top to bottom, row by row.
inline void ReadRows(const std::vector<TBox>& boxes, std::vector<std::size_t>& items) {
  if (items.size() < 2) return;
  std::vector<std::vector<std::size_t>> rows = Split(boxes, items, true);
  if (rows.size() == 1) {
    ReadBand(boxes, items);
    return;
  }
  items.clear();
  for (std::vector<std::size_t>& row : rows) {
    ReadBand(boxes, row);
    items.insert(items.end(), row.begin(), row.end());
  }
}

}  // namespace reading_order

// The positions of `boxes` in reading order.
inline std::vector<std::size_t> ReadingOrder(const std::vector<TBox>& boxes) {
  std::vector<std::size_t> items(boxes.size());
  std::iota(items.begin(), items.end(), std::size_t{0});
  reading_order::ReadRows(boxes, items);
  return items;
}

// The controls (siblings, placed in one parent) in reading order, by their bounds.
inline std::vector<TControl*> InReadingOrder(const std::vector<TControl*>& controls) {
  std::vector<TBox> boxes;
  boxes.reserve(controls.size());
  for (const TControl* c : controls)
    boxes.push_back({c->Left(), c->Top(), c->Width(), c->Height()});
  std::vector<TControl*> ordered;
  ordered.reserve(controls.size());
  for (std::size_t i : ReadingOrder(boxes)) ordered.push_back(controls[i]);
  return ordered;
}

}  // namespace juv
