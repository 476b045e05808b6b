// The map at the top of MainNetwork.cpp held against the wiring its constructor stores: every
// element the map names is an element of the network, and every link the map states is one of
// the network's links. The map stays prose; the check reads three forms in it and passes over
// everything else:
//   "A -> B"               an event output of A is linked to B's input (with "entry k", entry k;
//                          "without a change" and "is cleared" pick the quiet and the clear input);
//   "A: 1. B;  2. C"       A's first numbered output (a hub's OutEvent, a block's OutExit) is
//                          linked to B, its second to C; a list item follows a ":" or a ";";
//   "A (reads B, C)"       data inputs of A read B and C; "A reads B;" alike.
// A word with two capitals and a small letter (DigitHub, XValue) is taken for an element's name.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/MainNetwork.h"
#include "core/Helpers.h"
#include "toolkit/headless/Headless.h"

namespace juv::testing {
namespace {

std::string ReadSource() {
  std::ifstream file(JUV_MAIN_NETWORK_SOURCE);
  EXPECT_TRUE(file.good()) << JUV_MAIN_NETWORK_SOURCE;
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The comment the file opens with, one line per line without the "//"; an indented line goes
// on the paragraph above it.
std::string OpeningComment(const std::string& source) {
  std::istringstream lines(source);
  std::string comment, line;
  while (std::getline(lines, line) && line.rfind("//", 0) == 0) {
    line.erase(0, line.rfind("// ", 0) == 0 ? 3 : 2);
    comment += line + "\n";
  }
  return comment;
}

// What the map's words after a target's name say about the input it reaches.
struct TQualifier {
  std::uint16_t entry = 1;
  bool cleared = false;
  bool quiet = false;
};

// What the check knows of one element.
struct TNode {
  std::vector<const TPointLink*> outputs;   // the event outputs the network may link
  std::vector<const TPointLink*> numbered;  // output k at k - 1
  std::vector<const TPointLink*> inputs;    // every data input
  // The link that reaches the input the qualifier names; none for an element the map cannot
  // send an event to.
  std::function<TPointLink(const TQualifier&)> eventInput;
  std::optional<TPointLink> dataOutput;  // the link a reader of the element holds, index aside
};

TNode Describe(TOZHub* e) {
  TNode node;
  for (std::size_t k = 1; k <= e->OutCount(); ++k) node.numbered.push_back(&e->OutEvent(k));
  node.outputs = node.numbered;
  node.eventInput = [e](const TQualifier&) { return MakeLink<&TOZHub::InEvent>(0, e); };
  return node;
}
TNode Describe(TOZMultiElement* e) {  // and the TOZChildPanel panels
  TNode node;
  for (std::size_t k = 1; k <= e->ExitSlots(); ++k) node.numbered.push_back(&e->OutExit(k));
  node.outputs = node.numbered;
  for (std::size_t k = 1; k <= e->ImportSlots(); ++k) node.inputs.push_back(&e->ArgImport(k));
  node.eventInput = [e](const TQualifier& q) {
    return MakeLink<&TOZMultiElement::InEntry>(q.entry - 1, e);
  };
  node.dataOutput = MakeLink<&TOZMultiElement::ValExport>(0, e);
  return node;
}
TNode Describe(TOZChanelToIndex* e) {
  TNode node;
  node.outputs = {&e->OutIndex};
  return node;
}
TNode Describe(TOZButton* e) {
  TNode node;
  node.outputs = {&e->OutClick};
  return node;
}
TNode Describe(TOZRadioButton* e) {
  TNode node;
  node.outputs = {&e->OutClick};
  node.dataOutput = MakeLink<&TOZRadioButton::ValChecked>(0, e);
  return node;
}
TNode Describe(TOZLabel* e) {
  TNode node;
  node.outputs = {&e->OutClick};
  node.eventInput = [e](const TQualifier&) { return MakeLink<&TOZLabel::InText>(0, e); };
  return node;
}
TNode Describe(TOZEdit* e) {
  TNode node;
  node.outputs = {&e->OutEnter, &e->OutChange};
  node.inputs = {&e->ArgText};
  node.eventInput = [e](const TQualifier& q) {
    return q.quiet ? MakeLink<&TOZEdit::InTextQuiet>(0, e) : MakeLink<&TOZEdit::InText>(0, e);
  };
  return node;
}
TNode Describe(TOZDoData* e) {
  TNode node;
  node.outputs = {&e->OutData};
  node.inputs = {&e->ArgData};
  node.eventInput = [e](const TQualifier&) { return MakeLink<&TOZDoData::InDoData>(0, e); };
  return node;
}
TNode Describe(TOZGetData* e) {
  TNode node;
  node.inputs = {&e->ArgData};
  node.dataOutput = MakeLink<&TOZGetData::ValData>(0, e);
  return node;
}
TNode Describe(TOZMemory* e) {
  TNode node;
  node.outputs = {&e->OutData};
  node.eventInput = [e](const TQualifier& q) {
    return q.cleared ? MakeLink<&TOZMemory::InClear>(0, e) : MakeLink<&TOZMemory::InValue>(0, e);
  };
  node.dataOutput = MakeLink<&TOZMemory::ValValue>(0, e);
  return node;
}
TNode Describe(TOZTimer* e) {
  TNode node;
  node.outputs = {&e->OutTimer, &e->OutStop};
  node.eventInput = [e](const TQualifier&) { return MakeLink<&TOZTimer::InStart>(0, e); };
  return node;
}

bool LooksLikeAName(std::string_view word) {
  int capitals = 0;
  bool small = false;
  for (char c : word) {
    capitals += std::isupper(static_cast<unsigned char>(c)) ? 1 : 0;
    small = small || std::islower(static_cast<unsigned char>(c));
  }
  return capitals >= 2 && small;
}

struct TToken {
  enum TKind { Word, Number, Item, Arrow, Mark, Paragraph } kind;
  std::string text;
  std::uint16_t number = 0;
};

// The map's words, numbers, list items ("2." after a ":" or a ";"), arrows, marks and paragraph
// starts; quoted text (captions, the legend's examples) is left out.
std::vector<TToken> Tokenize(const std::string& map) {
  std::vector<TToken> tokens;
  bool quoted = false;
  for (std::size_t i = 0; i < map.size();) {
    const char c = map[i];
    const auto isDigit = [&](std::size_t at) {
      return at < map.size() && std::isdigit(static_cast<unsigned char>(map[at]));
    };
    if (c == '"') {
      quoted = !quoted;
      ++i;
    } else if (quoted) {
      ++i;
    } else if (c == '\n') {
      if (i + 1 < map.size() && map[i + 1] != ' ') tokens.push_back({TToken::Paragraph, ""});
      ++i;
    } else if (map.compare(i, 2, "->") == 0) {
      tokens.push_back({TToken::Arrow, "->"});
      i += 2;
    } else if (isDigit(i)) {
      std::size_t end = i;
      while (isDigit(end)) ++end;
      const std::string digits = map.substr(i, end - i);
      const bool afterListMark = !tokens.empty() && tokens.back().kind == TToken::Mark &&
                                 (tokens.back().text == ":" || tokens.back().text == ";");
      const bool item = afterListMark && end + 1 < map.size() && map[end] == '.' &&
                        std::isspace(static_cast<unsigned char>(map[end + 1]));
      tokens.push_back({item ? TToken::Item : TToken::Number, digits,
                        static_cast<std::uint16_t>(std::stoi(digits))});
      i = end + (item ? 1 : 0);
    } else if (std::isalpha(static_cast<unsigned char>(c))) {
      std::size_t end = i;
      while (end < map.size() && std::isalnum(static_cast<unsigned char>(map[end]))) ++end;
      tokens.push_back({TToken::Word, map.substr(i, end - i)});
      i = end;
    } else {
      if (std::string_view("();:.,").find(c) != std::string_view::npos) {
        tokens.push_back({TToken::Mark, std::string(1, c)});
      }
      ++i;
    }
  }
  return tokens;
}

// The network's elements by name, and the map's statements checked against them.
class TMapCheck {
 public:
  explicit TMapCheck(const TMainNetwork& network) {
    network.ForEachElement(
        [this](const char* name, auto* element) { nodes_[name] = Describe(element); });
  }

  // What the map states that the wiring does not hold, one line each.
  std::vector<std::string> Check(const std::string& map) {
    problems_.clear();
    tokens_ = Tokenize(map);
    struct TList {
      std::string source;
      std::uint16_t last;
    };
    std::vector<TList> lists;
    for (std::size_t i = 0; i < tokens_.size(); ++i) {
      const TToken& token = tokens_[i];
      if (token.kind == TToken::Paragraph) {
        lists.clear();
      } else if (token.kind == TToken::Word && !IsElement(i) && LooksLikeAName(token.text)) {
        problems_.push_back("the map names " + token.text + ", which the network lacks");
      } else if (token.kind == TToken::Arrow) {
        CheckArrow(i);
      } else if (token.kind == TToken::Word && token.text == "reads") {
        CheckReads(i);
      } else if (token.kind == TToken::Item) {
        // A list opens where "Name:" or "Name (...):" comes right before its first item.
        if (tokens_[i - 1].text == ":") {
          if (const std::optional<std::size_t> owner = ElementBefore(i - 1)) {
            lists.push_back({tokens_[*owner].text, static_cast<std::uint16_t>(token.number - 1)});
          }
        }
        // An item belongs to the innermost open list it can continue; lists inside it are done.
        while (!lists.empty() && lists.back().last >= token.number) lists.pop_back();
        if (lists.empty()) continue;
        lists.back().last = token.number;
        CheckItem(lists.back().source, token.number, i);
      }
    }
    return problems_;
  }

  int checkedLinks = 0;
  int checkedReads = 0;

 private:
  bool IsElement(std::size_t i) const {
    return i < tokens_.size() && tokens_[i].kind == TToken::Word && nodes_.count(tokens_[i].text);
  }
  // The element named right before token `end`, over a remark in parentheses and an "entry k".
  std::optional<std::size_t> ElementBefore(std::size_t end) const {
    std::size_t i = end;
    if (i > 0 && tokens_[i - 1].text == ")") {
      int depth = 0;
      do {
        --i;
        depth += tokens_[i].text == ")" ? 1 : tokens_[i].text == "(" ? -1 : 0;
      } while (i > 0 && depth > 0);
    }
    if (i >= 2 && tokens_[i - 1].kind == TToken::Number && tokens_[i - 2].text == "entry") i -= 2;
    if (i == 0 || !IsElement(i - 1)) return std::nullopt;
    return i - 1;
  }
  TQualifier QualifierAfter(std::size_t name) const {
    TQualifier q;
    const auto word = [&](std::size_t k) {
      return name + k < tokens_.size() ? tokens_[name + k].text : std::string();
    };
    if (word(1) == "entry" && name + 2 < tokens_.size() && tokens_[name + 2].kind == TToken::Number)
      q.entry = tokens_[name + 2].number;
    q.cleared = word(1) == "is" && word(2) == "cleared";
    q.quiet = word(1) == "without" && word(2) == "a" && word(3) == "change";
    return q;
  }
  std::string Target(std::size_t name) const {
    const TQualifier q = QualifierAfter(name);
    std::string text = tokens_[name].text;
    if (q.entry != 1) text += " entry " + std::to_string(q.entry);
    if (q.quiet) text += " without a change";
    if (q.cleared) text += " (cleared)";
    return text;
  }
  // The link the map means by sending to the element named at token `name`.
  std::optional<TPointLink> Expected(std::size_t name) {
    const TNode& node = nodes_.at(tokens_[name].text);
    if (node.eventInput) return node.eventInput(QualifierAfter(name));
    problems_.push_back("the map sends an event to " + tokens_[name].text +
                        ", which takes none the check knows");
    return std::nullopt;
  }

  void CheckArrow(std::size_t arrow) {
    const std::optional<std::size_t> from = ElementBefore(arrow);
    if (!from || !IsElement(arrow + 1)) return;
    const std::optional<TPointLink> expected = Expected(arrow + 1);
    if (!expected) return;
    ++checkedLinks;
    for (const TPointLink* output : nodes_.at(tokens_[*from].text).outputs) {
      if (*output == *expected) return;
    }
    problems_.push_back("the map links " + tokens_[*from].text + " -> " + Target(arrow + 1) +
                        ", which the wiring does not");
  }

  void CheckItem(const std::string& source, std::uint16_t k, std::size_t item) {
    std::size_t i = item + 1;
    while (i < tokens_.size() && !IsElement(i) && tokens_[i].text != ";" &&
           tokens_[i].kind != TToken::Item) {
      ++i;
    }
    if (!IsElement(i)) return;
    const std::optional<TPointLink> expected = Expected(i);
    if (!expected) return;
    ++checkedLinks;
    const std::vector<const TPointLink*>& numbered = nodes_.at(source).numbered;
    if (k >= 1 && k <= numbered.size() && *numbered[k - 1] == *expected) return;
    problems_.push_back("the map links " + source + " output " + std::to_string(k) + " -> " +
                        Target(i) + ", which the wiring does not");
  }

  void CheckReads(std::size_t reads) {
    std::optional<std::size_t> reader;
    for (std::size_t i = reads; i-- > 0 && !reader;) {
      if (IsElement(i)) reader = i;
    }
    if (!reader) return;
    const std::set<std::string> clauseEnd = {";", ".", ")", ":", "->"};
    for (std::size_t i = reads + 1;
         i < tokens_.size() && !clauseEnd.count(tokens_[i].text) && tokens_[i].kind != TToken::Item;
         ++i) {
      if (!IsElement(i)) continue;
      const std::string& name = tokens_[i].text;
      const std::optional<TPointLink> source = nodes_.at(name).dataOutput;
      ++checkedReads;
      bool wired = false;
      for (const TPointLink* input : nodes_.at(tokens_[*reader].text).inputs) {
        wired = wired || (source && input->Code == source->Code && input->Object == source->Object);
      }
      if (!wired) {
        problems_.push_back("the map says " + tokens_[*reader].text + " reads " + name +
                            ", which the wiring does not");
      }
    }
  }

  std::map<std::string, TNode> nodes_;
  std::vector<TToken> tokens_;
  std::vector<std::string> problems_;
};

// The calculator's network built on a headless main form, as the program builds it.
class NetworkMap : public ::testing::Test {
 protected:
  ~NetworkMap() override {
    network.reset();
    form.reset();
    elements.ReleaseAll();
  }

  THeadlessPlatform platform;
  StartupListScope startup;
  TTopLevelElements elements;
  std::unique_ptr<TOZMainForm> form = std::make_unique<TOZMainForm>(nullptr);
  std::unique_ptr<TMainNetwork> network = [this] {
    SetUpMainForm(*form, platform);
    return std::make_unique<TMainNetwork>(*form, elements);
  }();
};

TEST_F(NetworkMap, NamesEveryElementOfTheNetworkOnce) {
  std::set<std::string> names;
  std::size_t count = 0;
  network->ForEachElement([&](const char* name, auto* element) {
    ++count;
    EXPECT_NE(element, nullptr) << name;
    EXPECT_TRUE(names.insert(name).second) << name;
  });
  EXPECT_EQ(count, elements.Count());
}

TEST_F(NetworkMap, EveryLinkTheMapStatesIsWired) {
  TMapCheck check(*network);
  for (const std::string& problem : check.Check(OpeningComment(ReadSource()))) {
    ADD_FAILURE() << problem;
  }
  // The map is read at all: its links of every form were found.
  EXPECT_GT(check.checkedLinks, 50);
  EXPECT_GT(check.checkedReads, 10);
}

// The check itself, on maps that state what the wiring does not hold, each next to the
// statement as the real map words it.
TEST_F(NetworkMap, AMapThatStatesALinkNotWiredIsReported) {
  struct Case {
    const char* map;
    const char* problem;  // empty: none
  };
  const Case cases[] = {
      {"KeyZero -> DigitPad entry 1.", ""},
      {"KeyZero -> DigitPad entry 2.", "the map links KeyZero -> DigitPad entry 2"},
      {"KeyZero -> DigitHub.", "the map links KeyZero -> DigitHub"},
      {"DigitPad (keys 1 to 9) -> DigitHub.", ""},
      {"DigitHub: 1. DigitEntry;  2. EntryModeFlag entry 4.", ""},
      {"DigitHub: 1. EntryModeFlag entry 4.",
       "the map links DigitHub output 1 -> EntryModeFlag entry 4"},
      {"RangeCheck: 1. ShowErrorHub;  2. DisplayFormat;  3. EditTextHub.", ""},
      {"RangeCheck: 1. ShowErrorHub;  2. EditTextHub.", "RangeCheck output 2 -> EditTextHub"},
      {"ClearHub: 5. YValue is cleared.", ""},
      {"ClearHub: 5. YValue.", "the map links ClearHub output 5 -> YValue"},
      {"EditTextHub -> EntryEdit without a change.", ""},
      {"EditTextHub -> EntryEdit.", "the map links EditTextHub -> EntryEdit"},
      {"DigitEntry (reads XFanOut, EntryModeFlag) -> SetXHub.", ""},
      {"DigitEntry (reads XRelay) -> SetXHub.", "the map says DigitEntry reads XRelay"},
      {"MemoryKeys reads X through XFanOut; MemoryKeys: 1. ResultHub.",
       "the map says MemoryKeys reads XFanOut"},
      {"A digit: KeyZero -> DigitPadd.", "the map names DigitPadd, which the network lacks"},
      {"\"KeyZero -> DigitHub\" is quoted.", ""},
      // A list is closed by the next paragraph: the item does not continue DigitHub's.
      {"DigitHub: 1. DigitEntry.\nSetXHub -> ResultMerge; 2. StartNumberHub.", ""},
  };
  for (const Case& c : cases) {
    TMapCheck check(*network);
    const std::vector<std::string> problems = check.Check(c.map);
    if (*c.problem == '\0') {
      EXPECT_EQ(problems, std::vector<std::string>{}) << c.map;
    } else {
      ASSERT_EQ(problems.size(), 1u) << c.map;
      EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
    }
  }
}

// The constructor may store its links in any order only because no output or data input is
// linked twice: a second statement on the same point would silently replace the first.
TEST(NetworkSource, NoPointIsLinkedTwice) {
  const std::string source = ReadSource();
  const std::size_t body = source.find("TMainNetwork::TMainNetwork(");
  ASSERT_NE(body, std::string::npos);
  std::string code;
  for (char c : source.substr(body)) {
    if (!std::isspace(static_cast<unsigned char>(c))) code += c;
  }
  // The first argument of each Link<...>(from, to): the point the link is stored in.
  std::set<std::string> sources;
  int links = 0;
  for (std::size_t at = code.find("Link<"); at != std::string::npos;
       at = code.find("Link<", at + 1)) {
    std::size_t i = code.find(">(", at) + 2;
    std::string from;
    for (int depth = 0; i < code.size() && (depth > 0 || code[i] != ','); ++i) {
      depth += code[i] == '(' ? 1 : code[i] == ')' ? -1 : 0;
      from += code[i];
    }
    ++links;
    EXPECT_TRUE(sources.insert(from).second) << from << " is linked twice";
  }
  EXPECT_GT(links, 90);
}

}  // namespace
}  // namespace juv::testing
