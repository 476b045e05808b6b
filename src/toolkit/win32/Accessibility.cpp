// What screen readers are told of the windows: the model's accessible names, descriptions and
// readable texts, through oleacc.
//
// The system's own accessible objects of BUTTON, STATIC, EDIT and LISTBOX windows already know
// each control's role and states; what they cannot know is what a key does ("/-/" is "Change
// sign"), so each window is annotated with the model's name and description (dynamic annotation,
// IAccPropServices). Labels and panels also carry their text as their value, a list its selected
// item's name, a history entry its own name; a panel, a window of our own class that the system
// takes for a plain client area, says it is text. What a control announces (the display's every
// result, a repeated one too; M's new value; the angle mode) is a value change event of the
// control, or a state change of a radio button.
//
// Wine's oleacc has the annotation service but carries out none of its calls. There a window
// answers WM_GETOBJECT itself, with an object that wraps the system's and tells what the
// annotations would have told.

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include "toolkit/win32/Internal.h"

// After Internal.h, which includes windows.h the way the backend wants it.
#include <oleacc.h>

namespace juv {

using namespace win32;

namespace {

bool g_comStarted = false;
IAccPropServices* g_annotations = nullptr;

// Without annotations, the windows answer for themselves; that needs COM running.
bool OwnObjects() {
  return g_comStarted && !g_annotations;
}

// The kinds whose accessible text the system's objects do not give as their value: a label's or
// panel's text, a list's selected item by its accessible name.
bool Readable(TControlKind kind) {
  return kind == TControlKind::Label || kind == TControlKind::Panel ||
         kind == TControlKind::ListBox;
}

// A text annotation, or none for an empty text: the system's own answer stands then.
void PutText(HWND hwnd, DWORD child, const MSAAPROPID& prop, std::string_view text) {
  if (text.empty()) {
    g_annotations->ClearHwndProps(hwnd, static_cast<DWORD>(OBJID_CLIENT), child, &prop, 1);
  } else {
    const std::wstring wide = Wide(text);
    g_annotations->SetHwndPropStr(hwnd, static_cast<DWORD>(OBJID_CLIENT), child, prop,
                                  wide.c_str());
  }
}

HRESULT Bstr(std::string_view text, BSTR* out) {
  if (!out) return E_POINTER;
  const std::wstring wide = Wide(text);
  *out = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
  return *out ? S_OK : E_OUTOFMEMORY;
}

HRESULT Number(LONG value, VARIANT* out) {
  if (!out) return E_POINTER;
  VariantInit(out);
  out->vt = VT_I4;
  out->lVal = value;
  return S_OK;
}

bool IsSelf(const VARIANT& child) {
  return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// The list whose item the child id (the position + 1) is, or nullptr for none.
const TListBoxControl* ListOfItem(const TControl* model, const VARIANT& child) {
  if (!model || model->Kind() != TControlKind::ListBox || child.vt != VT_I4) return nullptr;
  const auto& list = static_cast<const TListBoxControl&>(*model);
  return child.lVal >= 1 && child.lVal <= list.ItemCount() ? &list : nullptr;
}

// A window's client object as the annotations would make it: the system's object, with the
// model's name, description and readable text, a panel's role and a list's items in place of its
// own. It finds the model through the window on every call, so that a reader holding it on
// after the window has gone meets only the system's object.
class TWindowObject final : public IAccessible, public IOleWindow {
 public:
  TWindowObject(HWND hwnd, IAccessible* system) : hwnd_(hwnd), system_(system) {}
  ~TWindowObject() { system_->Release(); }
  TWindowObject(const TWindowObject&) = delete;
  TWindowObject& operator=(const TWindowObject&) = delete;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (!object) return E_POINTER;
    if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) || iid == __uuidof(IAccessible)) {
      *object = static_cast<IAccessible*>(this);
    } else if (iid == __uuidof(IOleWindow)) {
      *object = static_cast<IOleWindow*>(this);
    } else {
      *object = nullptr;
      return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

  // IOleWindow: how a reader finds the window of an object.
  HRESULT STDMETHODCALLTYPE GetWindow(HWND* hwnd) override {
    if (!hwnd) return E_POINTER;
    *hwnd = hwnd_;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

  // IDispatch: readers call IAccessible directly, and late binding would reach the system's
  // object and so miss the model's answers.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    if (!count) return E_POINTER;
    *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                   UINT*) override {
    return E_NOTIMPL;
  }

  // The model's answers.
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    const TControl* model = Model();
    if (model && IsSelf(child) && !model->AccessibleName().empty()) {
      return Bstr(model->AccessibleName().view(), name);
    }
    if (const TListBoxControl* list = ListOfItem(model, child)) {
      return Bstr(list->AccessibleItemName(child.lVal - 1).view(), name);
    }
    return system_->get_accName(child, name);
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
    const TControl* model = Model();
    if (model && IsSelf(child) && !model->AccessibleDescription().empty()) {
      return Bstr(model->AccessibleDescription().view(), description);
    }
    return system_->get_accDescription(child, description);
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    const TControl* model = Model();
    if (model && IsSelf(child) && Readable(model->Kind())) {
      return Bstr(model->AccessibleText(), value);
    }
    return system_->get_accValue(child, value);
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    const TControl* model = Model();
    if (model && IsSelf(child) && model->Kind() == TControlKind::Panel) {
      return Number(ROLE_SYSTEM_STATICTEXT, role);
    }
    if (ListOfItem(model, child)) return Number(ROLE_SYSTEM_LISTITEM, role);
    return system_->get_accRole(child, role);
  }
  // A list's items are its children, as the system's own list object on Windows has them.
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
    const TControl* model = Model();
    if (model && model->Kind() == TControlKind::ListBox) {
      if (!count) return E_POINTER;
      *count = static_cast<const TListBoxControl&>(*model).ItemCount();
      return S_OK;
    }
    return system_->get_accChildCount(count);
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
    if (ListOfItem(Model(), child)) {
      if (!object) return E_POINTER;
      // An item is a part of the list's object, not an object of its own.
      *object = nullptr;
      return S_FALSE;
    }
    return system_->get_accChild(child, object);
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    if (const TListBoxControl* list = ListOfItem(Model(), child)) {
      LONG states = STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE;
      if (list->ItemIndex() == child.lVal - 1) {
        states |= STATE_SYSTEM_SELECTED;
        if (list->Focused()) states |= STATE_SYSTEM_FOCUSED;
      }
      return Number(states, state);
    }
    return system_->get_accState(child, state);
  }

  // The rest is the system's.
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    return system_->get_accParent(parent);
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
    return system_->get_accHelp(child, help);
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
    return system_->get_accHelpTopic(file, child, topic);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    return system_->get_accKeyboardShortcut(child, shortcut);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
    return system_->get_accFocus(focus);
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
    return system_->get_accSelection(selection);
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    return system_->get_accDefaultAction(child, action);
  }
  HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override {
    return system_->accSelect(flags, child);
  }
  HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                        VARIANT child) override {
    return system_->accLocation(left, top, width, height, child);
  }
  HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
    return system_->accNavigate(direction, start, end);
  }
  HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override {
    return system_->accHitTest(x, y, child);
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    return system_->accDoDefaultAction(child);
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
    return system_->put_accName(child, name);
  }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
    return system_->put_accValue(child, value);
  }

 private:
  const TControl* Model() const {
    TNative* native = TNative::Of(hwnd_);
    return native ? &native->Model() : nullptr;
  }

  HWND hwnd_;
  IAccessible* system_;
  ULONG references_ = 1;
};

}  // namespace

namespace win32 {

void StartAccessibility(HWND probe) {
  // S_FALSE (COM already running on this thread) is to be balanced as well.
  g_comStarted = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
  if (!g_comStarted) return;
  void* services = nullptr;
  if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                              IID_IAccPropServices, &services))) {
    return;
  }
  g_annotations = static_cast<IAccPropServices*>(services);
  // Only a call tells whether the service does anything: Wine's answers E_NOTIMPL to all.
  const MSAAPROPID name = PROPID_ACC_NAME;
  if (g_annotations->SetHwndPropStr(probe, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, name,
                                    L"-") == E_NOTIMPL) {
    g_annotations->Release();
    g_annotations = nullptr;
    return;
  }
  g_annotations->ClearHwndProps(probe, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, &name, 1);
}

void StopAccessibility() {
  if (g_annotations) g_annotations->Release();
  g_annotations = nullptr;
  if (g_comStarted) CoUninitialize();
  g_comStarted = false;
}

void TNative::AnnotateAll() {
  const TControl& model = Model();
  if (model.AccessibleRole() == TAccessibleRole::Hidden || !g_annotations) return;
  PutText(hwnd_, CHILDID_SELF, PROPID_ACC_NAME, model.AccessibleName().view());
  PutText(hwnd_, CHILDID_SELF, PROPID_ACC_DESCRIPTION, model.AccessibleDescription().view());
  if (Readable(model.Kind()))
    PutText(hwnd_, CHILDID_SELF, PROPID_ACC_VALUE, model.AccessibleText());
  if (model.Kind() == TControlKind::Panel) {
    VARIANT role;
    VariantInit(&role);
    role.vt = VT_I4;
    role.lVal = ROLE_SYSTEM_STATICTEXT;
    g_annotations->SetHwndProp(hwnd_, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                               PROPID_ACC_ROLE, role);
  }
  if (model.Kind() == TControlKind::ListBox) AnnotateItems();
}

void TNative::Annotate(TSetting setting) {
  const TControl& model = Model();
  if (model.AccessibleRole() == TAccessibleRole::Hidden) return;
  if (setting == TSetting::Announcement) {
    // A reader may or may not speak a label's new text; news it must, each time. A control
    // whose value is its text (the display, the M panel) changes its value; another (a radio
    // button) its state, which a reader says with its name.
    NotifyWinEvent(Readable(model.Kind()) ? EVENT_OBJECT_VALUECHANGE : EVENT_OBJECT_STATECHANGE,
                   hwnd_, OBJID_CLIENT, CHILDID_SELF);
    return;
  }
  if (g_annotations) {
    if (setting == TSetting::AccessibleName) {
      PutText(hwnd_, CHILDID_SELF, PROPID_ACC_NAME, model.AccessibleName().view());
    } else if (setting == TSetting::AccessibleDescription) {
      PutText(hwnd_, CHILDID_SELF, PROPID_ACC_DESCRIPTION, model.AccessibleDescription().view());
      // A reader speaks the focused control's new description (the entry field's note).
      NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, hwnd_, OBJID_CLIENT, CHILDID_SELF);
    } else if (Readable(model.Kind())) {
      // A new text, new items or another selected item.
      PutText(hwnd_, CHILDID_SELF, PROPID_ACC_VALUE, model.AccessibleText());
    }
    if (setting == TSetting::Items) AnnotateItems();
  }
}

// The items whose name is not their text are annotated by their child id, the position + 1.
void TNative::AnnotateItems() {
  const auto& list = static_cast<const TListBoxControl&>(Model());
  const std::int32_t count = list.ItemCount();
  for (std::int32_t i = 0; i < std::max(count, annotatedItems_); ++i) {
    const bool named = i < count && list.AccessibleItemName(i).view() != list.Item(i).view();
    PutText(hwnd_, static_cast<DWORD>(i + 1), PROPID_ACC_NAME,
            named ? list.AccessibleItemName(i).view() : std::string_view());
  }
  annotatedItems_ = count;
}

void TNative::ClearAnnotations() {
  if (!g_annotations) return;
  const MSAAPROPID self[] = {PROPID_ACC_NAME, PROPID_ACC_DESCRIPTION, PROPID_ACC_ROLE,
                             PROPID_ACC_VALUE};
  g_annotations->ClearHwndProps(hwnd_, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, self,
                                static_cast<int>(std::size(self)));
  const MSAAPROPID name = PROPID_ACC_NAME;
  for (std::int32_t i = 0; i < annotatedItems_; ++i) {
    g_annotations->ClearHwndProps(hwnd_, static_cast<DWORD>(OBJID_CLIENT),
                                  static_cast<DWORD>(i + 1), &name, 1);
  }
  annotatedItems_ = 0;
}

bool TNative::AccessibleObject(WPARAM wParam, LPARAM lParam, LRESULT& result) {
  // The object id arrives in the low 32 bits; on 64-bit systems the rest is not defined.
  if (!OwnObjects() || static_cast<DWORD>(lParam) != static_cast<DWORD>(OBJID_CLIENT) ||
      Model().AccessibleRole() == TAccessibleRole::Hidden) {
    return false;
  }
  void* system = nullptr;
  if (FAILED(CreateStdAccessibleObject(hwnd_, OBJID_CLIENT, __uuidof(IAccessible), &system))) {
    return false;
  }
  auto* object = new TWindowObject(hwnd_, static_cast<IAccessible*>(system));
  // LresultFromObject takes a reference of its own for the client.
  result = LresultFromObject(__uuidof(IAccessible), wParam, static_cast<IAccessible*>(object));
  object->Release();
  return true;
}

}  // namespace win32
}  // namespace juv
