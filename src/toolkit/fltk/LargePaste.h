// Pastes too large for one X property: the incremental ("INCR") transfer, read here, not by FLTK.
//
// An owner serves a selection larger than the server takes in one request (past about 1 MiB
// with xclip, 256 kB with GTK) in pieces: it answers the request with a property of type INCR,
// then writes each piece once the requestor has deleted the last, and an empty piece ends it.
// FLTK 1.3.8 reads this itself, in one loop inside its event handling, and its reader fails: it
// writes past its buffer and gives up at the first other event, and the program died on a paste
// of a megabyte or more.
//
// A system handler, which sees each X event before FLTK does, takes over a paste FLTK asked for
// (FLTK names the property after the selection, CLIPBOARD or PRIMARY) as soon as the answer is
// INCR. It collects the pieces as their events come, between the program's other events, and
// then hands the whole text to the widget FLTK would have handed it to, as FLTK's FL_PASTE.
// A paste in one piece stays FLTK's, as before; so do drops (dragged text) and images.
//
// A selection past kMostPasted bytes is read to its end, so that its owner finishes, but not
// kept: nothing is pasted, and the field keeps its text.
#pragma once

#include <cstddef>

namespace juv::fltk {

// 64 MiB: sixty times the longest formula the tests paste, and far past any real one.
inline constexpr std::size_t kMostPasted = 64 * 1024 * 1024;

// Installs the handler once the display is open. Installing it again changes nothing.
void ReadLargePastes();

}  // namespace juv::fltk
