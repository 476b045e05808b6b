// The program's entry routine: answers the "/i" switch, creates the main form, lets the caller's
// wiring build the network on it, starts the network, runs the message loop until the window is
// closed, then releases every element. It runs on whichever platform it is handed.
//
//   THeadlessPlatform platform;            // or the desktop backend's platform
//   int code = RunProgram(platform, [](TOZMainForm& form, TTopLevelElements& elements) {
//     auto* key = elements.Create<TOZButton>("Key", form.Control());
//     ...                                  // set properties, Init, store links
//   });
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/ElementList.h"
#include "core/Object.h"
#include "shell/ozMainForm.h"
#include "toolkit/Platform.h"

namespace juv {

// The arguments of a command line, program name first. Arguments are separated by blanks (any
// character up to and including the space); a part in double quotes may contain blanks; a pair
// of quotes with nothing between them is skipped where an argument would begin; an argument that
// begins and ends with a quote has both removed.
std::vector<std::string> SplitCommandLine(std::string_view commandLine);
// Argument `index` (0 = the program), empty when there are fewer.
std::string ParamStr(std::string_view commandLine, std::size_t index);

// The top-level elements the wiring creates, owned in creation order. The entry routine releases
// them in that order after the main form. Objects that must merely outlive the network (the
// container objects) are kept apart and released last, when the program ends.
class TTopLevelElements {
 public:
  TTopLevelElements() = default;
  TTopLevelElements(const TTopLevelElements&) = delete;
  TTopLevelElements& operator=(const TTopLevelElements&) = delete;
  ~TTopLevelElements();

  // The next element, under the name the wiring knows it by.
  template <class T, class... Args>
  T* Create(const char* name, Args&&... args) {
    return elements_.Create<T>(name, std::forward<Args>(args)...);
  }
  template <class T>
  T* Add(const char* name, std::unique_ptr<T> element) {
    return elements_.Adopt(name, std::move(element));
  }
  // An object that must outlive the elements: the container `standing` stands for.
  template <class T>
  T* Keep(const TObject* standing, std::unique_ptr<T> object) {
    T* raw = object.get();
    kept_.push_back({standing, std::move(object)});
    return raw;
  }

  const TElementList& Elements() const { return elements_; }
  std::size_t Count() const { return elements_.Count(); }
  // Calls visit(standing, object) for every kept object, in the order they were kept.
  template <class Visit>
  void ForEachKept(Visit&& visit) const {
    for (const TKept& kept : kept_) visit(kept.Standing, *kept.Object);
  }
  // Releases the elements in creation order, then the kept objects.
  void ReleaseAll();

 private:
  struct TKept {
    const TObject* Standing;
    std::unique_ptr<TObject> Object;
  };
  TElementList elements_;
  std::vector<TKept> kept_;
};

// Builds the network on the main form: creates the top-level elements (the form's control is
// their parent control), sets their properties, calls Init on the windowed ones and stores all
// links.
using TWiring = std::function<void(TOZMainForm& form, TTopLevelElements& elements)>;

// Sets the main form's properties as the program starts it, in order, and calls its Init.
void SetUpMainForm(TOZMainForm& form, TPlatform& platform);

// The whole life of the program on `platform`; returns the process exit code.
int RunProgram(TPlatform& platform, const TWiring& wiring);

}  // namespace juv
