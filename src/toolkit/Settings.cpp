/*
 * Gives each setting its enumerator's spelling as text.
 */
#include "toolkit/Settings.h"

namespace juv {

const char* SettingName(TSetting setting) {
  switch (setting) {
#define JUV_SETTING_NAME(name, value) \
  case TSetting::name:                \
    return #name;
    JUV_SETTING_TABLE(JUV_SETTING_NAME)
#undef JUV_SETTING_NAME
  }
  // Reached only for a value cast from outside the table.
  return "?";
}

}  // namespace juv
