// accessible-names.exe: what a Windows screen reader is told of another program's window, read
// through oleacc the way a reader reads it.
//
//   accessible-names.exe TITLE
//       One line per window of the top-level window titled TITLE, itself first, then its child
//       windows depth first: "NAME" and, where the window's object has a value, a space and the
//       value. A list's items follow its line, as  item "NAME"  each.
//   accessible-names.exe --descriptions TITLE
//       The same windows, one line each: NAME, the window's class, its text and its object's
//       description, separated by tabs; no items.
//   accessible-names.exe --at TITLE X,Y
//       The line of the window's control at X,Y of its client area (the innermost one shown
//       there), as the first form prints it.
//   accessible-names.exe --click TITLE X,Y...
//       Clicks the buttons at those points of that window's client area, one after the other,
//       and prints "click X,Y" for each, followed by a line  change "NAME" VALUE  for each value
//       change event the click raised in the window (the object's name and value once the click
//       is done).
//
// Exits 1 when there is no such window, no button where one is clicked, or an object cannot be
// read.
#include <windows.h>
// oleacc.h builds on windows.h.
#include <oleacc.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

// The import library's IID_IAccessible resolves to the wrong data in these builds.
constexpr IID kIAccessible = {
    0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

std::string Utf8(const wchar_t* wide) {
  if (!wide || !*wide) return {};
  const int n = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), n, nullptr, nullptr);
  text.pop_back();  // the terminating zero
  return text;
}

std::wstring Wide(const char* utf8) {
  const int n = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8, -1, wide.data(), n);
  wide.pop_back();
  return wide;
}

IAccessible* ClientObject(HWND hwnd) {
  IAccessible* object = nullptr;
  if (FAILED(AccessibleObjectFromWindow(hwnd, static_cast<DWORD>(OBJID_CLIENT), kIAccessible,
                                        reinterpret_cast<void**>(&object)))) {
    return nullptr;
  }
  return object;
}

VARIANT Child(LONG id) {
  VARIANT child;
  VariantInit(&child);
  child.vt = VT_I4;
  child.lVal = id;
  return child;
}

// An object's name, or nothing when it has none.
bool Name(IAccessible* object, LONG child, std::string& name) {
  BSTR text = nullptr;
  const bool named = SUCCEEDED(object->get_accName(Child(child), &text));
  if (named) name = Utf8(text);
  SysFreeString(text);
  return named;
}

// Whether PrintTree tells descriptions instead of values and items.
bool g_descriptions = false;

// The window's client object as a reader sees it: `"NAME"`, and ` VALUE` when it has a value.
// With g_descriptions: NAME, the window's class and text, and the object's description, with
// tabs between them.
bool Describe(HWND hwnd, std::string& line) {
  IAccessible* object = ClientObject(hwnd);
  std::string name;
  const bool named = object && Name(object, CHILDID_SELF, name);
  if (named) {
    BSTR more = nullptr;
    const HRESULT got = g_descriptions ? object->get_accDescription(Child(CHILDID_SELF), &more)
                                       : object->get_accValue(Child(CHILDID_SELF), &more);
    const std::string told = got == S_OK && more ? Utf8(more) : std::string();
    SysFreeString(more);
    if (g_descriptions) {
      wchar_t kind[64] = L"";
      wchar_t text[256] = L"";
      GetClassNameW(hwnd, kind, 64);
      GetWindowTextW(hwnd, text, 256);
      line = name + '\t' + Utf8(kind) + '\t' + Utf8(text) + '\t' + told;
    } else {
      line = '"' + name + '"';
      if (!told.empty()) line += ' ' + told;
    }
  }
  if (object) object->Release();
  return named;
}

// A list's items, which are parts of its object rather than windows: `item "NAME"` each.
bool PrintItems(HWND list) {
  IAccessible* object = ClientObject(list);
  LONG count = 0;
  bool ok = object && SUCCEEDED(object->get_accChildCount(&count));
  for (LONG i = 1; ok && i <= count; ++i) {
    std::string name;
    ok = Name(object, i, name);
    if (ok) std::printf("item \"%s\"\n", name.c_str());
  }
  if (object) object->Release();
  return ok;
}

bool PrintTree(HWND hwnd) {
  std::string line;
  if (!Describe(hwnd, line)) {
    std::fprintf(stderr, "accessible-names: window %p has no readable object\n",
                 static_cast<void*>(hwnd));
    return false;
  }
  std::printf("%s\n", line.c_str());
  wchar_t kind[16] = L"";
  GetClassNameW(hwnd, kind, 16);
  bool ok = g_descriptions || _wcsicmp(kind, L"ListBox") != 0 || PrintItems(hwnd);
  for (HWND child = GetWindow(hwnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (IsWindowVisible(child)) ok = PrintTree(child) && ok;
  }
  return ok;
}

// The innermost visible window at "X,Y" of top's client area; null when the text is no point.
HWND WindowAt(HWND top, const char* text) {
  POINT point;
  char rest = 0;
  if (std::sscanf(text, "%ld,%ld%c", &point.x, &point.y, &rest) != 2) return nullptr;
  HWND here = top;
  for (;;) {
    HWND child = ChildWindowFromPointEx(here, point, CWP_SKIPINVISIBLE);
    if (!child || child == here) return here;
    MapWindowPoints(here, child, &point, 1);
    here = child;
  }
}

bool IsButton(HWND hwnd) {
  wchar_t kind[16] = L"";
  GetClassNameW(hwnd, kind, 16);
  return _wcsicmp(kind, L"Button") == 0;
}

// The window whose controls are watched, and those of them whose value changed, in the order
// the events came.
HWND g_watched = nullptr;
std::vector<HWND> g_changed;

void CALLBACK OnValueChange(HWINEVENTHOOK, DWORD, HWND hwnd, LONG object, LONG child, DWORD,
                            DWORD) {
  if (object == OBJID_CLIENT && child == CHILDID_SELF && IsChild(g_watched, hwnd)) {
    g_changed.push_back(hwnd);
  }
}

// Out-of-context events arrive as messages: take them until a quarter of a second brings none.
void TakeEvents() {
  for (;;) {
    if (MsgWaitForMultipleObjects(0, nullptr, FALSE, 250, QS_ALLINPUT) == WAIT_TIMEOUT) return;
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
  }
}

int Click(HWND top, int count, char** points) {
  // Wine delivers no events to a hook for one process; the callback picks the window's own.
  g_watched = top;
  HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_VALUECHANGE, EVENT_OBJECT_VALUECHANGE, nullptr,
                                       &OnValueChange, 0, 0, WINEVENT_OUTOFCONTEXT);
  if (!hook) {
    std::fprintf(stderr, "accessible-names: no event hook\n");
    return 1;
  }
  int status = 0;
  for (int i = 0; i < count && status == 0; ++i) {
    HWND button = WindowAt(top, points[i]);
    if (!button || !IsButton(button)) {
      std::fprintf(stderr, "accessible-names: no button at %s\n", points[i]);
      status = 1;
      break;
    }
    TakeEvents();
    g_changed.clear();
    std::printf("click %s\n", points[i]);
    SendMessageW(button, BM_CLICK, 0, 0);
    TakeEvents();
    for (HWND changed : g_changed) {
      std::string line;
      if (!Describe(changed, line)) status = 1;
      std::printf("change %s\n", line.c_str());
    }
  }
  UnhookWinEvent(hook);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc >= 2 ? argv[1] : "";
  const bool click = mode == "--click";
  const bool point = mode == "--at";
  g_descriptions = mode == "--descriptions";
  const int at = click || point || g_descriptions ? 2 : 1;  // the title's argument
  if (argc <= at || argv[at][0] == '-' || (point && argc != at + 2) ||
      (argc > at + 1 && !click && !point)) {
    std::fprintf(stderr,
                 "usage: accessible-names.exe [--descriptions] TITLE\n"
                 "       accessible-names.exe --at TITLE X,Y\n"
                 "       accessible-names.exe --click TITLE X,Y...\n");
    return 2;
  }
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  const std::wstring title = Wide(argv[at]);
  HWND top = FindWindowW(nullptr, title.c_str());
  int status = 1;
  if (!top) {
    std::fprintf(stderr, "accessible-names: no window titled \"%s\"\n", argv[at]);
  } else if (click) {
    status = Click(top, argc - 3, argv + 3);
  } else if (point) {
    std::string line;
    HWND control = WindowAt(top, argv[3]);
    if (control && Describe(control, line)) {
      std::printf("%s\n", line.c_str());
      status = 0;
    } else {
      std::fprintf(stderr, "accessible-names: nothing readable at %s\n", argv[3]);
    }
  } else {
    status = PrintTree(top) ? 0 : 1;
  }
  std::fflush(stdout);
  CoUninitialize();
  return status;
}
