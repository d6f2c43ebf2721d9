#pragma once
// The two ways the back key leaves the game besides the ad manager: static calls into the
// native plugin ("ExitGame", "ShowCommon", "ShowExit") and the exit dialogs with recommended
// games. Both are replaceable (tests install handlers); without a handler a plugin call goes to
// the native plugin, and a dialog is the first component of that registered type in the live
// scenes, asked to "Show".
#include <functional>
#include <string>

namespace seaside {

class ExitCalls {
  public:
    using Handler = std::function<void(const std::string& name)>;

    /// Calls the native plugin's static method `method` (no argument, no answer).
    static void CallPlugin(const std::string& method);
    /// Shows the exit dialog whose component type is `typeName`; logged when there is none.
    static void ShowDialog(const std::string& typeName);
    /// Routes plugin calls to `handler`; empty restores the default.
    static void SetPluginHandler(Handler handler);
    /// Routes dialog requests to `handler`; empty restores the default.
    static void SetDialogHandler(Handler handler);
};

}  // namespace seaside
