#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "state/StateStore.h"

namespace juv {
// For gtest's messages: the settings as the settings file writes them.
void PrintTo(const TKeptSettings& settings, std::ostream* out) {
  *out << SettingsText(settings);
}
}  // namespace juv

namespace juv::testing {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteAll(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// A fresh folder for each test, and the warnings its stores give.
class StateStoreTest : public ::testing::Test {
 protected:
  StateStoreTest() {
    char pattern[] = "/tmp/juvcalc-state-test.XXXXXX";
    folder = mkdtemp(pattern);
  }
  ~StateStoreTest() override {
    std::error_code ignored;
    fs::permissions(folder, fs::perms::owner_all, ignored);
    fs::remove_all(folder, ignored);
  }

  TStateStore Store() {
    return TStateStore(folder.string(),
                       [this](const std::string& line) { warnings.push_back(line); });
  }
  std::vector<std::string> Lefts(const std::vector<TKeptEntry>& entries) {
    std::vector<std::string> lefts;
    for (const TKeptEntry& entry : entries) lefts.push_back(entry.Left);
    return lefts;
  }
  TKeptEntry Entry(const std::string& left, const std::string& result = "1.") {
    return {{}, left, result};
  }
  // Runs `body` as an ordinary user, where permissions count even for a root test run: in a
  // child process that gives up root. Returns what the body returned (0 to 255).
  int AsUser(const std::function<int()>& body) {
    if (geteuid() != 0) return body();
    fs::permissions(folder.parent_path(), fs::perms::others_exec, fs::perm_options::add);
    chown(folder.c_str(), 65534, 65534);
    const pid_t child = fork();
    if (child == 0) {
      if (setgid(65534) != 0 || setuid(65534) != 0) _exit(99);
      _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 98;
  }

  fs::path folder;
  std::vector<std::string> warnings;
};

TEST_F(StateStoreTest, KeepsEntriesRemovalsClearsAndSettingsAcrossStores) {
  {
    TStateStore store = Store();
    EXPECT_TRUE(store.Load().History.empty());
    EXPECT_FALSE(fs::exists(folder / "history"));  // nothing written until there is something
    TKeptEntry a = Entry("12+5", "17."), b = Entry("1/0", "Error."), c = Entry("5!", "120.");
    store.Append(a);
    store.Append(b);
    store.Append(c);
    EXPECT_NE(a.Id, b.Id);
    store.Remove(b.Id);
    store.Save([](TKeptSettings& kept) {
      kept = {.Memory = TKeptMemory{TKeptMemory::Real, "0.1"}, .Angle = 'G'};
    });
  }
  TStateStore again = Store();
  const TStateStore::TLoaded loaded = again.Load();
  EXPECT_EQ(Lefts(loaded.History), (std::vector<std::string>{"12+5", "5!"}));
  EXPECT_EQ(loaded.History[0].Result, "17.");
  EXPECT_EQ(loaded.Settings,
            (TKeptSettings{.Memory = TKeptMemory{TKeptMemory::Real, "0.1"}, .Angle = 'G'}));
  // Compacted at the start: the entries that stand and nothing else.
  EXPECT_EQ(ReadAll(folder / "history"), "juvcalc-history 1\n" +
                                             HistoryEntryLine(loaded.History[0]) +
                                             HistoryEntryLine(loaded.History[1]));
  TKeptEntry d = Entry("sqr(3)", "9.");
  again.Clear();
  again.Append(d);
  EXPECT_EQ(Lefts(Store().Load().History), (std::vector<std::string>{"sqr(3)"}));
  EXPECT_TRUE(warnings.empty());
}

TEST_F(StateStoreTest, KeepsTheNewestThousand) {
  TStateStore store = Store();
  for (int i = 0; i < 1005; ++i) {
    TKeptEntry entry = Entry(std::to_string(i));
    store.Append(entry);
  }
  const std::vector<TKeptEntry> history = Store().Load().History;
  ASSERT_EQ(history.size(), 1000u);
  EXPECT_EQ(history.front().Left, "5");
  EXPECT_EQ(history.back().Left, "1004");
}

TEST_F(StateStoreTest, TwoCalculatorsOnOneFolderLoseNothingOfEachOther) {
  TStateStore first = Store(), second = Store();
  first.Load();
  second.Load();
  for (int i = 0; i < 20; ++i) {
    TKeptEntry entry = Entry((i % 2 ? "b" : "a") + std::to_string(i));
    (i % 2 ? second : first).Append(entry);
  }
  first.Save([](TKeptSettings& kept) { kept.Angle = 'G'; });
  second.Save([](TKeptSettings& kept) { kept.Angle = 'R'; });  // the last one written wins
  const TStateStore::TLoaded loaded = Store().Load();
  ASSERT_EQ(loaded.History.size(), 20u);
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ(loaded.History[i].Left, (i % 2 ? "b" : "a") + std::to_string(i));
  EXPECT_EQ(loaded.Settings.Angle, 'R');
}

// Each bad history file: the store starts, uses what it can read, keeps the file aside with its
// bytes as they were, says so in one line, and goes on saving.
TEST_F(StateStoreTest, ABadHistoryFileIsKeptAsideAndTheRestUsed) {
  const std::string good = HistoryEntryLine({"x", "1+1", "2."});
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
    std::vector<std::string> kept;  // what the store still reads of it
  } cases[] = {
      {"cut inside the header", [](const fs::path& p) { WriteAll(p, "juvcalc-hist"); }, {}},
      {"torn last line",
       [&](const fs::path& p) { WriteAll(p, "juvcalc-history 1\n" + good + "entry\ty\t2+"); },
       {"1+1"}},
      {"binary",
       [](const fs::path& p) { WriteAll(p, std::string("\0\x01\xFF\xFE garbage\n", 13)); },
       {}},
      {"a line of unknown kind",
       [&](const fs::path& p) { WriteAll(p, "juvcalc-history 1\nmacro\tm\n" + good); },
       {"1+1"}},
      {"a folder", [](const fs::path& p) { fs::create_directory(p); }, {}},
      {"a fifo", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(folder);
    fs::create_directory(folder);
    warnings.clear();
    const fs::path history = folder / "history";
    c.make(history);
    const bool small = fs::is_regular_file(history) && fs::file_size(history) < 1000;
    const std::string before = small ? ReadAll(history) : "";

    TStateStore store = Store();
    EXPECT_EQ(Lefts(store.Load().History), c.kept);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("kept as"), std::string::npos) << warnings[0];
    ASSERT_TRUE(fs::exists(folder / "history.bad"));
    if (small) {
      EXPECT_EQ(ReadAll(folder / "history.bad"), before);
    }

    TKeptEntry next = Entry("2+2", "4.");
    store.Append(next);
    std::vector<std::string> expected = c.kept;
    expected.push_back("2+2");
    EXPECT_EQ(Lefts(Store().Load().History), expected);
    EXPECT_EQ(warnings.size(), 1u);
  }
}

TEST_F(StateStoreTest, AnyLineIntoAMissingFileStartsItWithTheHeader) {
  TStateStore store = Store();
  store.Load();
  TKeptEntry entry = Entry("1+1", "2.");
  store.Append(entry);
  fs::remove(folder / "history");  // gone meanwhile, e.g. set aside by another calculator
  store.Remove(entry.Id);
  store.Clear();
  EXPECT_EQ(ReadAll(folder / "history"),
            "juvcalc-history 1\n" + HistoryDeleteLine(entry.Id) + HistoryClearLine());
  EXPECT_TRUE(Store().Load().History.empty());
  EXPECT_TRUE(warnings.empty());
}

TEST_F(StateStoreTest, WhatIsSetAsideIsNeverOverwritten) {
  WriteAll(folder / "history.bad", "older");
  WriteAll(folder / "history", "not ours\n");
  Store().Load();
  EXPECT_EQ(ReadAll(folder / "history.bad"), "older");
  EXPECT_EQ(ReadAll(folder / "history.1.bad"), "not ours\n");
}

TEST_F(StateStoreTest, ABadStateFileIsKeptAside) {
  WriteAll(folder / "state", "juvcalc-state 1\nangle\tG\nmemory\treal\tnot a number\n");
  const TStateStore::TLoaded loaded = Store().Load();
  EXPECT_EQ(loaded.Settings.Angle, 'G');
  EXPECT_FALSE(loaded.Settings.Memory);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_TRUE(fs::exists(folder / "state.bad"));
}

TEST_F(StateStoreTest, AFileItMayNotReadIsKeptAside) {
  WriteAll(folder / "history", "juvcalc-history 1\n" + HistoryEntryLine({"x", "1+1", "2."}));
  chmod((folder / "history").c_str(), 0);
  const int code = AsUser([this] {
    TStateStore store = Store();
    if (!store.Load().History.empty()) return 1;
    if (warnings.size() != 1 || warnings[0].find("cannot be read") == std::string::npos) return 2;
    TKeptEntry next = Entry("2+2");
    store.Append(next);
    return Store().Load().History.size() == 1 ? 0 : 3;
  });
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(fs::exists(folder / "history.bad"));
}

TEST_F(StateStoreTest, AFolderItMayNotWriteMeansOneWarningAndNoSaving) {
  const int code = AsUser([this] {
    chmod(folder.c_str(), 0555);
    TStateStore store = Store();
    store.Load();
    for (int i = 0; i < 3; ++i) {
      TKeptEntry entry = Entry("1+1");
      store.Append(entry);
    }
    store.Save([](TKeptSettings& kept) { kept.Angle = 'G'; });
    if (store.Saving()) return 1;
    return warnings.size() == 1 && warnings[0].find("cannot save") != std::string::npos ? 0 : 2;
  });
  EXPECT_EQ(code, 0);
}

// Two calculators change M and the angle mode in random orders: each writes only the setting it
// changed, so after every change a new start has the last change of each, whoever made it.
TEST_F(StateStoreTest, TwoCalculatorsChangingSettingsNeverUndoEachOther) {
  for (const unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    fs::remove_all(folder);
    fs::create_directory(folder);
    TStateStore stores[] = {Store(), Store()};
    for (TStateStore& store : stores) store.Load();
    std::mt19937 random(seed);
    TKeptSettings last;
    for (int step = 0; step < 40; ++step) {
      TStateStore& store = stores[random() % 2];
      if (random() % 2) {
        const TKeptMemory m{TKeptMemory::Integer, std::to_string(step)};
        store.Save([&](TKeptSettings& kept) { kept.Memory = m; });
        last.Memory = m;
      } else {
        const char angle = random() % 2 ? 'G' : 'R';
        store.Save([&](TKeptSettings& kept) { kept.Angle = angle; });
        last.Angle = angle;
      }
      ASSERT_EQ(Store().Load().Settings, last) << "after step " << step;
    }
  }
  EXPECT_TRUE(warnings.empty());
}

// Whatever stands at the name of the temporary file, it is not written through: a link there,
// to a file or to nowhere, leaves its target as it was, and the state is written all the same.
TEST_F(StateStoreTest, TheTemporaryFileIsNeverWrittenThroughALink) {
  const std::string pid = std::to_string(getpid());
  const fs::path target = folder / "elsewhere";
  for (const bool targetExists : {true, false}) {
    SCOPED_TRACE(targetExists ? "a link to a file" : "a link to nowhere");
    fs::remove_all(folder);
    fs::create_directory(folder);
    TStateStore store = Store();
    store.Load();
    if (targetExists) WriteAll(target, "precious");
    fs::create_symlink(target, folder / ("state.new-" + pid));
    store.Save([](TKeptSettings& kept) { kept.Angle = 'G'; });

    EXPECT_EQ(fs::exists(target), targetExists);
    if (targetExists) {
      EXPECT_EQ(ReadAll(target), "precious");
    }
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / "state")));
    EXPECT_EQ(Store().Load().Settings.Angle, 'G');
    EXPECT_TRUE(store.Saving());
  }
  EXPECT_TRUE(warnings.empty());
}

// A run killed between writing its temporary file and renaming it leaves the file behind; the
// next start, holding the lock, removes every such file, and nothing else.
TEST_F(StateStoreTest, TemporaryFilesLeftByAKilledRunGoAtTheNextStart) {
  WriteAll(folder / "elsewhere", "precious");
  const char* leftovers[] = {"state.new-123", "state.new-4194304", "history.new-77"};
  for (const char* name : leftovers) WriteAll(folder / name, "juvcalc-state 1\nangle\tG\n");
  fs::create_symlink(folder / "elsewhere", folder / "history.new-78");
  const char* others[] = {"state.new-", "state.new-12x", "notes.new-1", "elsewhere"};
  for (const char* name : others)
    if (!fs::exists(folder / name)) WriteAll(folder / name, "someone else's");

  Store().Load();
  for (const char* name : leftovers) EXPECT_FALSE(fs::exists(folder / name)) << name;
  EXPECT_FALSE(fs::is_symlink(folder / "history.new-78"));
  for (const char* name : others) EXPECT_TRUE(fs::exists(folder / name)) << name;
  EXPECT_EQ(ReadAll(folder / "elsewhere"), "precious");
  EXPECT_TRUE(warnings.empty());
}

// The newest thousand entries come back however long their formulas are, as long as they fit in
// what is read of the file; an unreadable line costs only itself.
TEST_F(StateStoreTest, KeepsTheNewestThousandWhateverTheirSize) {
  struct Case {
    const char* name;
    std::size_t entries;
    std::size_t bigEvery;  // one entry in this many has the long formula
    std::size_t bigSize;
    std::size_t badLineAt;  // 0: none
  } cases[] = {
      {"1,500 entries, one in 15 of 100 kB", 1500, 15, 100'000, 0},
      {"1,200 entries of 40 kB, more than is read", 1200, 1, 40'000, 0},
      {"1,500 entries, one in 15 of 100 kB, one line unreadable", 1500, 15, 100'000, 1400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(folder);
    fs::create_directory(folder);
    warnings.clear();
    std::string text(kHistoryHeader);
    text += '\n';
    std::vector<std::string> lefts;  // every readable entry, oldest first
    for (std::size_t i = 0; i < c.entries; ++i) {
      if (i == c.badLineAt && i != 0) text += "entry\tbad\t\\q\t1.\n";
      std::string left = std::to_string(i) + "+0";
      if (i % c.bigEvery == 0) left += "*1" + std::string(c.bigSize, '0');
      text += HistoryEntryLine({"id" + std::to_string(i), left, std::to_string(i) + "."});
      lefts.push_back(left);
    }
    WriteAll(folder / "history", text);

    const std::vector<std::string> loaded = Lefts(Store().Load().History);
    // What fits in the end of the file that is read: every entry whose line lies wholly in it.
    std::size_t fits = 0, bytes = 0;
    for (std::size_t i = lefts.size(); i-- > 0 && fits < TStateStore::kHistoryLimit;) {
      bytes +=
          HistoryEntryLine({"id" + std::to_string(i), lefts[i], std::to_string(i) + "."}).size();
      if (bytes >= TStateStore::kReadLimit) break;
      ++fits;
    }
    ASSERT_EQ(loaded.size(), fits);
    EXPECT_TRUE(std::equal(loaded.begin(), loaded.end(), lefts.end() - loaded.size()));
    // Set aside only for the unreadable line, and then with every readable entry kept too.
    EXPECT_EQ(warnings.size(), c.badLineAt ? 1u : 0u);
    EXPECT_EQ(fs::exists(folder / "history.bad"), c.badLineAt != 0);
    EXPECT_EQ(Lefts(Store().Load().History), loaded);  // as compacted
  }

  // What lies before the end that is read is older than every entry kept: it goes as entries
  // past the thousandth do, unseen, and is not a reason to keep the file aside.
  fs::remove_all(folder);
  fs::create_directory(folder);
  warnings.clear();
  WriteAll(folder / "history", "juvcalc-history 1\n");
  fs::resize_file(folder / "history", 100u << 20);  // a hole of zero bytes, then a whole line
  std::ofstream(folder / "history", std::ios::binary | std::ios::app)
      << "\n"
      << HistoryEntryLine({"x", "1+1", "2."});
  EXPECT_EQ(Lefts(Store().Load().History), (std::vector<std::string>{"1+1"}));
  EXPECT_TRUE(warnings.empty());
  EXPECT_LT(fs::file_size(folder / "history"), 100u);
}

}  // namespace
}  // namespace juv::testing
