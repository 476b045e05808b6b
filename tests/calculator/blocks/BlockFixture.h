// The harness every block test stands on: a block built on its standing element, as a parent
// network holds it, and the journals its probes write into. A fixture derives from
// BlockTest<TBlock>, names its receivers and sources and joins them to the exits and imports;
// a test then drives the block only from outside, through its entries and exports.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "containers/Wiring.h"
#include "containers/ozMultiElement.h"
#include "elements/logic/Probes.h"

namespace juv::testing {

template <class Block>
struct BlockTest : ::testing::Test {
  TOZMultiElement standing;
  std::unique_ptr<Block> container = BuildContainer<Block>(&standing);
  Journal exits, reads;

  // Exit 1, 2, ... to the receivers in the order given.
  void LinkExits(std::initializer_list<Receiver*> receivers) {
    std::size_t k = 1;
    for (Receiver* receiver : receivers) standing.OutExit(k++) = receiver->Link();
  }
  // Import 1, 2, ... to the sources in the order given.
  void LinkImports(std::initializer_list<Source*> sources) {
    std::size_t k = 1;
    for (Source* source : sources) standing.ArgImport(k++) = source->Link();
  }
  // Sends `value` into entry k (counting from 1); returns what left on the exits meanwhile.
  Journal Enter(std::uint16_t k, TData value = TData()) {
    exits.clear();
    standing.InEntry(value, k - 1);
    return exits;
  }
  // What export k (counting from 1) gives; the reader's record holds "stale" beforehand, so an
  // export that writes nothing shows as "s:stale".
  std::string Export(std::uint16_t k) {
    TData value = Str("stale");
    standing.ValExport(value, k - 1);
    return Show(value);
  }
};

}  // namespace juv::testing
