// The numbers the platform layer speaks in: window messages, window styles, virtual keys, mouse
// key-state flags, message-box answers and system colours. They keep the values the elements'
// behaviour is written against, under names of their own so that a backend may include its native
// headers beside this one.
#pragma once

#include <cstdint>

#include "core/Helpers.h"

namespace juv {

// Window messages that pass through a control's message handler.
enum TMessageCode : std::uint32_t {
  MsgMove = 0x0003,
  MsgSize = 0x0005,
  MsgActivate = 0x0006,
  MsgSetFocus = 0x0007,
  MsgKillFocus = 0x0008,
  MsgShowWindow = 0x0018,
  MsgKeyDown = 0x0100,
  MsgKeyUp = 0x0101,
  MsgSysKeyDown = 0x0104,
  MsgSysKeyUp = 0x0105,
  MsgSysCommand = 0x0112,
  MsgListSetHorizontalExtent = 0x0194,
  MsgUser = 0x0400,
};

// WM_SYSCOMMAND argument that moves a window by its caption, following the mouse.
constexpr std::intptr_t SysCommandDragMove = 0xF012;

// Window styles.
enum TWindowStyle : std::uint32_t {
  StyleTabStop = 0x00010000,
  StyleMaximizeBox = 0x00010000,
  StyleGroup = 0x00020000,
  StyleMinimizeBox = 0x00020000,
  StyleThickFrame = 0x00040000,
  StyleSysMenu = 0x00080000,
  StyleVScroll = 0x00200000,
  StyleDlgFrame = 0x00400000,
  StyleBorder = 0x00800000,
  StyleCaption = 0x00C00000,
  StyleVisible = 0x10000000,
  StyleChild = 0x40000000,
  StylePopup = 0x80000000,
};

// Extended window styles.
enum TExWindowStyle : std::uint32_t {
  ExStyleDlgModalFrame = 0x00000001,
  ExStyleTransparent = 0x00000020,
  ExStyleToolWindow = 0x00000080,
  ExStyleWindowEdge = 0x00000100,
  ExStyleClientEdge = 0x00000200,
  ExStyleStaticEdge = 0x00020000,
  ExStyleLayered = 0x00080000,
};

// Styles of the particular control kinds (the low 16 bits of the window style).
enum TControlStyle : std::uint32_t {
  LabelLeft = 0x0000,
  LabelCenter = 0x0001,
  LabelRight = 0x0002,
  LabelLeftNoWordWrap = 0x000C,
  LabelTypeMask = 0x001F,
  LabelNoPrefix = 0x0080,
  LabelNotify = 0x0100,
  LabelSunken = 0x1000,

  EditPassword = 0x0020,
  EditAutoHScroll = 0x0080,

  ButtonPush = 0x0000,
  ButtonRadio = 0x0004,
  ButtonNotify = 0x4000,

  ListNotify = 0x0001,
  ListSort = 0x0002,
  ListMultipleSel = 0x0008,
  ListHasStrings = 0x0040,
  ListNoIntegralHeight = 0x0100,
  ListExtendedSel = 0x0800,
};

// Virtual-key codes.
enum TVirtualKey : std::int32_t {
  VkBack = 0x08,
  VkTab = 0x09,
  VkReturn = 0x0D,
  VkShift = 0x10,
  VkEscape = 0x1B,
  VkSpace = 0x20,
  VkDelete = 0x2E,
};

// Key-state flags of a mouse notification.
enum TMouseKeyState : std::uint32_t {
  MkLButton = 0x0001,
  MkRButton = 0x0002,
  MkShift = 0x0004,
  MkControl = 0x0008,
  MkMButton = 0x0010,
  MkAlt = 0x0020,  // added by the toolkit while Alt is down
};

// Mouse buttons as the toolkit numbers them in a notification.
enum TMouseButton : std::uint8_t {
  MouseLeft = 1,
  MouseRight = 2,
  MouseMiddle = 3,
};

// Message-box answer for its OK button.
constexpr int MessageBoxOk = 1;

// A colour that names a system colour has the top bit set and the colour's number in the low
// byte (see TColor).
constexpr TColor SystemColor(std::uint8_t number) {
  return 0xFF000000u | number;
}
constexpr bool IsSystemColor(TColor color) {
  return (color & 0x80000000u) != 0;
}

enum TSystemColorNumber : std::uint8_t {
  ColorButtonFace = 15,
  ColorButtonShadow = 16,
  ColorButtonHighlight = 20,
};

// Font weight of a bold font; 0 lets the font choose its normal weight.
constexpr std::int32_t FontWeightBold = 700;
constexpr std::int32_t FontWeightDefault = 0;

}  // namespace juv
