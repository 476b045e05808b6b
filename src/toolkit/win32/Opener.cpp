// Opening a file with the program Windows associates with its kind: the shell's "open" verb, as a
// double click in Explorer does. The shell has started that program, or failed to, by the time
// ShellExecuteExW returns, so no failure arrives later. Its own error boxes are kept off: the
// caller says what went wrong in its own words.
#include "toolkit/win32/Internal.h"
// shellapi.h builds on windows.h.
#include <shellapi.h>

namespace juv {

bool TWin32Platform::OpenDocument(const SharedString& path, TMethod) {
  const std::wstring file = win32::Wide(path.view());
  SHELLEXECUTEINFOW info{};
  info.cbSize = sizeof info;
  info.fMask = SEE_MASK_FLAG_NO_UI;
  info.hwnd = Applet() ? reinterpret_cast<HWND>(Applet()->Handle()) : nullptr;
  info.lpVerb = L"open";
  info.lpFile = file.c_str();
  info.nShow = SW_SHOWNORMAL;
  return ShellExecuteExW(&info) != FALSE;
}

}  // namespace juv
