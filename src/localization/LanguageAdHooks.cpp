#include "localization/LanguageAdHooks.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/reflect/TypeRegistry.h"

namespace seaside {

namespace {
constexpr const char* kOwnInterstitial = "TSInterAD";
}  // namespace

bool LanguageAdHooks::IsHonorHaiWai() {
    return false;
}

bool LanguageAdHooks::IsHonorChannel() {
    return false;
}

void LanguageAdHooks::TellPluginLanguage(const std::string&) {}

void LanguageAdHooks::ShowOwnInterstitial() {
    // Reached by type name: the interstitial belongs to the ad subsystem and may be absent.
    if (sea::Engine* e = sea::Engine::TryGet()) {
        for (sea::Component* c : e->FindComponents<sea::Component>()) {
            const sea::TypeInfo* t = c->Type();
            if (t && t->IsA(kOwnInterstitial) && sea::CallMethod(*c, "Show") == sea::CallResult::Ok) return;
        }
    }
    sea::Log::Warning(std::string("MyLanguageSelectPack: no ") + kOwnInterstitial + " to show");
}

}  // namespace seaside
