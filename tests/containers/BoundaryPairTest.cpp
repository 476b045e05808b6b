// The boundary pair on its own: a standing element and a boundary joined by Attach, without a
// container class around them.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "containers/Wiring.h"
#include "containers/ozEditMulti.h"
#include "containers/ozMultiElement.h"
#include "support/Recorder.h"

namespace juv {
namespace {

using namespace juv::testing;

// Every relay of the pair acts, at `index`, as an unlinked slot: an event leaves the record as it
// was and a read gives null.
void ExpectUnlinkedAt(TOZMultiElement& standing, TOZEditMulti& boundary, std::uint16_t index) {
  // A non-null start value lets both outcomes show: the events must leave the integer in place,
  // while the reads must turn it into null.
  TData v = IntegerValue(1);
  standing.InEntry(v, index);
  boundary.InExit(v, index);
  EXPECT_EQ(v.Kind, KindInteger);
  standing.ValExport(v, index);
  EXPECT_EQ(v.Kind, KindNull);
  // The value is set again because ValExport has just left null, and that leftover would let the
  // ValImport check pass without any work done.
  v = IntegerValue(1);
  boundary.ValImport(v, index);
  EXPECT_EQ(v.Kind, KindNull);
}

struct Pair : ::testing::Test {
  TOZMultiElement standing;
  TOZEditMulti boundary;
  // Sets the four counts before Attach, since the standing element takes its exit and import slots
  // from the boundary at that point. Entry and export slots stay on the boundary itself. A test
  // calls this before it links any slot.
  void Join(std::uint16_t entries, std::uint8_t exits, std::uint8_t imports,
            std::uint16_t exports) {
    boundary.ExitCount = exits;
    boundary.SetEntryCount(entries);
    boundary.ImportCount = imports;
    boundary.SetExportCount(exports);
    standing.Attach(&boundary);
  }
};

TEST_F(Pair, AttachSizesTheStandingElementFromTheBoundary) {
  Join(2, 3, 1, 0);
  EXPECT_EQ(standing.Boundary(), &boundary);
  EXPECT_EQ(boundary.Owner(), &standing);
  EXPECT_EQ(standing.ExitSlots(), 3u);
  EXPECT_EQ(standing.ImportSlots(), 1u);
  EXPECT_EQ(boundary.EntryCount(), 2);
  EXPECT_EQ(boundary.ExportCount(), 0);
  EXPECT_NO_THROW(standing.OutExit(3));
  // Slot accessors count from 1, so three exits accept 1 to 3, and both 0 and 4 throw. The relays
  // differ: they take a zero-based index and ignore one that is out of range.
  EXPECT_THROW(standing.OutExit(4), std::out_of_range);
  EXPECT_THROW(standing.OutExit(0), std::out_of_range);
  EXPECT_THROW(boundary.ArgExport(1), std::out_of_range);
}

TEST_F(Pair, NoExitsLeavesNoExitSlots) {
  Join(1, 0, 0, 0);
  EXPECT_EQ(standing.ExitSlots(), 0u);
  EXPECT_THROW(standing.OutExit(1), std::out_of_range);
}

// Index 1 on the relay selects OutEntry(2), and the receiver then gets 7, the index stored in the
// link, not the 1 the caller passed. Comparing addresses proves that no copy is made on the way
// in.
TEST_F(Pair, EntryHandsTheCallersOwnRecordOnWithTheInnerIndex) {
  Join(2, 0, 0, 0);
  Receiver inner;
  inner.consume = true;
  Link<&Receiver::In>(boundary.OutEntry(2), &inner, 7);
  TData v = IntegerValue(5);
  standing.InEntry(v, 1);  // InEntry2
  ASSERT_EQ(inner.records.size(), 1u);
  EXPECT_EQ(inner.records[0], &v);
  EXPECT_EQ(inner.indexes[0], 7);
  EXPECT_EQ(v.Kind, KindNull);  // consumed inside, seen consumed outside

  // The record is refilled because the receiver emptied it. Its kind must now survive, and the
  // receiver's count must stay at 1.
  v = IntegerValue(5);
  standing.InEntry(v, 0);  // InEntry1 is unlinked
  EXPECT_EQ(inner.records.size(), 1u);
  EXPECT_EQ(v.Kind, KindInteger);
}

// The mirror of the entry case: index 0 at the boundary leaves through the standing element's
// OutExit(1), and the receiver outside sees the link's index 4.
TEST_F(Pair, ExitHandsTheInnerRecordOut) {
  Join(0, 2, 0, 0);
  Receiver outer;
  outer.consume = true;
  Link<&Receiver::In>(standing.OutExit(1), &outer, 4);
  TData v = IntegerValue(9);
  boundary.InExit(v, 0);
  ASSERT_EQ(outer.records.size(), 1u);
  EXPECT_EQ(outer.records[0], &v);
  EXPECT_EQ(outer.indexes[0], 4);
  EXPECT_EQ(v.Kind, KindNull);
  boundary.InExit(v, 1);  // unlinked
  EXPECT_EQ(outer.records.size(), 1u);
}

// Reads cross the pair in opposite directions. ValExport on the standing element asks the source
// inside through ArgExport, and ValImport on the boundary asks the source outside through
// ArgImport. The distinct values 11 and 22 show which source answered.
TEST_F(Pair, ExportAndImportReadIntoTheCallersRecord) {
  Join(0, 0, 2, 2);
  Source inside(IntegerValue(11)), outside(IntegerValue(22));
  Link<&Source::Val>(boundary.ArgExport(1), &inside, 3);
  Link<&Source::Val>(standing.ArgImport(2), &outside, 5);

  TData r = IntegerValue(1);
  standing.ValExport(r, 0);
  EXPECT_EQ(inside.records.at(0), &r);
  EXPECT_EQ(inside.handed.at(0).IntValue, 1);  // the source sees the record as it stood
  EXPECT_EQ(inside.indexes.at(0), 3);
  EXPECT_EQ(r.IntValue, 11);

  r = IntegerValue(1);
  boundary.ValImport(r, 1);
  EXPECT_EQ(outside.records.at(0), &r);
  EXPECT_EQ(outside.indexes.at(0), 5);
  EXPECT_EQ(r.IntValue, 22);

  // Unlinked slots give null, whatever the record held.
  r = IntegerValue(1);
  standing.ValExport(r, 1);
  EXPECT_EQ(r.Kind, KindNull);
  r = IntegerValue(1);
  boundary.ValImport(r, 0);
  EXPECT_EQ(r.Kind, KindNull);
}

TEST_F(Pair, NumbersBeyondTheCountsActAsUnlinkedSlots) {
  Join(1, 1, 1, 1);
  Receiver p;
  Source q(IntegerValue(3));
  Link<&Receiver::In>(boundary.OutEntry(1), &p);
  Link<&Receiver::In>(standing.OutExit(1), &p);
  Link<&Source::Val>(boundary.ArgExport(1), &q);
  Link<&Source::Val>(standing.ArgImport(1), &q);
  // With one slot of each sort, index 0 is the sole valid one, so 1 is the first beyond the count.
  // 65535 is the edge where adding one in sixteen bits wraps to 0. The slots are linked on
  // purpose: a relay that reached one by mistake would leave a record in p or q.
  for (std::uint16_t index : {1, 2, 255, 65535}) {
    SCOPED_TRACE(index);
    ExpectUnlinkedAt(standing, boundary, index);
  }
  EXPECT_TRUE(p.records.empty());
  EXPECT_TRUE(q.records.empty());
}

// Without Attach neither side has a partner, so the relays must cope with that as well as with
// empty slots. Index 0 lies within the boundary's own counts, which rules out the range check as
// the reason for silence.
TEST(Unattached, RelaysActAsUnlinkedSlots) {
  TOZMultiElement standing;
  TOZEditMulti boundary;
  boundary.SetEntryCount(1);
  boundary.SetExportCount(1);
  ExpectUnlinkedAt(standing, boundary, 0);
}

TEST(WiringRow, NumberedTargetsCarryTheirNumberLessOne) {
  TOZMultiElement standing;
  TPointLink from;
  // The template number 3 names the third entry, which the link stores as index 2.
  Link<&TOZMultiElement::InEntry, 3>(from, &standing);
  EXPECT_EQ(from, MakeLink<&TOZMultiElement::InEntry>(2, &standing));
  TPointLink plain;
  Link<&TOZMultiElement::InEntry>(plain, &standing);  // the core form, for unnumbered points
  EXPECT_EQ(plain.Index, 0);
}

}  // namespace
}  // namespace juv
