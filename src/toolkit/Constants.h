// The numbers the platform layer speaks in: window messages, window styles, mouse key-state
// flags, message-box answers and system colours; the virtual keys are in Keys.h. They keep the
// values the elements' behaviour is written against, under names of their own so that a backend
// may include its native headers beside this one.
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
inline constexpr std::uint32_t StyleTabStop = 0x00010000;
inline constexpr std::uint32_t StyleMaximizeBox = 0x00010000;
inline constexpr std::uint32_t StyleGroup = 0x00020000;
inline constexpr std::uint32_t StyleMinimizeBox = 0x00020000;
inline constexpr std::uint32_t StyleThickFrame = 0x00040000;
inline constexpr std::uint32_t StyleSysMenu = 0x00080000;
inline constexpr std::uint32_t StyleVScroll = 0x00200000;
inline constexpr std::uint32_t StyleDlgFrame = 0x00400000;
inline constexpr std::uint32_t StyleBorder = 0x00800000;
inline constexpr std::uint32_t StyleCaption = 0x00C00000;
inline constexpr std::uint32_t StyleVisible = 0x10000000;
inline constexpr std::uint32_t StyleChild = 0x40000000;
inline constexpr std::uint32_t StylePopup = 0x80000000;

// Extended window styles.
inline constexpr std::uint32_t ExStyleDlgModalFrame = 0x00000001;
inline constexpr std::uint32_t ExStyleTransparent = 0x00000020;
inline constexpr std::uint32_t ExStyleToolWindow = 0x00000080;
inline constexpr std::uint32_t ExStyleWindowEdge = 0x00000100;
inline constexpr std::uint32_t ExStyleClientEdge = 0x00000200;
inline constexpr std::uint32_t ExStyleStaticEdge = 0x00020000;
inline constexpr std::uint32_t ExStyleLayered = 0x00080000;

// Styles of the particular control kinds (the low 16 bits of the window style).
inline constexpr std::uint32_t LabelLeft = 0x0000;
inline constexpr std::uint32_t LabelCenter = 0x0001;
inline constexpr std::uint32_t LabelRight = 0x0002;
inline constexpr std::uint32_t LabelLeftNoWordWrap = 0x000C;
inline constexpr std::uint32_t LabelTypeMask = 0x001F;
inline constexpr std::uint32_t LabelNoPrefix = 0x0080;
inline constexpr std::uint32_t LabelNotify = 0x0100;
inline constexpr std::uint32_t LabelSunken = 0x1000;

inline constexpr std::uint32_t EditPassword = 0x0020;
inline constexpr std::uint32_t EditAutoHScroll = 0x0080;

inline constexpr std::uint32_t ButtonPush = 0x0000;
inline constexpr std::uint32_t ButtonRadio = 0x0004;
inline constexpr std::uint32_t ButtonNotify = 0x4000;

inline constexpr std::uint32_t ListNotify = 0x0001;
inline constexpr std::uint32_t ListSort = 0x0002;
inline constexpr std::uint32_t ListMultipleSel = 0x0008;
inline constexpr std::uint32_t ListHasStrings = 0x0040;
inline constexpr std::uint32_t ListNoIntegralHeight = 0x0100;
inline constexpr std::uint32_t ListExtendedSel = 0x0800;

// Key-state flags of a mouse notification.
inline constexpr std::uint32_t MkLButton = 0x0001;
inline constexpr std::uint32_t MkRButton = 0x0002;
inline constexpr std::uint32_t MkShift = 0x0004;
inline constexpr std::uint32_t MkControl = 0x0008;
inline constexpr std::uint32_t MkMButton = 0x0010;
inline constexpr std::uint32_t MkAlt = 0x0020;  // added by the toolkit while Alt is down

// Mouse buttons as the toolkit numbers them in a notification.
enum TMouseButton : std::uint8_t {
  MouseLeft = 1,
  MouseRight = 2,
  MouseMiddle = 3,
};

// Text placement flags of a paint step.
inline constexpr std::uint32_t DrawLeft = 0x00;
inline constexpr std::uint32_t DrawCenter = 0x01;
inline constexpr std::uint32_t DrawRight = 0x02;
inline constexpr std::uint32_t DrawVCenter = 0x04;
inline constexpr std::uint32_t DrawBottom = 0x08;
inline constexpr std::uint32_t DrawSingleLine = 0x20;
inline constexpr std::uint32_t DrawExpandTabs = 0x40;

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
  ColorScrollBar = 0,
  ColorWindow = 5,
  ColorWindowFrame = 6,
  ColorWindowText = 8,
  ColorHighlight = 13,
  ColorHighlightText = 14,
  ColorButtonFace = 15,
  ColorButtonShadow = 16,
  ColorGrayText = 17,
  ColorButtonText = 18,
  ColorButtonHighlight = 20,
};

// Font weight of a bold font; 0 lets the font choose its normal weight.
constexpr std::int32_t FontWeightBold = 700;
constexpr std::int32_t FontWeightDefault = 0;

}  // namespace juv
