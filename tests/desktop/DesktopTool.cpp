// desktop-tool: what the desktop tests need of X beyond xdotool and ImageMagick.
//
//   desktop-tool text OUT.ppm WIDTH HEIGHT FACE STYLE EM FG BG ALIGN VALIGN TEXT
//       Renders TEXT (UTF-8) the way the reference for a screenshot should look: with FLTK and
//       Xft, in the font fontconfig picks for FACE (STYLE r, i, b or bi) at EM pixels, colour FG
//       on BG (both RRGGBB), placed l/c/r and t/c (top or centred) in a WIDTH x HEIGHT box.
//       It shares nothing with the program's own drawing code but the font machinery.
//   desktop-tool close WINDOW
//       Asks the window (an X window id) to close, as a window manager's close box does:
//       a WM_DELETE_WINDOW client message.
#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: desktop-tool text OUT.ppm WIDTH HEIGHT FACE STYLE EM FG BG ALIGN VALIGN "
               "TEXT\n"
               "       desktop-tool close WINDOW\n");
  return 2;
}

Fl_Color Color(const char* hex) {
  const unsigned long rgb = std::strtoul(hex, nullptr, 16);
  return fl_rgb_color(static_cast<uchar>(rgb >> 16), static_cast<uchar>(rgb >> 8),
                      static_cast<uchar>(rgb));
}

int Text(char** argv) {
  const char* out = argv[0];
  const int w = std::atoi(argv[1]);
  const int h = std::atoi(argv[2]);
  const std::string style = argv[4];
  const char prefix = style == "bi" ? 'P' : style == "b" ? 'B' : style == "i" ? 'I' : ' ';
  const std::string face = prefix + std::string(argv[3]);
  const int em = std::atoi(argv[5]);
  const char align = argv[8][0];
  const char valign = argv[9][0];
  const char* text = argv[10];
  if (w <= 0 || h <= 0 || em <= 0) return Usage();

  fl_open_display();
  Fl::set_font(FL_FREE_FONT, face.c_str());
  Fl_Offscreen offscreen = fl_create_offscreen(w, h);
  fl_begin_offscreen(offscreen);
  fl_color(Color(argv[7]));
  fl_rectf(0, 0, w, h);
  fl_font(FL_FREE_FONT, em);
  const int width = static_cast<int>(std::lround(fl_width(text)));
  const int x = align == 'r' ? w - width : align == 'c' ? (w - width) / 2 : 0;
  const int top = valign == 'c' ? (h - fl_height()) / 2 : 0;
  fl_color(Color(argv[6]));
  fl_push_clip(0, 0, w, h);
  fl_draw(text, x, top + fl_height() - fl_descent());
  fl_pop_clip();
  uchar* pixels = fl_read_image(nullptr, 0, 0, w, h);
  fl_end_offscreen();
  fl_delete_offscreen(offscreen);
  if (!pixels) return 1;

  FILE* file = std::fopen(out, "wb");
  if (!file) return 1;
  std::fprintf(file, "P6\n%d %d\n255\n", w, h);
  const std::size_t size = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 3;
  const bool written = std::fwrite(pixels, 1, size, file) == size;
  delete[] pixels;
  return std::fclose(file) == 0 && written ? 0 : 1;
}

int Close(const char* window) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 1;
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = static_cast<Window>(std::strtoul(window, nullptr, 0));
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  const Status sent = XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
  XCloseDisplay(display);
  return sent ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 13 && std::strcmp(argv[1], "text") == 0) return Text(argv + 2);
  if (argc == 3 && std::strcmp(argv[1], "close") == 0) return Close(argv[2]);
  return Usage();
}
