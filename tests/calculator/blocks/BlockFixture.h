// The harness every block test stands on: a block built on its standing element, as a parent
// network holds it, and the journals its probes write into. A fixture derives from
// BlockTest<TBlock> and names a receiver for each exit and a source for each import it needs
// (`Receiver& result = Exit(1, "result");`); a test then drives the block only from outside,
// through its entries and exports.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <utility>

#include "containers/Wiring.h"
#include "containers/ozMultiElement.h"
#include "support/Recorder.h"

namespace juv::testing {

template <class Block>
struct BlockTest : ::testing::Test {
  TOZMultiElement standing;
  std::unique_ptr<Block> container = BuildContainer<Block>(&standing);
  Journal exits, reads;

  // A receiver on exit k (counting from 1) that journals into `exits` under `name`.
  Receiver& Exit(std::size_t k, std::string name) {
    Receiver& receiver = receivers_.emplace_back(exits, std::move(name));
    standing.OutExit(k) = receiver.Link();
    return receiver;
  }
  // A source on import k (counting from 1) that gives `value` and journals every read into
  // `reads` under `name`.
  Source& Import(std::size_t k, std::string name, TData value = TData()) {
    Source& source = sources_.emplace_back(reads, std::move(name), value);
    standing.ArgImport(k) = source.Link();
    return source;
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

 private:
  // Growing a deque at its end leaves its elements where they are: the links to them stay valid.
  std::deque<Receiver> receivers_;
  std::deque<Source> sources_;
};

// A block behind keys that act on X: X is offered on import 1, and a key's click, which carries
// no value of its own, goes into the key's entry.
template <class Block>
struct XKeyTest : BlockTest<Block> {
  Source& x = this->Import(1, "x");

  Journal Press(std::uint16_t key, TData xValue, TData click = TData()) {
    x.value = xValue;
    return this->Enter(key, click);
  }
  // The press of a block with one key.
  Journal Press(TData xValue) { return Press(1, xValue); }
};

}  // namespace juv::testing
