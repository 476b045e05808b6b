// A counter in five elements: the smallest network wired the way the calculator is wired, on the
// headless backend, so the idiom is code the compiler checks.
//
//   KeyAdd (button, fires 1) -> Add (Total + the 1 it was fired) -> Total (memory cell) -> Shown
//   KeyReset (button)        -> Total cleared to its default 0                          -> Shown
//
// Every link but one is an event link: the sender fires, the receiver runs at once, and the
// chain runs to its end before the click returns. Add's first operand is a data link instead,
// pulled from Total only when Add runs. The program clicks the keys and prints what the label
// shows after each click; a test checks that output.
#include <cstdio>

#include "containers/Wiring.h"
#include "elements/formula/ozMath.h"
#include "elements/logic/ozMemory.h"
#include "elements/visual/ozButton.h"
#include "elements/visual/ozLabel.h"
#include "toolkit/headless/Headless.h"

namespace {

using namespace juv;

// A container owns its elements; the pointers below are handles that never outlive it.
class TCounter : public TContainer {
 public:
  explicit TCounter(TControl* on) {
    // 1. Create the elements, in declaration order; controls are made on their parent at once.
    KeyAdd = Create<TOZButton>("KeyAdd", on);
    KeyReset = Create<TOZButton>("KeyReset", on);
    Add = Create<TOZMath>("Add");
    Total = Create<TOZMemory>("Total");
    Shown = Create<TOZLabel>("Shown", on);

    // 2. Settings, then Init for the elements that are controls.
    KeyAdd->Data = IntegerValue(1);
    KeyAdd->Left = 10, KeyAdd->Top = 10, KeyAdd->Width = 40, KeyAdd->Height = 25;
    KeyAdd->Init();
    KeyAdd->SetCaption("+1");
    KeyReset->Left = 60, KeyReset->Top = 10, KeyReset->Width = 60, KeyReset->Height = 25;
    KeyReset->Init();
    KeyReset->SetCaption("Reset");
    Add->OpType = TOZMath::OpAdd;  // Op2 stays 0: the second operand is the value fired in
    Total->SetDefault(IntegerValue(0));
    Shown->Left = 10, Shown->Top = 45, Shown->Width = 110, Shown->Height = 20;
    Shown->Init();
    Shown->SetCaption("0");

    // 3. The links, one statement each: the source point is assigned a link to the target's
    //    method. An event link names an In method, a data link a Val method.
    Link<&TOZMath::InDoOperation>(KeyAdd->OutClick, Add);
    Link<&TOZMemory::ValValue>(Add->ArgOp1, Total);
    Link<&TOZMemory::InValue>(Add->OutResult, Total);
    Link<&TOZMemory::InClear>(KeyReset->OutClick, Total);
    Link<&TOZLabel::InText>(Total->OutData, Shown);
  }

  TOZButton* KeyAdd;
  TOZButton* KeyReset;
  TOZMath* Add;
  TOZMemory* Total;
  TOZLabel* Shown;
};

}  // namespace

int main() {
  // The headless platform stands in for the desktop: clicks are scripted, state is read back.
  THeadlessPlatform platform;
  TAppletWindow* applet = platform.CreateApplet("Counter");
  TFormWindow* form = platform.CreateForm(applet, "Counter");
  TCounter counter(form);

  for (const char* key : {"+1", "+1", "+1", "Reset", "+1"}) {
    platform.Click(platform.Find(key));
    std::printf("%s -> %s\n", key, counter.Shown->Control()->Text().str().c_str());
  }
  return 0;
}
