// The message box: a plain modal window with the text and one OK button.

#include <FL/Fl.H>
#include <FL/Fl_Button.H>

#include <algorithm>
#include <string>
#include <utility>

#include "toolkit/fltk/Internal.h"

namespace juv {

using namespace fltk;

TControlFont fltk::DialogFont() {
  TControlFont font;
  font.Name = "MS Sans Serif";
  font.Height = -11;
  return font;
}

namespace {

class TDialogButton final : public Fl_Button {
 public:
  TDialogButton(int x, int y, int w, int h, const char* caption) : Fl_Button(x, y, w, h) {
    copy_label(caption);
  }

  void draw() override {
    // The default button: a black frame around the raised face.
    const TPaintRect outer{x(), y(), x() + w(), y() + h()};
    FrameRect(outer, FL_BLACK, FL_BLACK);
    DrawPushButton({outer.Left + 1, outer.Top + 1, outer.Right - 1, outer.Bottom - 1}, label(),
                   DialogFont(), value() != 0, Fl::focus() == this, active() != 0);
  }

  int handle(int event) override {
    if ((event == FL_KEYBOARD || event == FL_SHORTCUT) &&
        (Fl::event_key() == FL_Enter || Fl::event_key() == FL_KP_Enter)) {
      do_callback();
      return 1;
    }
    return Fl_Button::handle(event);
  }
};

class TMessageWindow final : public Fl_Double_Window {
 public:
  TMessageWindow(int w, int h, std::string text) : Fl_Double_Window(w, h), text_(std::move(text)) {
    box(FL_FLAT_BOX);
    color(ResolveColor(SystemColor(ColorButtonFace)));
  }

  static constexpr int kMargin = 12;
  static constexpr int kTextTop = 14;

  void draw() override {
    Fl_Double_Window::draw();
    DrawText(text_, {kMargin, kTextTop, w() - kMargin, h()},
             DrawLeft | DrawNoPrefix | DrawExpandTabs, DialogFont(), FL_BLACK);
  }

 private:
  std::string text_;
};

}  // namespace

int TFltkPlatform::MessageBox(TControl* owner, const SharedString& text,
                              const SharedString& caption, std::uint32_t style) {
  (void)owner;
  (void)style;
  constexpr int kButtonWidth = 75;
  constexpr int kButtonHeight = 23;
  constexpr int kGap = 14;
  constexpr int kBottom = 11;
  int textWidth = 0;
  int lines = 0;
  const std::string_view all = text.view();
  for (std::size_t start = 0;;) {
    const std::size_t end = all.find('\n', start);
    textWidth =
        std::max(textWidth, fltk::MeasureText(DialogFont(), all.substr(start, end - start)).Width);
    ++lines;
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  const int textHeight = lines * fltk::MeasureText(DialogFont(), "X").Height;
  const int w =
      std::max(textWidth + 2 * TMessageWindow::kMargin, kButtonWidth + 2 * TMessageWindow::kMargin);
  const int h = TMessageWindow::kTextTop + textHeight + kGap + kButtonHeight + kBottom;

  Fl_Group::current(nullptr);
  TMessageWindow window(w, h, text.str());
  auto* ok = new TDialogButton((w - kButtonWidth) / 2, h - kBottom - kButtonHeight, kButtonWidth,
                               kButtonHeight, "OK");
  ok->callback([](Fl_Widget* button, void*) { button->window()->hide(); });
  window.end();
  window.copy_label(caption.c_str());
  window.size_range(w, h, w, h);
  window.position((Fl::w() - w) / 2, (Fl::h() - h) / 2);
  window.set_modal();
  window.show();
  while (window.shown() && !quit_) Fl::wait(1e20);
  return MessageBoxOk;
}

}  // namespace juv
