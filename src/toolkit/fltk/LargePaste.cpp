#include "toolkit/fltk/LargePaste.h"

#include <FL/Fl.H>
#include <FL/Fl_Widget.H>
#include <FL/x.H>
#include <X11/Xatom.h>

#include <string>

// FLTK's own: the widget a paste goes to, set by Fl::paste and read when the text arrives.
extern Fl_Widget* fl_selection_requestor;

namespace juv::fltk {
namespace {

struct TTransfer {
  bool Active = false;
  bool TooLarge = false;
  Window Requestor = 0;
  Atom Property = None;
  // The text read so far; after the paste it stays until the next one, as FLTK keeps its own,
  // for Fl::event_text() points into it.
  std::string Text;
};

TTransfer transfer;
Atom incrAtom = None;
Atom clipboardAtom = None;

// The type of the property, without reading it; None when it is missing.
Atom TypeOf(Window window, Atom property) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(fl_display, window, property, 0, 0, False, AnyPropertyType, &type, &format,
                         &count, &after, &data) != Success)
    return None;
  if (data) XFree(data);
  return type;
}

// Reads the piece the owner wrote into the property and deletes it, which asks for the next.
// Returns its size in bytes; 0 is the end of the transfer.
std::size_t TakePiece() {
  std::size_t size = 0;
  long offset = 0;  // in 32-bit units, as X counts it
  for (;;) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // With "delete", the property goes once the read reaches its end.
    if (XGetWindowProperty(fl_display, transfer.Requestor, transfer.Property, offset, 1 << 20, True,
                           AnyPropertyType, &type, &format, &count, &after, &data) != Success)
      return size;
    if (data) {
      // Text comes as bytes; a piece of another format is no text and is skipped.
      if (format == 8 && !transfer.TooLarge)
        transfer.Text.append(reinterpret_cast<const char*>(data), count);
      XFree(data);
    }
    if (format == 8) size += count;
    if (after == 0 || count == 0) return size;
    offset += static_cast<long>(count / 4);
  }
}

// The text to the widget FLTK asked for it for, as FLTK delivers it: line ends "\r\n" as "\n".
void Deliver() {
  std::string& text = transfer.Text;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    text[kept++] = text[i];
  }
  text.resize(kept);
  if (!fl_selection_requestor) return;
  Fl::e_text = text.data();
  Fl::e_length = static_cast<int>(text.size());
  Fl::e_clipboard_type = Fl::clipboard_plain_text;
  const int event = Fl::e_number;
  fl_selection_requestor->handle(Fl::e_number = FL_PASTE);
  Fl::e_number = event;
}

// The owner's answer to a paste: an incremental one is taken over here.
bool Answered(const XSelectionEvent& event) {
  if (event.property != XA_PRIMARY && event.property != clipboardAtom) return false;
  if (Fl::e_clipboard_type != Fl::clipboard_plain_text) return false;
  if (TypeOf(event.requestor, event.property) != incrAtom) return false;
  transfer.Active = true;
  transfer.TooLarge = false;
  transfer.Requestor = event.requestor;
  transfer.Property = event.property;
  transfer.Text.clear();
  // The pieces are announced by property changes, which the window may not be listening for.
  XWindowAttributes attributes;
  if (XGetWindowAttributes(fl_display, event.requestor, &attributes) &&
      !(attributes.your_event_mask & PropertyChangeMask))
    XSelectInput(fl_display, event.requestor, attributes.your_event_mask | PropertyChangeMask);
  // Deleting the INCR property asks for the first piece.
  XDeleteProperty(fl_display, event.requestor, event.property);
  XFlush(fl_display);
  return true;
}

// A new piece is there.
void PieceWritten() {
  const std::size_t size = TakePiece();
  XFlush(fl_display);
  if (transfer.Text.size() > kMostPasted) {
    transfer.TooLarge = true;
    std::string().swap(transfer.Text);
  }
  if (size != 0) return;
  transfer.Active = false;
  if (!transfer.TooLarge) Deliver();
}

int OnXEvent(void* data, void*) {
  const XEvent& event = *static_cast<const XEvent*>(data);
  if (event.type == SelectionNotify && event.xselection.property != None)
    return Answered(event.xselection) ? 1 : 0;
  if (event.type == PropertyNotify && transfer.Active &&
      event.xproperty.window == transfer.Requestor && event.xproperty.atom == transfer.Property) {
    if (event.xproperty.state == PropertyNewValue) PieceWritten();
    return 1;
  }
  return 0;
}

}  // namespace

void ReadLargePastes() {
  incrAtom = XInternAtom(fl_display, "INCR", False);
  clipboardAtom = XInternAtom(fl_display, "CLIPBOARD", False);
  Fl::remove_system_handler(OnXEvent);
  Fl::add_system_handler(OnXEvent, nullptr);
}

}  // namespace juv::fltk
