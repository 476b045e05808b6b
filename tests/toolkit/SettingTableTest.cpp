// The settings as the headless log writes them: the setting's name, then its value (numbers in
// decimal, colours, styles and handles as eight hex digits, flags as 0 or 1, texts as they are);
// an action, or an empty text, by the name alone. Every setting is made once here and its entry
// read back, so a setting whose name or value the log gets wrong, or a new setting nobody
// checked, fails.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "support/HeadlessFixture.h"
#include "toolkit/Control.h"

namespace juv::testing {
namespace {

class SettingTableTest : public HeadlessFormTest {
 protected:
  // The control's log ends with `entries`, the last of them left by `setting`.
  void ExpectLogEnds(TSetting setting, const TControl* control,
                     const std::vector<std::string>& entries) {
    checked.insert(setting);
    const std::vector<std::string>& log = platform.Log(control);
    ASSERT_GE(log.size(), entries.size()) << SettingName(setting);
    EXPECT_EQ(std::vector<std::string>(log.end() - static_cast<std::ptrdiff_t>(entries.size()),
                                       log.end()),
              entries)
        << SettingName(setting);
  }
  void ExpectLast(TSetting setting, const TControl* control, const std::string& entry) {
    ExpectLogEnds(setting, control, {entry});
  }

  std::set<TSetting> checked;
};

TEST_F(SettingTableTest, EverySettingIsLoggedByItsNameAndValue) {
  // No window exists until the actions at the end: creating one would log sizes of its own.
  TLabelControl* label = platform.CreateLabel(form, "", 0);
  label->SetText("12.5");
  ExpectLast(TSetting::Text, label, "Text 12.5");
  label->SetText("");
  ExpectLast(TSetting::Text, label, "Text");
  label->SetLeft(-5);
  ExpectLast(TSetting::Left, label, "Left -5");
  label->SetTop(7);
  ExpectLast(TSetting::Top, label, "Top 7");
  label->SetWidth(120);
  ExpectLast(TSetting::Width, label, "Width 120");
  label->SetHeight(0);
  ExpectLast(TSetting::Height, label, "Height 0");
  label->SetAlign(3);
  ExpectLast(TSetting::Align, label, "Align 3");
  label->SetColor(0x00ABCDEF);
  ExpectLast(TSetting::Color, label, "Color 0x00ABCDEF");
  label->SetColor(SystemColor(ColorButtonFace));
  ExpectLast(TSetting::Color, label, "Color 0xFF00000F");
  label->SetThinBorder(true);
  ExpectLast(TSetting::ThinBorder, label, "ThinBorder 1");
  label->SetTransparent(true);
  ExpectLast(TSetting::Transparent, label, "Transparent 1");
  label->SetEnabled(false);
  ExpectLast(TSetting::Enabled, label, "Enabled 0");
  label->SetFontColor(0x000080);
  ExpectLast(TSetting::FontColor, label, "FontColor 0x00000080");
  label->SetFontStyle(FontBold | FontItalic);
  ExpectLast(TSetting::FontStyle, label, "FontStyle 3");
  label->SetFontName("Symbol");
  ExpectLast(TSetting::FontName, label, "FontName Symbol");
  label->SetFontHeight(-13);
  ExpectLast(TSetting::FontHeight, label, "FontHeight -13");
  label->SetTabStop(true);
  ExpectLast(TSetting::TabStop, label, "TabStop 1");
  label->SetTabOrder(4);
  ExpectLast(TSetting::TabOrder, label, "TabOrder 4");
  label->SetStyle(StyleChild | StyleVisible | LabelNotify);
  ExpectLast(TSetting::Style, label, "Style 0x50000100");
  label->SetExStyle(ExStyleClientEdge | ExStyleLayered);
  ExpectLast(TSetting::ExStyle, label, "ExStyle 0x00080200");
  label->SetMargin(6);
  ExpectLast(TSetting::Margin, label, "Margin 6");
  label->SetCursor(0x7F00);
  ExpectLast(TSetting::Cursor, label, "Cursor 0x00007F00");
  label->SetRoleName("Display");
  ExpectLast(TSetting::RoleName, label, "RoleName Display");
  label->SetAccessibleName("Result");
  ExpectLast(TSetting::AccessibleName, label, "AccessibleName Result");
  label->SetAccessibleDescription("Change sign [F9]");
  ExpectLast(TSetting::AccessibleDescription, label, "AccessibleDescription Change sign [F9]");
  label->Announce("Memory 25");
  ExpectLast(TSetting::Announcement, label, "Announcement Memory 25");
  // A label's alignment is its style's type bits; a panel's is its own.
  label->SetTextAlign(2);
  ExpectLast(TSetting::TextAlign, label, "TextAlign 0x50000101");
  label->SetAutoSize(true);
  ExpectLast(TSetting::AutoSize, label, "AutoSize 1");
  label->Invalidate();
  ExpectLast(TSetting::Invalidate, label, "Invalidate");

  // The parent by kind and creation number: the application window is 1, the form 2.
  TPanelControl* panel = platform.CreatePanel(form, TBevel{});
  TButtonControl* key = platform.CreateButton(panel, "1", 0);
  key->SetParent(form);
  ExpectLast(TSetting::Parent, key, "Parent Form#2");
  key->SetParent(nullptr);
  ExpectLast(TSetting::Parent, key, "Parent none");
  key->SetParent(panel);
  ExpectLast(TSetting::Parent, key, "Parent Panel#" + std::to_string(panel->Serial()));
  panel->SetTextAlign(2);
  ExpectLast(TSetting::TextAlign, panel, "TextAlign 2");
  panel->SetVerticalAlign(1);
  ExpectLast(TSetting::VerticalAlign, panel, "VerticalAlign 1");

  TRadioBoxControl* radio = platform.CreateRadioBox(form, "Deg", 0);
  radio->SetChecked(false);
  ExpectLast(TSetting::Checked, radio, "Checked 0");

  TListBoxControl* list = platform.CreateListBox(form, 0);
  list->AddItem("one");
  list->AddItem("two");
  ExpectLast(TSetting::Items, list, "Items 2");
  list->SetItemIndex(1);
  ExpectLast(TSetting::ItemIndex, list, "ItemIndex 1");
  list->SetItemIndex(9);
  ExpectLast(TSetting::ItemIndex, list, "ItemIndex -1");
  list->Perform(MsgListSetHorizontalExtent, 300, 0);
  ExpectLast(TSetting::HorizontalExtent, list, "HorizontalExtent 300");
  list->SetTopIndex(1);
  ExpectLast(TSetting::TopIndex, list, "TopIndex 1");

  TEditControl* edit = platform.CreateEdit(form, 0);
  edit->SetText("1+2");
  edit->SelectAll();
  ExpectLast(TSetting::Selection, edit, "Selection 0 3");

  // The icon of either kind of window that has one.
  form->SetIcon(0x50001);
  ExpectLast(TSetting::Icon, form, "Icon 0x00050001");
  applet->SetIcon(0x50002);
  ExpectLast(TSetting::Icon, applet, "Icon 0x00050002");
  form->SetWindowState(2);
  ExpectLast(TSetting::WindowState, form, "WindowState 2");
  form->SetLayeredAlpha(200);
  ExpectLast(TSetting::LayeredAlpha, form, "LayeredAlpha 200");
  form->EnableTabNavigation();
  ExpectLast(TSetting::TabNavigation, form, "TabNavigation");
  form->Perform(MsgSysCommand, SysCommandDragMove, 0);
  ExpectLast(TSetting::DragMove, form, "DragMove");

  // The actions, which need the windows.
  label->SetWindowText("Err");
  ExpectLast(TSetting::WindowText, label, "WindowText Err");
  edit->SetFocus();
  ExpectLast(TSetting::Focus, edit, "Focus");
  platform.RunMessageLoop(applet);
  ExpectLast(TSetting::Show, form, "Show");
  form->SetVisible(false);
  checked.insert(TSetting::Visible);
  ExpectLogEnds(TSetting::Hide, form, {"Visible 0", "Hide"});
  applet->Close();
  ExpectLast(TSetting::Close, applet, "Close");

  EXPECT_EQ(checked.size(), kSettingCount) << "a setting without a case here";
}

}  // namespace
}  // namespace juv::testing
