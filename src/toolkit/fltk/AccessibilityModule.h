// What the accessibility module (juvcalc-accessibility.so: the AT-SPI bridge and the desktop's
// high-contrast setting, with GLib, GIO and ATK behind them) offers the program that loads it.
// The module takes FLTK and the toolkit from that program; only these names are looked up in it,
// so that no GLib type and no C++ name crosses the boundary.
#pragma once

extern "C" {

// The first window is on screen: look for an accessibility bus and connect once found.
// `platform` is the program's juv::TFltkPlatform.
void juv_accessibility_start(void* platform);
// Disconnects and forgets every accessible object; before the controls go.
void juv_accessibility_stop(void);
// `control` is a juv::TControl, `setting` a juv::TSetting.
void juv_accessibility_changed(void* control, int setting);
void juv_accessibility_focus_moved(void* control);
void juv_accessibility_gone(void* control);
// GNOME's high-contrast setting: 1 when on. Needs no display; may run on any one thread.
int juv_accessibility_desktop_high_contrast(void);
}
