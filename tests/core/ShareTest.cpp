#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Share.h"
#include "support/Recorder.h"

namespace juv {
namespace {

using namespace juv::testing;

TEST(Value, FreshRecordIsAllZeroAndMakingKeepsOtherFields) {
  TData d;
  EXPECT_EQ(d.Kind, KindNull);
  EXPECT_EQ(d.IntValue, 0);
  EXPECT_TRUE(d.StrValue.empty());
  EXPECT_EQ(d.RealValue, 0.0);

  MakeString(d, "abc");
  MakeInteger(d, 5);
  EXPECT_EQ(d.Kind, KindInteger);
  EXPECT_EQ(d.StrValue, "abc");  // making an integer does not clear the string
}

TEST(Value, CopySharesTheStringBuffer) {
  TData a = Str("shared");
  TData b = a;
  EXPECT_TRUE(b.StrValue.sharesBufferWith(a.StrValue));
  a.StrValue = "other";
  EXPECT_EQ(b.StrValue, "shared");
}

TEST(SharedStringEdit, ReplacesTheCutRange) {
  struct Case {
    const char* text;
    std::size_t start, length;
    const char* with;
    const char* expected;
  };
  const Case cases[] = {
      {"", 0, 0, "a", "a"},        {"abc", 3, 0, "d", "abcd"}, {"abc", 0, 0, "_", "_abc"},
      {"abc", 1, 1, "XY", "aXYc"}, {"abc", 1, 5, "", "a"},     {"abc", 9, 9, "d", "abcd"},
      {"abc", 0, 3, "", ""},       {"abc", 2, 1, "", "ab"},
  };
  for (const Case& c : cases) {
    SharedString s(c.text);
    s.Replace(c.start, c.length, c.with);
    EXPECT_EQ(s.view(), c.expected) << c.text << " " << c.start << " " << c.length;
    EXPECT_STREQ(s.c_str(), c.expected);  // still zero-terminated
  }
}

TEST(SharedStringEdit, AnotherHandleKeepsItsBytes) {
  SharedString typed("12");
  const SharedString sent = typed;  // e.g. a value on its way through the network
  typed.Replace(2, 0, "3");
  EXPECT_EQ(sent.view(), "12");
  EXPECT_EQ(typed.view(), "123");
  EXPECT_FALSE(typed.sharesBufferWith(sent));
}

TEST(SharedStringEdit, TextFromItsOwnBuffer) {
  SharedString s("ab");
  s.Replace(0, 0, "xyz");  // room to grow, so the next edit stays in place
  s.Replace(s.size(), 0, s.view());
  EXPECT_EQ(s.view(), "xyzabxyzab");
}

TEST(SharedStringEdit, TypingGrowsTheBufferGeometrically) {
  // A text typed one character at a time moves to a new buffer only a few dozen times, so typing
  // n characters copies O(n) bytes, not O(n^2).
  SharedString s;
  std::vector<const char*> buffers;
  for (int i = 0; i < 100000; ++i) {
    s.Replace(s.size(), 0, "(");
    if (buffers.empty() || buffers.back() != s.c_str()) buffers.push_back(s.c_str());
  }
  EXPECT_EQ(s.size(), 100000u);
  EXPECT_LT(buffers.size(), 40u);
}

TEST(Link, EmptyLinkFiresNothing) {
  TPointLink empty;
  EXPECT_FALSE(empty.IsSet());
  TData d = Int(3);
  FireValue(empty, d);
  FireNull(empty);
  FireInteger(empty, 1);
  FireReal(empty, 1.0);
  FireString(empty, "x");
  EXPECT_EQ(d.Kind, KindInteger);
}

TEST(Link, FireHandsTheIndexAndTheCallersOwnRecord) {
  Receiver p;
  p.consume = true;
  const TPointLink link = MakeLink<&Receiver::In>(7, &p);
  TData d = Int(42);
  FireValue(link, d);
  EXPECT_EQ(p.indexes, std::vector<std::uint16_t>{7});
  EXPECT_EQ(p.got.back().IntValue, 42);
  EXPECT_EQ(d.Kind, KindNull);  // the receiver's consumption is visible to the caller

  FireString(link, "s");
  EXPECT_EQ(p.got.back().Kind, KindString);
  EXPECT_EQ(p.got.back().StrValue, "s");
  FireReal(link, 2.5);
  EXPECT_EQ(p.got.back().Kind, KindReal);
  FireNull(link);
  EXPECT_EQ(p.got.back().Kind, KindNull);
}

TEST(Link, LinksCompareAsObjectThunkAndIndex) {
  Receiver a, b;
  EXPECT_EQ(MakeLink<&Receiver::In>(1, &a), MakeLink<&Receiver::In>(1, &a));
  EXPECT_NE(MakeLink<&Receiver::In>(1, &a), MakeLink<&Receiver::In>(1, &b));
  EXPECT_NE(MakeLink<&Receiver::In>(1, &a), MakeLink<&Receiver::In>(2, &a));
  // Another point method on the same object and index: only the thunk differs.
  Source other;
  TPointLink toOther = MakeLink<&Source::Val>(1, &other);
  toOther.Object = &a;
  EXPECT_NE(MakeLink<&Receiver::In>(1, &a), toOther);
}

// A point takes one link: a second Link on it would silently replace the first, so it throws and
// leaves the first in place.
TEST(Link, LinkingAPointTwiceThrowsAndKeepsTheFirstLink) {
  Receiver first, second;
  TPointLink out;
  const std::size_t stored = LinksStored();
  Link<&Receiver::In>(out, &first);
  EXPECT_EQ(LinksStored(), stored + 1);
  try {
    Link<&Source::Val>(out, nullptr);
    ADD_FAILURE() << "linked twice";
  } catch (const std::logic_error& error) {
    // The message says which methods the two links reach, to find the statement by.
    const std::string what = error.what();
    EXPECT_NE(what.find("Receiver::In"), std::string::npos) << what;
    EXPECT_NE(what.find("Source::Val"), std::string::npos) << what;
  }
  EXPECT_THROW(Link<&Receiver::In>(out, &second), std::logic_error);
  EXPECT_THROW(Link<&Receiver::In>(out, &first), std::logic_error);  // even the same link again
  EXPECT_EQ(LinksStored(), stored + 1);
  EXPECT_EQ(out, MakeLink<&Receiver::In>(0, &first));
}

TEST(Link, NamesTheMethodOfEachStoredLink) {
  Receiver receiver;
  Source source;
  TPointLink out, arg;
  Link<&Receiver::In>(out, &receiver, 3);
  Link<&Source::Val>(arg, &source);
  const TPointName* in = FindPointName(out.Code);
  ASSERT_NE(in, nullptr);
  EXPECT_EQ(in->Method, "Receiver::In");
  EXPECT_FALSE(in->Numbered);
  const TPointName* val = FindPointName(arg.Code);
  ASSERT_NE(val, nullptr);
  EXPECT_EQ(val->Method, "Source::Val");
}

// The method's name as GCC and clang spell a function of the method; each compiler builds only
// its own spelling here, so both stand in the table.
TEST(Link, MethodNameFromEitherCompilersSpelling) {
  struct Case {
    const char* signature;
    const char* method;
  };
  const Case cases[] = {
      {"const char* juv::detail::PointSignature() [with auto Method = &juv::TOZHub::InEvent]",
       "TOZHub::InEvent"},
      {"const char *juv::detail::PointSignature() [Method = &juv::TOZHub::InEvent]",
       "TOZHub::InEvent"},
      {"const char* f() [with auto Method = &juv::{anonymous}::TTap::In]", "TTap::In"},
      {"const char *f() [Method = &juv::(anonymous namespace)::TTap::In]", "TTap::In"},
      {"const char* f() [with auto Method = &juv::TNetworkTaps::TTap::In]", "TTap::In"},
      {"const char *f() [Method = &juv::TT<juv::A::B>::In]", "TT<juv::A::B>::In"},
      {"const char* f() [with auto Method = &Receiver::In]", "Receiver::In"},
  };
  for (const Case& c : cases) EXPECT_EQ(detail::MethodNameOf(c.signature), c.method) << c.signature;
}

TEST(Pull, RawOnEmptyLinkMarksNull) {
  TData r = Int(5);
  PullRaw(TPointLink{}, r);
  EXPECT_EQ(r.Kind, KindNull);
  EXPECT_EQ(r.IntValue, 5);
}

TEST(Pull, TextConsumesTheIncomingValueOnce) {
  TData incoming = Int(5);
  EXPECT_EQ(PullText(incoming, TPointLink{}), "5");
  EXPECT_EQ(incoming.Kind, KindNull);
  EXPECT_EQ(PullText(incoming, TPointLink{}, "dflt"), "dflt");
}

TEST(Pull, TextWithDefaultLeavesIncomingUntouched) {
  TData incoming = Int(5);
  EXPECT_EQ(PullText(incoming, TPointLink{}, "d"), "d");
  EXPECT_EQ(incoming.Kind, KindInteger);
}

TEST(Pull, LinkedSourceLeavingNullGivesTextDefaultButIntegerZero) {
  Source source;  // gives null
  const TPointLink link = MakeLink<&Source::Val>(0, &source);
  TData incoming = Int(9);
  EXPECT_EQ(PullText(incoming, link, "d"), "d");
  EXPECT_EQ(PullInteger(incoming, link, 77), 0);
  EXPECT_EQ(PullReal(incoming, link, 7.5), 0.0);
  EXPECT_EQ(incoming.Kind, KindInteger);  // a linked input never consumes
}

TEST(Pull, LinkedSourceIsConverted) {
  Source source(Str("12.5"));
  const TPointLink link = MakeLink<&Source::Val>(3, &source);
  TData incoming;
  EXPECT_EQ(PullText(incoming, link), "12.5");
  EXPECT_EQ(PullInteger(incoming, link), 12);
  EXPECT_EQ(PullReal(incoming, link), 12.5);
  EXPECT_EQ(source.indexes.back(), 3);
}

TEST(Pull, ValueRules) {
  TData incoming = Int(4);
  TData got = PullValue(incoming, TPointLink{});
  EXPECT_EQ(got.Kind, KindInteger);
  EXPECT_EQ(got.IntValue, 4);
  EXPECT_EQ(incoming.Kind, KindNull);

  incoming = Int(4);
  got = PullValue(incoming, TPointLink{}, Str("d"));
  EXPECT_EQ(got.StrValue, "d");
  EXPECT_EQ(incoming.Kind, KindInteger);

  got = PullValue(incoming, TPointLink{}, TData{});  // a null default takes the event value
  EXPECT_EQ(got.IntValue, 4);
  EXPECT_EQ(incoming.Kind, KindNull);

  // A linked source sees the default as the pre-filled record.
  Source source(Int(8));
  incoming = Int(4);
  got = PullValue(incoming, MakeLink<&Source::Val>(0, &source), Str("pre"));
  EXPECT_EQ(source.handed.back().StrValue, "pre");
  EXPECT_EQ(got.IntValue, 8);
  EXPECT_EQ(incoming.Kind, KindInteger);
}

TEST(Pull, IntegerAndRealDefaults) {
  TData incoming = Str("7");
  EXPECT_EQ(PullInteger(incoming, TPointLink{}, 3), 3);
  EXPECT_EQ(incoming.Kind, KindString);
  EXPECT_EQ(PullInteger(incoming, TPointLink{}), 7);
  EXPECT_EQ(incoming.Kind, KindNull);
  EXPECT_EQ(PullInteger(incoming, TPointLink{}), 0);

  incoming = Int(2);
  EXPECT_EQ(PullReal(incoming, TPointLink{}, 1.5), 1.5);
  EXPECT_EQ(PullReal(incoming, TPointLink{}), 2.0);
  EXPECT_EQ(incoming.Kind, KindNull);
  EXPECT_EQ(PullReal(incoming, TPointLink{}), 0.0);
}

struct FakeArray final : TArrayRef {
  void SetItem(const TData&, const TData&) override {}
  bool GetItem(const TData&, TData&) override { return false; }
  std::int32_t ItemCount() override { return 0; }
  void AddItem(const TData&) override {}
};

TEST(Pull, ArrayOnlyFromAnArrayValue) {
  FakeArray array;
  Source source;
  MakeArray(source.value, &array);
  EXPECT_EQ(PullArray(MakeLink<&Source::Val>(0, &source)), &array);
  source.value = Int(1);
  EXPECT_EQ(PullArray(MakeLink<&Source::Val>(0, &source)), nullptr);
  EXPECT_EQ(PullArray(TPointLink{}), nullptr);
}

TEST(Convert, TextOfEachKind) {
  FakeArray array;
  TData arr;
  MakeArray(arr, &array);
  EXPECT_EQ(AsText(TData{}), "");
  EXPECT_EQ(AsText(arr), "");
  EXPECT_EQ(AsText(Int(-12)), "-12");
  EXPECT_EQ(AsText(Int(std::numeric_limits<std::int32_t>::min())), "-2147483648");
  EXPECT_EQ(AsText(Real(2.5)), "2.5");
  EXPECT_EQ(AsText(Str("x y")), "x y");
}

TEST(Convert, IntegerAndIndexTable) {
  struct Row {
    TData value;
    std::int32_t asInteger;
    std::int32_t asIndex;
  };
  const Row rows[] = {
      {Str("0"), 0, 0},
      {Str("abc"), 0, -1},
      {Str("7x"), 7, 7},
      {Str("-12x"), -12, -12},
      {Str(""), 0, -1},
      {Str("00"), 0, -1},
      {Real(2.5), 2, 2},
      {Real(3.5), 4, 4},
      {Real(-2.5), -2, -2},
      {Real(-0.5), 0, 0},
      // The 64-bit rounding keeps its low 32 bits.
      {Real(4294967301.0), 5, 5},
      {TData{}, 0, -1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(AsText(row.value).view()));
    EXPECT_EQ(AsInteger(row.value), row.asInteger);
    EXPECT_EQ(AsIndex(row.value), row.asIndex);
  }
}

TEST(Convert, RealsBeyondSixtyFourBitsAreDefined) {
  const double inf = std::numeric_limits<double>::infinity();
  const std::int32_t max = std::numeric_limits<std::int32_t>::max();
  const std::int32_t min = std::numeric_limits<std::int32_t>::min();
  EXPECT_EQ(AsInteger(Real(std::nan(""))), 0);
  EXPECT_EQ(AsIndex(Real(std::nan(""))), 0);
  EXPECT_EQ(AsInteger(Real(inf)), max);
  EXPECT_EQ(AsInteger(Real(-inf)), min);
  EXPECT_EQ(AsInteger(Real(1e19)), max);
  EXPECT_EQ(AsIndex(Real(-1e300)), min);
}

TEST(Convert, RealOfEachKind) {
  EXPECT_EQ(AsReal(Int(-3)), -3.0);
  EXPECT_EQ(AsReal(Str("1.5")), 1.5);
  EXPECT_EQ(AsReal(TData{}), 0.0);
}

TEST(ParseIntegerTest, Table) {
  const struct {
    const char* text;
    std::int32_t value;
  } rows[] = {
      {"", 0},
      {"12", 12},
      {"+12", 12},
      {"-12", -12},
      {" 12", 0},
      {"12 ", 12},
      {"--1", 0},
      {"1-2", 1},
      {"2147483647", 2147483647},
      {"-2147483648", std::numeric_limits<std::int32_t>::min()},
      // Beyond the range the value saturates instead of wrapping.
      {"2147483648", 2147483647},
      {"4294967301", 2147483647},
      {"-2147483649", std::numeric_limits<std::int32_t>::min()},
      {"99999999999999999999999999", 2147483647},
      // So do the words of non-finite values, as the editing keys may have left them.
      {"INF", 2147483647},
      {"-INF", std::numeric_limits<std::int32_t>::min()},
      {"NAN", 2147483647},
      {"INF.5", 2147483647},
      {"IN", 2147483647},
      {"N", 2147483647},
      {"Inf", 0},
  };
  for (const auto& row : rows) EXPECT_EQ(ParseInteger(row.text), row.value) << row.text;
}

TEST(ParseRealTest, Table) {
  const struct {
    const char* text;
    double value;
  } rows[] = {
      {"", 0.0},      {"-.5", -0.5},    {"+5", 5.0},       {"5-", 5.0},
      {"--5", -5.0},  {"1,5", 15.0},    {"1 000", 1000.0}, {"2.5e-3", 2.5 / 1000.0},
      {"1.2.3", 1.2}, {"abc", 0.0},     {"1e", 1.0},       {"1E3", 1000.0},
      {"0.1", 0.1},   {"0e99999", 0.0},
  };
  for (const auto& row : rows) EXPECT_EQ(ParseReal(row.text), row.value) << row.text;
}

TEST(ParseRealTest, FractionUsesTheTenthScale) {
  // Each fractional digit adds digit * 0.1^k, with the scale itself rounded at every step: the
  // result differs from the correctly rounded value for some texts.
  double value = 0.0, scale = 1.0;
  for (char c : std::string("123456789")) {
    scale *= 0.1;
    value += (c - '0') * scale;
  }
  EXPECT_EQ(ParseReal("0.123456789"), value);
}

TEST(FormatRealTest, Table) {
  const struct {
    double value;
    const char* text;
  } rows[] = {
      {0.0, "0"},
      {-0.0, "0"},
      {0.1, "0.1"},
      {1.0 / 3.0, "0.333333333333333"},
      {2.0 / 3.0, "0.666666666666667"},
      {0.1 + 0.2, "0.3"},
      {100.0, "100"},
      {-2.5, "-2.5"},
      {1e20, "100000000000000000000"},
      {1e-20, "0.00000000000000000001"},
      {1e-5, "0.00001"},
      {1e15, "1000000000000000"},
      {1e15 - 0.1, "1000000000000000"},
      {123456789012345678.0, "123456789012346000"},
      // Rounding at fourteen digits can carry into the fifteenth.
      {999999999999999.0, "1000000000000000"},
      {99999999999999.0, "99999999999999"},
      {5e12, "5000000000000"},
      {12345.678, "12345.678"},
      {-0.000123, "-0.000123"},
      {1.5, "1.5"},
      {2.0000000000000004, "2"},
  };
  for (const auto& row : rows) EXPECT_EQ(FormatReal(row.value), row.text) << row.value;
}

TEST(FormatRealTest, ExtremesTerminate) {
  EXPECT_EQ(FormatReal(std::numeric_limits<double>::max()).size(), 309u);
  const std::string tiny = FormatReal(std::numeric_limits<double>::denorm_min());
  EXPECT_EQ(tiny.substr(0, 2), "0.");
  EXPECT_EQ(tiny.substr(tiny.size() - 15), "494065645841247");
}

TEST(FormatRealTest, NonFiniteTextsReadBackNonFinite) {
  const double inf = std::numeric_limits<double>::infinity();
  for (double x : {inf, -inf, std::nan(""), -std::nan("")}) {
    const std::string text = FormatReal(x);
    const double back = ParseReal(text);
    EXPECT_FALSE(std::isfinite(back)) << text;
    // A range check made of "greater than" and "less than" must stop every one of them.
    EXPECT_TRUE(back > 1e15 || back < -1e15) << text;
  }
  EXPECT_EQ(ParseReal(FormatReal(-inf)), -inf);
}

TEST(ParseRealTest, EditedNonFiniteWordsStayInfinite) {
  // After an overflow X holds such a word; the point, zero and digit keys append to it and the
  // backspace key shortens it. None of the results may read as an ordinary number.
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    const char* text;
    double value;
  } rows[] = {
      {"INF.", inf},
      {"INF00", inf},
      {"INF5", inf},
      {"IN", inf},
      {"I", inf},
      {"-INF.5", -inf},
      {"-IN", -inf},
      {"NAN.", inf},
      {"NAN7", inf},
      {"NA", inf},
      {"N", inf},
      // Other texts keep the ordinary rules.
      {"-", -0.0},
      {"Inf", 0.0},
      {"5INF", 5.0},
  };
  for (const auto& row : rows) EXPECT_EQ(ParseReal(row.text), row.value) << row.text;
}

TEST(FormatRealTest, RoundTripOfFifteenDigitValues) {
  for (double x : {0.5, 3.25, 1234.5678, 98765432109876.5, 42.0}) {
    EXPECT_EQ(ParseReal(FormatReal(x)), x) << x;
  }
}

}  // namespace
}  // namespace juv
