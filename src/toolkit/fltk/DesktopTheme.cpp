// The desktop's own high-contrast setting: GNOME's, which its accessibility menu turns on, read
// through GSettings. A desktop without that schema has no such setting here; reading it must
// not abort the program, as GSettings does for a schema it cannot find.

#include <gio/gio.h>

#include <cstdlib>
#include <filesystem>

#include "toolkit/fltk/Fltk.h"

namespace juv {

namespace {

// GSettings' usual backend watches the setting over the session bus, and without one it would
// try to start a bus of its own; a desktop session that has the setting runs one.
bool HasSessionBus() {
  if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) {
    return true;
  }
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::error_code error;
  return runtime && *runtime &&
         std::filesystem::exists(std::filesystem::path(runtime) / "bus", error);
}

}  // namespace

bool TFltkPlatform::DesktopHighContrast() {
  if (!HasSessionBus()) return false;
  GSettingsSchemaSource* source = g_settings_schema_source_get_default();
  if (!source) return false;
  GSettingsSchema* schema =
      g_settings_schema_source_lookup(source, "org.gnome.desktop.a11y.interface", TRUE);
  if (!schema) return false;
  bool on = false;
  if (g_settings_schema_has_key(schema, "high-contrast")) {
    GSettings* settings = g_settings_new_full(schema, nullptr, nullptr);
    on = g_settings_get_boolean(settings, "high-contrast") != FALSE;
    g_object_unref(settings);
  }
  g_settings_schema_unref(schema);
  return on;
}

}  // namespace juv
