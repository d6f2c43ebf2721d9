/*
 * Sends an exit request to an installed handler or, without one, to a default route. The two
 * handlers live in process-wide slots that are looked up on each call, so a change takes effect
 * from the next request.
 */
#include "shell/ExitCalls.h"

#include "ads/AdPlugin.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/reflect/TypeRegistry.h"

namespace seaside {

namespace {
ExitCalls::Handler& PluginHandler() {
    static ExitCalls::Handler h;
    return h;
}
ExitCalls::Handler& DialogHandler() {
    static ExitCalls::Handler h;
    return h;
}
}  // namespace

void ExitCalls::CallPlugin(const std::string& method) {
    if (PluginHandler()) {
        PluginHandler()(method);
        return;
    }
    AdPlugin::Call(method);
}

void ExitCalls::ShowDialog(const std::string& typeName) {
    if (DialogHandler()) {
        DialogHandler()(typeName);
        return;
    }
    if (sea::Engine* e = sea::Engine::TryGet()) {
        for (sea::Component* c : e->FindComponents<sea::Component>(true)) {
            const sea::TypeInfo* t = c->Type();
            // A matching component whose Show cannot be called is passed over and the search goes
            // on. The first success returns, so one request opens one dialog; the warning below
            // covers both a missing engine and a search without success.
            if (t && t->IsA(typeName) && sea::CallMethod(*c, "Show") == sea::CallResult::Ok) return;
        }
    }
    sea::Log::Warning("ExitCalls: no " + typeName + " to show");
}

void ExitCalls::SetPluginHandler(Handler handler) {
    PluginHandler() = std::move(handler);
}

void ExitCalls::SetDialogHandler(Handler handler) {
    DialogHandler() = std::move(handler);
}

}  // namespace seaside
