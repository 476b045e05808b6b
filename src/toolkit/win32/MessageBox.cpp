// The message box: the system's own.

#include "toolkit/win32/Internal.h"

namespace juv {

using namespace win32;

// Shows the system's modal message box over the owner's window, or without an owner when there is
// no window yet, and returns the chosen button's id.
int TWin32Platform::MessageBox(TControl* owner, const SharedString& text,
                               const SharedString& caption, std::uint32_t style) {
  HWND window =
      owner && owner->HandleAllocated() ? reinterpret_cast<HWND>(owner->Handle()) : nullptr;
  return MessageBoxW(window, Wide(text.view()).c_str(), Wide(caption.view()).c_str(), style);
}

}  // namespace juv
