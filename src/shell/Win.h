// TOZWin, the base of every element that shows a window or control: it holds the properties all
// of them share, applies them to the toolkit control in one fixed order when the element is
// initialised, and turns the control's mouse and focus notifications into event outputs.
//
// Each subclass creates its own kind of control (in its constructor or in its Init) on the
// parent control given to the constructor, and adds its own points. The element does not own its
// control: the platform does, and the control outlives the element. Releasing the element only
// unhooks it from the control, so that a late notification reaches nothing.
#pragma once

#include <cstdint>

#include "core/Helpers.h"
#include "core/Object.h"
#include "core/Share.h"
#include "toolkit/Control.h"
#include "toolkit/Platform.h"

namespace juv {

class TOZWin : public TObject {
 public:
  explicit TOZWin(TControl* parentControl);
  ~TOZWin() override;

  // Properties: set by the wiring after construction, applied by Init.
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Width = 0;   // 0 or less keeps the control's own default
  std::int32_t Height = 0;  // 0 or less keeps the control's own default
  std::uint8_t Align = 0;
  std::int32_t TabOrder = 0;  // greater than 0: a tab stop at that position among its siblings
  TColor Color = 0;
  std::uint8_t Ctl3D = 1;  // 0: sunken 3-D edge; anything else: a thin border
  SharedString Hint;       // tooltip text; empty: no tooltip at all
  TFontRec Font;
  std::uint8_t Transparent = 0;
  std::uint8_t Visible = 1;
  std::uint8_t Enabled = 1;

  TPointLink OutMouseDown;  // integer: 0 left, 1 right, 2 middle
  TPointLink OutMouseMove;  // integer: the button held before this move, -1 none or several
  TPointLink OutMouseUp;    // integer, as OutMouseDown
  TPointLink OutSetFocus;   // null
  TPointLink OutKillFocus;  // null
  TPointLink OutDblClick;   // null
  void ListPoints(TPointList& list) const override {
    list.Point("OutMouseDown", OutMouseDown);
    list.Point("OutMouseMove", OutMouseMove);
    list.Point("OutMouseUp", OutMouseUp);
    list.Point("OutSetFocus", OutSetFocus);
    list.Point("OutKillFocus", OutKillFocus);
    list.Point("OutDblClick", OutDblClick);
  }

  // The operations a subclass may override. The base versions of MouseDown and MouseMove record
  // the notification and fire the matching output; HandleMessage fires the focus outputs and
  // passes the message on to the handler the control had before.
  virtual void MouseDown(const TMouseInfo& info);
  virtual void MouseMove(const TMouseInfo& info);
  virtual std::intptr_t HandleMessage(TMessage& message);
  // Called once by the wiring after the properties are set.
  virtual void Init();

  void MouseUp(const TMouseInfo& info);
  void DblClick(const TMouseInfo& info);

  TControl* ParentControl() const { return parentControl_; }
  // The element's own control; null until the subclass has created it.
  TControl* Control() const { return control_; }
  // The role name the wiring gives the element; it is passed on to the control (now, or when the
  // control is created) so that scripts and tests can find it.
  const SharedString& RoleName() const { return roleName_; }
  void SetRoleName(const SharedString& name);
  // A copy of the last mouse notification received.
  const TMouseInfo& MouseState() const { return mouseState_; }
  TTooltip* Tooltip() const { return tooltip_; }

 protected:
  // The platform the element's control is made on: the installed one.
  static TPlatform& Platform();
  void SetControl(TControl* control);
  // Hooks the element to its control: remembers the control's message handler (HandleMessage
  // passes every message on to it) and installs the element's mouse and message handlers. Init
  // does this before it applies any property; a subclass whose Init applies its own selection of
  // properties calls it first too.
  void InstallHandlers();
  // Colour, style, face name and height (Size + 6), in that order.
  void ApplyFont();

 private:
  TControl* parentControl_;
  TControl* control_ = nullptr;
  SharedString roleName_;
  TMouseInfo mouseState_;
  TMessageHandler previousHandler_;
  TTooltip* tooltip_ = nullptr;
};

}  // namespace juv
