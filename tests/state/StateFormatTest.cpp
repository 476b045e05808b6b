/*
 * Checks the text format of the kept history and settings purely in memory: texts are built with
 * the line-writing functions or by hand and then parsed back. Both kinds of text open with a
 * header line that names the format and its version, followed by lines of tab-separated fields.
 * The history is a journal that is replayed from the top, while the settings are driven by a table
 * of rows that each write and read one setting. Parsing does not stop at a bad line but counts it
 * and goes on.
 */
#include <gtest/gtest.h>

#include <string>

#include "state/StateFormat.h"

namespace juv::testing {
namespace {

TEST(StateFormatTest, FieldsRoundTripAnyBytesAsOneLineOfValidText) {
  const std::string cases[] = {
      "12+5",
      "sqrt(2)*10^3",
      "a\tb\nc\rd\\e",
      "",
      "\xD0\x9E\xD1\x82",  // "От"
      "\xC0\xFF\x80",      // bytes that are no UTF-8
      std::string("\0x", 2),
      "\xED\xA0\x80",  // an encoded surrogate is not valid UTF-8
  };
  for (const std::string& text : cases) {
    const std::string field = EscapeField(text);
    // Tabs part the fields and line ends part the lines, so none of them may stand raw inside a
    // field.
    EXPECT_EQ(field.find_first_of("\t\n\r"), std::string::npos) << field;
    std::string back;
    ASSERT_TRUE(UnescapeField(field, back)) << field;
    EXPECT_EQ(back, text);
  }
  EXPECT_EQ(EscapeField("\xD0\x9E"), "\xD0\x9E");  // valid UTF-8 stays readable
  // A byte that is not valid UTF-8 becomes a backslash, an x and two hex digits, so this one byte
  // takes four characters.
  EXPECT_EQ(EscapeField("\xC0"), "\\xC0");
  std::string out;
  // Refused are a lone backslash, an unknown escape letter, a single hex digit, and characters
  // that are not hex digits.
  for (const char* bad : {"\\", "\\q", "\\x4", "\\xZZ"})
    EXPECT_FALSE(UnescapeField(bad, out)) << bad;
}

TEST(StateFormatTest, HistoryAppliesDeletesAndClearsAndKeepsTheNewest) {
  const std::string text =
      std::string(kHistoryHeader) + "\n" + HistoryEntryLine({"a", "1+1", "2."}) +
      HistoryEntryLine({"b", "2+2", "4."}) + HistoryClearLine() +
      HistoryEntryLine({"c", "3+3", "6."}) + HistoryEntryLine({"d", "1/0", "Error."}) +
      HistoryEntryLine({"e", "5!", "120."}) + HistoryDeleteLine("d");
  // The clear drops a and b, and the delete takes d, which leaves c and e. Lines is 7 because the
  // clear and the delete count as well as the five entries, while the header does not.
  const THistoryText all = ParseHistory(text, 1000);
  EXPECT_TRUE(all.Header);
  EXPECT_EQ(all.Lines, 7u);
  EXPECT_EQ(all.BadLines, 0u);
  EXPECT_FALSE(all.TornLastLine);
  ASSERT_EQ(all.Entries.size(), 2u);
  EXPECT_EQ(all.Entries[0], (TKeptEntry{"c", "3+3", "6."}));
  EXPECT_EQ(all.Entries[1], (TKeptEntry{"e", "5!", "120."}));

  const THistoryText newest = ParseHistory(text, 1);
  ASSERT_EQ(newest.Entries.size(), 1u);
  EXPECT_EQ(newest.Entries[0].Id, "e");
}

TEST(StateFormatTest, HistoryReadsWhatItCanOfADamagedText) {
  struct Case {
    const char* name;
    std::string text;
    bool header;
    std::size_t entries, bad;
    bool torn;
  } cases[] = {
      {"empty", "", false, 0, 0, false},
      {"another format", "juvcalc-history 2\n" + HistoryEntryLine({"a", "1", "1."}), false, 0, 0,
       false},
      {"binary",
       std::string("\x7F"
                   "ELF\0\1\2",
                   7),
       false, 0, 0, false},
      {"header only, no line feed", "juvcalc-history 1", false, 0, 0, false},
      {"unknown kind", "juvcalc-history 1\nmacro\tx\n" + HistoryEntryLine({"a", "1", "1."}), true,
       1, 1, false},
      {"too few fields", "juvcalc-history 1\nentry\ta\t1+1\n", true, 0, 1, false},
      {"empty id or left", "juvcalc-history 1\nentry\t\t1\t1.\nentry\tx\t\t1.\n", true, 0, 2,
       false},
      {"bad escape", "juvcalc-history 1\nentry\ta\t\\q\t1.\n", true, 0, 1, false},
      {"torn last line", "juvcalc-history 1\n" + HistoryEntryLine({"a", "1", "1."}) + "entry\tb\t2",
       true, 1, 0, true},
      {"CR LF", "juvcalc-history 1\r\nentry\ta\t1\t1.\r\n", true, 1, 0, false},
  };
  // Without a matching header line that ends in a line feed, nothing is read and nothing is
  // counted as bad, as the version 2 text shows. Below a good header a bad line costs only itself.
  // An unfinished last line is reported as torn, not bad, and the entry before it is kept.
  for (const Case& c : cases) {
    const THistoryText parsed = ParseHistory(c.text, 1000);
    EXPECT_EQ(parsed.Header, c.header) << c.name;
    EXPECT_EQ(parsed.Entries.size(), c.entries) << c.name;
    EXPECT_EQ(parsed.BadLines, c.bad) << c.name;
    EXPECT_EQ(parsed.TornLastLine, c.torn) << c.name;
  }
}

TEST(StateFormatTest, TheTailOfALongFileSkipsItsFirstPartialLine) {
  // The first line is the end of an entry whose beginning was cut off. With fromMiddle it is
  // dropped uncounted, and no header is needed for the entry after it to be read.
  const std::string tail = "t\t1+1\t2.\n" + HistoryEntryLine({"b", "2+2", "4."});
  const THistoryText parsed = ParseHistory(tail, 1000, /*fromMiddle=*/true);
  ASSERT_EQ(parsed.Entries.size(), 1u);
  EXPECT_EQ(parsed.Entries[0].Id, "b");
  EXPECT_EQ(parsed.BadLines, 0u);
}

TEST(StateFormatTest, SettingsRoundTripAndRejectWhatIsNotANumberOfItsKind) {
  for (const TKeptSettings& settings :
       {TKeptSettings{},
        TKeptSettings{.Memory = TKeptMemory{TKeptMemory::Real, "0.1"}, .Angle = 'G'},
        TKeptSettings{.Memory = TKeptMemory{TKeptMemory::Integer, "-5"}, .Angle = 'R'},
        TKeptSettings{.Memory = TKeptMemory{TKeptMemory::String, "1,5\t\\"}},
        TKeptSettings{.Angle = 'G'}}) {
    const TSettingsText parsed = ParseSettings(SettingsText(settings));
    EXPECT_TRUE(parsed.Header);
    EXPECT_EQ(parsed.BadLines, 0u);
    EXPECT_EQ(parsed.Settings, settings);
  }
  // 1x is no real, 1.5 no integer and Q no angle, which makes three bad lines. inf passes as a
  // real, so the last line still sets Memory.
  const TSettingsText bad = ParseSettings(
      "juvcalc-state 1\nmemory\treal\t1x\nmemory\tinteger\t1.5\nangle\tQ\nmemory\treal\tinf\n");
  EXPECT_EQ(bad.BadLines, 3u);
  ASSERT_TRUE(bad.Settings.Memory);
  EXPECT_EQ(bad.Settings.Memory->Text, "inf");
  EXPECT_FALSE(ParseSettings("juvcalc-history 1\n").Header);
}

// Each setting of the table is written as one line under its name and read back by that row
// alone; a line of a known name with a value the row refuses is one bad line, and leaves the
// setting as it was.
TEST(StateFormatTest, EachSettingRowReadsBackWhatItWrites) {
  // Each row needs a value here: a setting left out would write an empty text and stop the test at
  // the ASSERT below, so a new row in the table needs its setting added.
  const TKeptSettings all{.Memory = TKeptMemory{TKeptMemory::Integer, "7"}, .Angle = 'G'};
  const std::string text = SettingsText(all);
  for (const TSettingRow& row : kSettingRows) {
    SCOPED_TRACE(row.Name);
    const std::string value = row.Write(all);
    ASSERT_FALSE(value.empty());
    const std::string line = std::string(row.Name) + '\t' + value + '\n';
    EXPECT_NE(text.find(line), std::string::npos) << text;
    EXPECT_TRUE(row.Write(TKeptSettings{}).empty());

    const TSettingsText alone = ParseSettings(std::string(kSettingsHeader) + '\n' + line);
    EXPECT_EQ(alone.BadLines, 0u);
    // Writing the result back gives the header and this one line, so reading the row has set no
    // other setting.
    EXPECT_EQ(SettingsText(alone.Settings), std::string(kSettingsHeader) + '\n' + line);

    // The good line comes first, so that the refused one has a value it could wrongly wipe.
    const TSettingsText refused = ParseSettings(std::string(kSettingsHeader) + '\n' + line +
                                                std::string(row.Name) + "\tnot a value\n");
    EXPECT_EQ(refused.BadLines, 1u);
    EXPECT_EQ(refused.Settings, alone.Settings);
  }
  // What the help texts say is kept: the history and every setting, the last after the
  // conjunction.
  EXPECT_EQ(KeptThings(), KeptThings("and"));
  for (const std::string conjunction : {"and", "or"}) {
    const std::string kept = KeptThings(conjunction);
    EXPECT_TRUE(kept.starts_with("the history, ")) << kept;
    // The wording of the table's last row must directly follow the conjunction, so the order of
    // the rows shapes this text.
    EXPECT_TRUE(kept.ends_with(" " + conjunction + " " + std::string(kSettingRows.back().Kept)))
        << kept;
    for (const TSettingRow& row : kSettingRows) EXPECT_NE(kept.find(row.Kept), std::string::npos);
  }
}

}  // namespace
}  // namespace juv::testing
