// The desktop's own high-contrast setting: GNOME's, which its accessibility menu turns on, read
// through GSettings. A desktop without that schema has no such setting here; reading it must
// not abort the program, as GSettings does for a schema it cannot find.

#include <gio/gio.h>

#include "toolkit/fltk/AccessibilityModule.h"

extern "C" __attribute__((visibility("default"))) int juv_accessibility_desktop_high_contrast() {
  GSettingsSchemaSource* source = g_settings_schema_source_get_default();
  if (!source) return 0;
  GSettingsSchema* schema =
      g_settings_schema_source_lookup(source, "org.gnome.desktop.a11y.interface", TRUE);
  if (!schema) return 0;
  bool on = false;
  if (g_settings_schema_has_key(schema, "high-contrast")) {
    GSettings* settings = g_settings_new_full(schema, nullptr, nullptr);
    on = g_settings_get_boolean(settings, "high-contrast") != FALSE;
    g_object_unref(settings);
  }
  g_settings_schema_unref(schema);
  return on ? 1 : 0;
}
