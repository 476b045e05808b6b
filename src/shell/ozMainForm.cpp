/*
 * Builds the top-level form at construction, applies the stored properties to it in Init, and
 * turns its notifications into event outputs. Whether the element created the application window
 * is settled once, in the constructor; that flag then decides if caption, icon, position and width
 * are copied to that window, and it also affects closing. The expected order is construction,
 * properties, Init, then Start, which runs the start-up entry added by the constructor.
 */
#include "shell/ozMainForm.h"

namespace juv {

namespace {

// Window styles removed and extended styles added by each BorderStyle.
struct TFrameStyle {
  std::uint32_t removed;
  std::uint32_t added;
};

// Indexed directly by BorderStyle, so the order of the rows is part of the property's meaning. For
// example, 3 removes the thick frame and both the maximize and minimize boxes, then adds the modal
// frame and window edge.
constexpr TFrameStyle kFrameStyles[] = {
    {StyleCaption | StyleThickFrame, 0},                     // no caption, frame
    {StyleThickFrame, 0},                                    // fixed single
    {0, 0},                                                  // sizeable
    {StyleThickFrame | StyleMaximizeBox | StyleMinimizeBox,  // dialog
     ExStyleDlgModalFrame | ExStyleWindowEdge},
    {StyleThickFrame | StyleMaximizeBox | StyleMinimizeBox, ExStyleToolWindow},  // tool window
    {StyleMaximizeBox | StyleMinimizeBox, ExStyleToolWindow},  // sizeable tool window
    {StyleCaption | StyleThickFrame, ExStyleDlgModalFrame},    // no caption, modal frame
    {StyleCaption, 0},                                         // no caption, sizing frame
};

}  // namespace

TOZMainForm::TOZMainForm(TControl* parentControl) : TOZWin(parentControl) {
  TPlatform& platform = Platform();
  applet_ = platform.Applet();
  // Must be decided before the next line, which fills applet_ in either case.
  ownsApplet_ = applet_ == nullptr;
  if (ownsApplet_) applet_ = platform.CreateApplet(SharedString());

  TFormWindow* form = platform.CreateForm(applet_, "Form");
  form->SetFontName("MS Sans Serif");
  form->SetFontHeight(-11);
  form->SetMargin(0);
  // FormControl() casts what is stored here, so this has to precede every method that uses it.
  SetControl(form);

  form->SetOnKeyDown(MakeDelegate<&TOZMainForm::KeyDown>(this));
  form->SetOnKeyUp(MakeDelegate<&TOZMainForm::KeyUp>(this));
  form->SetOnShow(MakeMethod<&TOZMainForm::Shown>(this));
  form->SetOnResize(MakeMethod<&TOZMainForm::Resized>(this));
  form->SetOnCloseQuery(MakeDelegate<&TOZMainForm::CloseQuery>(this));

  if (StartupList) StartupList->Add(MakeMethod<&TOZMainForm::StartupEntry>(this));
}

TOZMainForm::~TOZMainForm() {
  TFormWindow* form = FormControl();
  // A handler is cleared only while it still points to this element; one installed since by
  // another object stays in place.
  if (form->OnShow().Object == this) form->SetOnShow({});
  if (form->OnResize().Object == this) form->SetOnResize({});
  if (form->OnPaint().Object == this) form->SetOnPaint({});
  if (form->OnCloseQuery().Object == this) form->SetOnCloseQuery({});
}

void TOZMainForm::SetCaption(const SharedString& caption) {
  FormControl()->SetText(caption);
  if (ownsApplet_) applet_->SetText(caption);
}

void TOZMainForm::SetIcon(TIconHandle icon) {
  FormControl()->SetIcon(icon);
  if (ownsApplet_) applet_->SetIcon(icon);
}

void TOZMainForm::SetTaskbarHidden(std::uint8_t hidden) {
  if (ownsApplet_ && hidden == 1) applet_->SetExStyle(ExStyleToolWindow | ExStyleDlgModalFrame);
}

void TOZMainForm::Init() {
  TFormWindow* form = FormControl();
  InstallHandlers();
  form->SetLeft(Left);
  form->SetTop(Top);
  form->SetAlign(Align);
  form->SetColor(Color);
  // Only hiding is applied here; a non-zero Visible leaves the form's visibility as it is.
  if (Visible == 0) form->SetVisible(false);
  form->SetEnabled(Enabled != 0);
  ApplyFont();
  // A value of 8 or more has no row and leaves the frame unchanged.
  if (BorderStyle < std::size(kFrameStyles)) {
    const TFrameStyle& frame = kFrameStyles[BorderStyle];
    form->SetStyle(form->Style() & ~frame.removed);
    form->SetExStyle(form->ExStyle() | frame.added);
  }
  form->SetOnPaint(MakeMethod<&TOZMainForm::Painted>(this));
  // Set after SetLeft and SetTop, so a move notified during those calls does not fire OutMove.
  paintInstalled_ = true;
  if (AlphaBlend < 255) {
    form->SetExStyle(form->ExStyle() | ExStyleLayered);
    form->SetLayeredAlpha(AlphaBlend);
  }
  // After the frame style, so that the size applies to the final frame.
  if (Width > 0) form->SetWidth(Width);
  if (Height > 0) form->SetHeight(Height);
}

void TOZMainForm::MouseDown(const TMouseInfo& info) {
  if (DragByClient == 1) {
    // The pressed button may have captured the mouse, and the system's move loop needs that
    // capture released first.
    Platform().ReleaseCapture();
    FormControl()->Perform(MsgSysCommand, SysCommandDragMove, 0);
  }
  TOZWin::MouseDown(info);
}

std::intptr_t TOZMainForm::HandleMessage(TMessage& message) {
  TFormWindow* form = FormControl();
  switch (message.Msg) {
    case MsgMove:
      if (ownsApplet_) {
        applet_->SetLeft(form->Left());
        applet_->SetTop(form->Top());
      }
      if (paintInstalled_) FireNull(OutMove);
      break;
    case MsgSize:
      if (ownsApplet_) applet_->SetWidth(form->Width());
      break;
    case MsgActivate: {
      const auto state = static_cast<std::int32_t>(message.WParam);
      if (state > 0) {
        FireNull(OutActivate);
      } else if (state == 0) {
        FireNull(OutDeactivate);
      }
      break;
    }
    default:
      break;
  }
  return 0;
}

void TOZMainForm::Start() {
  if (applet_) applet_->SetVisible(Visible != 0);
  if (StartupList) StartupList->Run();
}

void TOZMainForm::KeyDown(std::int32_t& key) {
  FireInteger(OutKeyDown, key);
}

void TOZMainForm::KeyUp(std::int32_t& key) {
  FireInteger(OutKeyUp, key);
}

void TOZMainForm::Shown() {
  if (!shownOnce_) {
    if (ShowHook) ShowHook(0);
    // Set before the window state changes, so a show notification raised by that change cannot
    // enter this block again. The hook above still sees ShownOnce() as false.
    shownOnce_ = true;
    if (WindowState == 1 || WindowState == 2) FormControl()->SetWindowState(WindowState);
  }
  if (Visible != 0) FireNull(OutShow);
}

void TOZMainForm::Resized() {
  FireNull(OutResize);
}

void TOZMainForm::CloseQuery(bool& accept) {
  TData incoming;
  // The default of 0 lets the close go on. A refusal returns at once, so neither ShowHook nor
  // OutClose runs.
  if (PullInteger(incoming, ArgBlockClose, 0) != 0) {
    accept = false;
    return;
  }
  if (ownsApplet_ || CloseMode != 0) {
    accept = true;
  } else {
    // With no owned application window and CloseMode 0, the form is hidden and the close is turned
    // down: ShowHook(1) still runs, OutClose does not.
    FormControl()->SetVisible(false);
    accept = false;
  }
  if (ShowHook) ShowHook(1);
  if (accept) FireNull(OutClose);
}

void TOZMainForm::Painted() {
  FireReal(OutPaint, static_cast<double>(FormControl()->Handle()));
}

void TOZMainForm::StartupEntry() {
  TFormWindow* form = FormControl();
  form->Handle();
  form->Perform(MsgUser, 0x21, 0);
  FireNull(OutCreate);
}

}  // namespace juv
