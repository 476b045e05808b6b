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

// A button and the window below are laid out in the model's pixels, like the controls, and
// stand on the screen at the scale.
class TDialogButton final : public Fl_Button {
 public:
  // The button starts empty and takes its place from the scaled rectangle; copy_label keeps a copy
  // of the caption, so the caller's string may go.
  TDialogButton(const TPaintRect& outer, const char* caption)
      : Fl_Button(0, 0, 0, 0), outer_(outer) {
    const TPaintRect r = Scale().Px(outer);
    resize(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
    copy_label(caption);
  }

  void draw() override {
    // The default button: a black frame around the raised face.
    const Fl_Color frame = ResolveColor(SystemColor(ColorWindowFrame));
    FrameRect(outer_, frame, frame);
    DrawPushButton({outer_.Left + 1, outer_.Top + 1, outer_.Right - 1, outer_.Bottom - 1}, label(),
                   DialogFont(), value() != 0, Fl::focus() == this, active() != 0);
  }

  // Enter on either key block presses the button at once. FL_SHORTCUT is handled as well because
  // FLTK sends it when the focused widget left the key unused, so Enter works without the focus
  // here.
  int handle(int event) override {
    if ((event == FL_KEYBOARD || event == FL_SHORTCUT) &&
        (Fl::event_key() == FL_Enter || Fl::event_key() == FL_KP_Enter)) {
      do_callback();
      return 1;
    }
    return Fl_Button::handle(event);
  }

 private:
  // In the model's pixels, which the drawing functions take; x(), y(), w() and h() hold screen
  // pixels.
  TPaintRect outer_;
};

class TMessageWindow final : public Fl_Double_Window {
 public:
  TMessageWindow(int w, int h, std::string text)
      : Fl_Double_Window(Scale().Px(w), Scale().Px(h)), w_(w), h_(h), text_(std::move(text)) {
    box(FL_FLAT_BOX);
    color(ResolveColor(SystemColor(ColorButtonFace)));
  }

  static constexpr int kMargin = 12;
  static constexpr int kTextTop = 14;

  void draw() override {
    Fl_Double_Window::draw();
    DrawText(text_, {kMargin, kTextTop, w_ - kMargin, h_}, DrawLeft | DrawNoPrefix | DrawExpandTabs,
             DialogFont(), ResolveColor(SystemColor(ColorButtonText)));
  }

 private:
  int w_;
  int h_;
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
  // Finds the widest line and counts them. "ab\ncd" gives "ab", then "cd" with end at npos, where
  // substr stops at the text's end. Empty text still counts as one line.
  for (std::size_t start = 0;;) {
    const std::size_t end = all.find('\n', start);
    textWidth =
        std::max(textWidth, fltk::MeasureText(DialogFont(), all.substr(start, end - start)).Width);
    ++lines;
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  const int textHeight = lines * fltk::MeasureText(DialogFont(), "X").Height;
  // A text 200 wide gives 224; one 10 wide gives 99, the button with its margins.
  const int w =
      std::max(textWidth + 2 * TMessageWindow::kMargin, kButtonWidth + 2 * TMessageWindow::kMargin);
  const int h = TMessageWindow::kTextTop + textHeight + kGap + kButtonHeight + kBottom;

  // FLTK adds a new widget to the current group; without this the box could become a child of
  // another window.
  Fl_Group::current(nullptr);
  TMessageWindow window(w, h, text.str());
  const int left = (w - kButtonWidth) / 2;
  const int top = h - kBottom - kButtonHeight;
  // Made before window.end(), so it becomes the window's child and is deleted with it.
  auto* ok = new TDialogButton({left, top, left + kButtonWidth, top + kButtonHeight}, "OK");
  ok->callback([](Fl_Widget* button, void*) { button->window()->hide(); });
  window.end();
  window.copy_label(caption.c_str());
  // Equal least and greatest sizes keep the user from resizing the box.
  window.size_range(window.w(), window.h(), window.w(), window.h());
  window.position((Fl::w() - window.w()) / 2, (Fl::h() - window.h()) / 2);
  window.set_modal();
  window.show();
  while (window.shown() && !quit_) Fl::wait(1e20);
  // The answer is the same whether the button, the window's close or quit_ ended the loop.
  return MessageBoxOk;
}

}  // namespace juv
