// The calculator's face: every control of its window, one row each, grouped by the form or panel
// that makes it. A row is the one place where a control's look, caption, tooltip, accessible name,
// shortcut, the characters typed for it and, for a key that computes on its own, the tape's
// notation are written; creation (by role name), the looks, the keyboard, what a screen reader is
// told, the tape and the tests all read them from here. Look.h says what each field means.
//
// Within a group the rows are in the order the controls take their looks, which is not their
// creation order: that one, which is also the Tab order, belongs to the wiring.
#pragma once

#include <span>
#include <string_view>

#include "calculator/Look.h"
#include "toolkit/Keys.h"

namespace juv::face {

inline constexpr TFontLook kWhiteText = {.Color = kWhite};

// The form's controls but "C", top to bottom as the window shows them. The panels of the digits,
// the memory keys, the registers and the clock come below with their own controls.
inline constexpr TLook kForm[] = {
    {.Role = "Display",
     .Name = "Result",
     .Bounds = {20, 15, 280, 30},
     .Caption = "0.",
     .Font = {.Size = 26, .Style = FontItalic, .Color = kNavy},
     .Color = kSystemGradientInactiveCaption,
     .TextAlign = kAlignRight,
     .HoverColor = kSystemMenuBar},

    // Under the digit pad.
    {.Role = "KeySign",
     .Name = "Change sign",
     .Bounds = {20, 150, 20, 25},
     .Caption = "/-/",
     .Shortcut = {FunctionKey(9)}},
    {.Role = "KeyZero", .Name = "0", .Bounds = {45, 150, 35, 25}, .Caption = "0", .Typed = "0"},
    {.Role = "KeyPoint",
     .Name = "Decimal point",
     .Bounds = {85, 150, 20, 25},
     .Caption = ",",
     .Typed = ",."},

    // Four columns of function and operator keys. The Symbol face draws "D" as a capital Delta.
    {.Role = "KeySwap", .Name = "Exchange X and Y", .Bounds = {125, 60}, .Caption = "YX"},
    {.Role = "KeyDivide", .Name = "Divide", .Bounds = {155, 60}, .Caption = "/", .Typed = "/"},
    {.Role = "KeyBackspace",
     .Name = "Backspace",
     .Bounds = {195, 60},
     .Caption = "<=",
     .Shortcut = {VkBack, MkControl},
     .Typed = "\b"},
    {.Role = "KeyTripleZero", .Name = "Three zeros", .Bounds = {125, 90}, .Caption = "000"},
    {.Role = "KeyMultiply", .Name = "Multiply", .Bounds = {155, 90}, .Caption = "x", .Typed = "*x"},
    {.Role = "KeySqrt",
     .Name = "Square root",
     .Bounds = {195, 90},
     .Caption = "Sqrt",
     .Tape = "sqrt(%1)"},
    {.Role = "KeySquare",
     .Name = "Square",
     .Bounds = {225, 90},
     .Caption = "x^2",
     .Tape = "sqr(%1)"},
    {.Role = "KeyDoubleZero", .Name = "Two zeros", .Bounds = {125, 120}, .Caption = "00"},
    {.Role = "KeyMinus", .Name = "Subtract", .Bounds = {155, 120}, .Caption = "-", .Typed = "-"},
    {.Role = "KeyO",
     .Name = "Omicron: the larger plus one",
     .Bounds = {195, 120},
     .Caption = "O",
     .Font = {.Face = "Symbol"}},
    {.Role = "KeyD",
     .Name = "Delta: Y minus one",
     .Bounds = {225, 120},
     .Caption = "D",
     .Font = {.Face = "Symbol", .Size = 14}},
    {.Role = "KeyPlus", .Name = "Add", .Bounds = {125, 150, 55, 25}, .Caption = "+", .Typed = "+"},
    {.Role = "KeyEquals",
     .Name = "Equals",
     .Bounds = {195, 150, 55, 25},
     .Caption = "=",
     .Typed = "=\r"},

    // The registers' row: "Y:" and "M:" beside their panels, "x!" between them.
    {.Role = "YCaption",
     .Name = "Y register caption",
     .Bounds = {21, 193, 10, 15},
     .Caption = "Y:",
     .Font = kWhiteText,
     .Color = kPurple,
     .Transparent = 1,
     .AutoSize = 1},
    {.Role = "KeyFactorial",
     .Name = "Factorial",
     .Bounds = {148, 193, 25, 15},
     .Caption = "x!",
     .Font = {.Size = 10},
     .Tape = "%1!"},
    {.Role = "MemoryCaption",
     .Name = "Memory caption",
     .Bounds = {179, 192, 13, 15},
     .Caption = "M:",
     .Font = {.Color = kAqua},
     .Color = kPurple,
     .Transparent = 1,
     .AutoSize = 1},

    {.Role = "EntryEdit",
     .Name = "Formula",
     .Bounds = {20, 220, 280, 21},
     .Caption = "0",
     .Color = kSystemWindow,
     .SunkenEdge = true},

    // The bottom row: the angle unit of typed formulas, R for radians and G for degrees, on
    // either side of the clock. Radians at start.
    {.Role = "RadioR",
     .Name = "Radians",
     .Bounds = {50, 250, 30, 20},
     .Caption = "R",
     .Font = kWhiteText,
     .Color = kSystemButtonFace,
     .Transparent = 1,
     .Checked = true,
     .Shortcut = {FunctionKey(4)}},
    {.Role = "RadioG",
     .Name = "Degrees",
     .Bounds = {235, 250, 30, 20},
     .Caption = "G",
     .Font = kWhiteText,
     .Color = kSystemButtonFace,
     .Transparent = 1,
     .Shortcut = {FunctionKey(3)}},
};

// "C": red, with its tooltip ("Clear"), and place 5 in the Tab order. It takes its look at its
// own turn in the wiring, apart from the others.
inline constexpr TLook kClearKey[] = {{.Role = "KeyClear",
                                       .Name = "Clear",
                                       .Bounds = {225, 60},
                                       .Caption = "C",
                                       .Font = {.Color = kRed},
                                       .TabOrder = 5,
                                       .Hint = "Отчистить",
                                       .Shortcut = {VkEscape}}};

// The digit pad: keys 25 pixels wide and 5 apart, so that the panel's colour shows in the gaps.
inline constexpr TLook kDigitPadPanel = {.Role = "DigitPadPanel",
                                         .Name = "Digits",
                                         .Bounds = {20, 60, 85, 85},
                                         .Color = kSystemInfoText,
                                         .BorderWidth = 5};

// The key in `column` and `row` of the pad, counted from 0 at the top left. A screen reader reads
// a digit well as it is, so the digit is also the key's name; typing the digit presses it.
constexpr TLook DigitKey(const char* role, const char* caption, std::int32_t column,
                         std::int32_t row) {
  return {.Role = role,
          .Name = caption,
          .Bounds = {30 * column, 30 * row},
          .Caption = caption,
          .Typed = caption};
}
inline constexpr TLook kDigitKeys[] = {
    DigitKey("KeyOne", "1", 0, 0),   DigitKey("KeyTwo", "2", 1, 0),
    DigitKey("KeyThree", "3", 2, 0), DigitKey("KeyFour", "4", 0, 1),
    DigitKey("KeyFive", "5", 1, 1),  DigitKey("KeySix", "6", 2, 1),
    DigitKey("KeySeven", "7", 0, 2), DigitKey("KeyEight", "8", 1, 2),
    DigitKey("KeyNine", "9", 2, 2),
};

// One column of keys as wide as the panel, from the top MC, MS, MR, M- and M+; "MC" is red, the
// others blue.
inline constexpr TLook kMemoryKeysPanel = {.Role = "MemoryKeysPanel",
                                           .Name = "Memory keys",
                                           .Bounds = {270, 60, 30, 115},
                                           .Color = kNavy,
                                           .BorderWidth = 1};
inline constexpr TFontLook kBlueKey = {.Size = 10, .Color = kBlue};
inline constexpr TLook kMemoryKeys[] = {
    {.Role = "KeyMC",
     .Name = "Memory clear",
     .Bounds = {0, 0, 30, 15},
     .Caption = "MC",
     .Font = {.Size = 10, .Color = kRed},
     .Shortcut = {'L', MkControl}},
    {.Role = "KeyMS",
     .Name = "Memory store",
     .Bounds = {0, 20, 30, 20},
     .Caption = "MS",
     .Font = kBlueKey,
     .Shortcut = {'M', MkControl}},
    {.Role = "KeyMR",
     .Name = "Memory recall",
     .Bounds = {0, 45, 30, 20},
     .Caption = "MR",
     .Font = kBlueKey,
     .Shortcut = {'R', MkControl}},
    {.Role = "KeyMMinus",
     .Name = "Memory subtract",
     .Bounds = {0, 70, 30, 15},
     .Caption = "M-",
     .Font = kBlueKey,
     .Shortcut = {'Q', MkControl}},
    {.Role = "KeyMPlus",
     .Name = "Memory add",
     .Bounds = {0, 90, 30, 25},
     .Caption = "M+",
     .Font = kBlueKey,
     .Shortcut = {'P', MkControl}},
};

// The Y and M registers side by side under the keys, alike but for their colours and bevel: Y in
// green italics on navy in a raised bevel, M in aqua on the hot-track colour in a lowered one.
constexpr TLook RegisterPanel(const char* role, const char* name, std::int32_t left, TFontLook font,
                              TColor color, std::uint8_t bevel) {
  return {.Role = role,
          .Name = name,
          .Bounds = {left, 190, 110, 20},
          .Caption = "0",
          .Font = font,
          .Color = color,
          .BevelInner = bevel,
          .BorderWidth = 1};
}
inline constexpr TLook kYPanel =
    RegisterPanel("YValuePanel", "Y register", 30,
                  {.Size = 10, .Style = FontItalic, .Color = kLime}, kNavy, kRaised);
inline constexpr TLook kMemoryPanel = RegisterPanel(
    "MemoryValuePanel", "Memory", 190, {.Size = 10, .Color = kAqua}, kSystemHotLight, kLowered);

// The clock's text centred in yellow on navy, without bevels; the weekday list is never shown.
inline constexpr TLook kClockPanel = {.Role = "ClockTextPanel",
                                      .Name = "Clock",
                                      .Bounds = {85, 250, 145, 20},
                                      .Font = {.Color = kYellow},
                                      .Color = kNavy,
                                      .TextAlign = kAlignCentre};
inline constexpr TLook kClock[] = {{.Role = "WeekdayList",
                                    .Name = "Weekdays",
                                    .Bounds = {119, 189, 55, 80},
                                    .Color = kSystemWindow,
                                    .SunkenEdge = true,
                                    .Visible = 0}};

// Every row above, for those that look a control up by its role: the keyboard, the tape, tests.
inline constexpr std::span<const TLook> kAll[] = {
    kForm,       kClearKey,     {&kDigitPadPanel, 1}, kDigitKeys,        {&kMemoryKeysPanel, 1},
    kMemoryKeys, {&kYPanel, 1}, {&kMemoryPanel, 1},   {&kClockPanel, 1}, kClock,
};

// The row of the control of this role name, wherever it is; null when there is none.
constexpr const TLook* Find(std::string_view role) {
  for (std::span<const TLook> group : kAll) {
    for (const TLook& row : group) {
      if (row.Role == role) return &row;
    }
  }
  return nullptr;
}

}  // namespace juv::face
