/*
 * Fills a list box and reports its selection and key presses through links. Init creates the
 * control and hooks it before it loads Strings, because SetItems and AddItem work directly on that
 * control.
 */
#include "elements/visual/ozListBox.h"

namespace juv {

TOZListBox::~TOZListBox() {
  if (Control() && ListControl()->OnSelChange().Object == this) ListControl()->SetOnSelChange({});
}

void TOZListBox::Init() {
  // Sort is turned into a style flag here, at creation, so changing the field after Init has no
  // effect.
  TListBoxControl* list = Platform().CreateListBox(
      ParentControl(), ListNotify | ListHasStrings | ListNoIntegralHeight | StyleVScroll |
                           StyleTabStop | (Sort != 0 ? ListSort : 0u));
  SetControl(list);
  list->SetOnSelChange(MakeMethod<&TOZListBox::SelectionChanged>(this));
  list->SetOnKeyDown(MakeDelegate<&TOZListBox::KeyDown>(this));
  TOZWin::Init();
  SetItems(Strings);
  list->Perform(MsgListSetHorizontalExtent, 200, 0);
}

void TOZListBox::SetItems(const SharedString& text) {
  TListBoxControl* list = ListControl();
  // An empty text gives no lines and so just empties the list.
  const std::vector<std::string> lines = SplitLines(text);
  list->Clear();
  for (const std::string& line : lines) list->AddItem(line);
}

void TOZListBox::AddItem(const SharedString& text) {
  ListControl()->AddItem(text);
}

void TOZListBox::SelectionChanged() {
  const TListBoxControl* list = ListControl();
  if (SelectMode == 1) {
    const std::int32_t selected = list->ItemIndex();
    // A negative index means no selection: Item is not asked for and an empty string is sent,
    // while index mode passes the negative number on.
    FireString(OutClick, selected >= 0 ? list->Item(selected) : SharedString());
  } else {
    FireInteger(OutClick, list->ItemIndex());
  }
}

void TOZListBox::KeyDown(std::int32_t& key) {
  FireInteger(OutKeyDown, key);
}

}  // namespace juv
