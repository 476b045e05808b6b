/*
 * Splits the command line and runs the program from start to exit. RunProgram sets up the form
 * first, so the wiring finds a finished control to build on, and starts the form only once the
 * wiring is done.
 */
#include "shell/Program.h"

#include "core/Helpers.h"

namespace juv {

namespace {
bool IsBlank(char ch) {
  // Without the cast, bytes from 0x80 up would be negative where char is signed and would count as
  // blanks.
  return static_cast<unsigned char>(ch) <= ' ';
}
}  // namespace

std::vector<std::string> SplitCommandLine(std::string_view commandLine) {
  std::vector<std::string> arguments;
  std::size_t i = 0;
  const std::size_t n = commandLine.size();
  for (;;) {
    // Blanks and empty quote pairs before an argument.
    for (;;) {
      if (i < n && IsBlank(commandLine[i])) {
        ++i;
      } else if (i + 1 < n && commandLine[i] == '"' && commandLine[i + 1] == '"') {
        i += 2;
      } else {
        break;
      }
    }
    if (i >= n) break;
    const std::size_t start = i;
    bool quoted = false;
    while (i < n && (quoted || !IsBlank(commandLine[i]))) {
      // Quotes may open and close inside an argument: "a b"c is one argument and keeps its quotes,
      // as it does not end in one. An unclosed quote runs to the end of the text.
      if (commandLine[i] == '"') quoted = !quoted;
      ++i;
    }
    std::string_view argument = commandLine.substr(start, i - start);
    // A lone quote is both front and back of its argument; the size test keeps size - 2 from
    // wrapping around.
    if (argument.size() >= 2 && argument.front() == '"' && argument.back() == '"') {
      argument = argument.substr(1, argument.size() - 2);
    }
    arguments.emplace_back(argument);
  }
  return arguments;
}

std::string ParamStr(std::string_view commandLine, std::size_t index) {
  std::vector<std::string> arguments = SplitCommandLine(commandLine);
  return index < arguments.size() ? std::move(arguments[index]) : std::string();
}

TTopLevelElements::~TTopLevelElements() {
  ReleaseAll();
}

void TTopLevelElements::ReleaseAll() {
  elements_.Release();
  // Reset one by one because clear() does not promise an order of destruction.
  for (TKept& kept : kept_) kept.Object.reset();
  kept_.clear();
}

void SetUpMainForm(TOZMainForm& form, TPlatform& platform) {
  form.Left = 287;
  form.Top = 68;
  form.Width = 325;
  form.Height = 309;
  form.Align = 0;
  form.Color = 0x800000;
  form.AlphaBlend = 255;
  form.SetCaption("JUV Calc 0.94 for QVA");
  form.BorderStyle = 3;
  form.WindowState = 0;
  form.SetIcon(platform.LoadIcon("ICON0"));
  form.CloseMode = 0;
  form.SetTaskbarHidden(0);
  form.DragByClient = 0;
  form.Visible = 1;
  form.ShowHook = {[](void*, std::uint8_t) {}, nullptr};
  form.Init();
}

int RunProgram(TPlatform& platform, const TWiring& wiring) {
  StartupListScope startup;
  if (ParamStr(platform.CommandLine().view(), 1) == "/i") {
    platform.MessageBox(nullptr, "This program made by Ozmik.", "Ozmik Info", 0);
    return 0;
  }

  TTopLevelElements elements;
  // Declared after elements, so the form is also destroyed first when an exception unwinds this
  // function.
  auto form = std::make_unique<TOZMainForm>(nullptr);
  SetUpMainForm(*form, platform);
  if (wiring) wiring(*form, elements);
  form->FormControl()->EnableTabNavigation();
  form->Start();
  platform.RunMessageLoop(form->Applet());

  form.reset();
  elements.ReleaseAll();
  return 0;
}

}  // namespace juv
