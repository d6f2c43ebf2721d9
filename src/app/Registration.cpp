/*
 * Prepares a run in three steps that App::Run calls in order: RegisterAllTypes fills the type
 * registry, InstallModules sets up texts, promotion servers, the ad channel and the plugin before
 * the engine boots, and StartInput creates the input module after the first scene has loaded. Most
 * of this state lives in process-wide instances; the input module instead belongs to the caller's
 * RunModules, which has to release it before the host goes.
 */
#include "app/Registration.h"

#include "DressUpSystem/register.h"
#include "ads/MyADManager.h"
#include "ads/register.h"
#include "app/devscene/register.h"
#include "core/register.h"
#include "core/register_geometry.h"
#include "core/register_progress_sound.h"
#include "effects/register.h"
#include "effects/register_display.h"
#include "effects/register_rub.h"
#include "interaction/register.h"
#include "interaction/register_follow.h"
#include "interaction/register_guides.h"
#include "interaction/register_inventory.h"
#include "interaction/register_track.h"
#include "interaction/register_variants.h"
#include "interaction/puzzle/register_puzzle.h"
#include "interaction/scrolllist/register_scrolllist.h"
#include "levels/level1/register_level1.h"
#include "levels/level2/register_campfire.h"
#include "levels/level2/register_fishing.h"
#include "levels/level3/register_level3.h"
#include "levels/level4/register_level4.h"
#include "levels/props/register_tasks.h"
#include "levels/props/register_tools.h"
#include "localization/StringTable.h"
#include "localization/register.h"
#include "promotion/PromotionServers.h"
#include "promotion/register.h"
#include "privacy/register.h"
#include "shell/register.h"
#include "shell/register_levelshell.h"
#include "shell/register_scenes.h"
#include "story/register.h"
#include "ui/register.h"
#include "ui/register_anims.h"
#include "ui/register_buttons.h"
#include "ui/register_sequences.h"
#include <cstdio>

#include "platform/core/Log.h"
#include "platform/host/EngineHost.h"
#include "platform/input/InputModule.h"
#include "platform/host/register.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/services/DesktopPlugin.h"
#include "platform/services/PluginBridge.h"

namespace seaside {

// The registry is a single shared instance, which the content check also searches for component
// types. A subsystem's types are known to both the game and --check only if its function is called
// here, and App::Run makes this call before either needs them.
void RegisterAllTypes() {
    sea::TypeRegistry& r = sea::TypeRegistry::Instance();
    sea::RegisterEngineTypes(r);
    RegisterCore(r);
    RegisterGeometry(r);
    RegisterProgressAndSound(r);
    seaside::RegisterUi(r);
    RegisterSequences(r);
    RegisterUiAnims(r);
    RegisterButtons(r);
    RegisterEffects(r);
    RegisterShell(r);
    RegisterShellScenes(r);
    RegisterLevelShell(r);
    RegisterAds(r);
    RegisterInteraction(r);
    RegisterDisplayAnims(r);
    RegisterGuides(r);
    RegisterDragVariants(r);
    RegisterFollow(r);
    RegisterRubEffects(r);
    RegisterScrollLists(r);
    RegisterPuzzle(r);
    RegisterDragTrack(r);
    RegisterInventory(r);
    RegisterStory(r);
    RegisterLevel1(r);
    RegisterLevel2Fishing(r);
    RegisterLevel2Campfire(r);
    RegisterLevel3(r);
    RegisterTaskProps(r);
    RegisterToolProps(r);
    RegisterLevel4(r);
    RegisterDressUp(r);
    RegisterLocalization(r);
    RegisterPromotion(r);
    RegisterPrivacy(r);
    devscene::Register(r);
}

// These members are defaulted here and not in the header because destroying what a std::unique_ptr
// owns needs the complete type, and this file includes InputModule's definition.
RunModules::RunModules() = default;
RunModules::~RunModules() = default;
RunModules::RunModules(RunModules&&) noexcept = default;
RunModules& RunModules::operator=(RunModules&&) noexcept = default;

// Chooses one of three server sets: an empty text means offline, "publisher" the publisher's own,
// and other text is used as a base address. It does not check the address itself; ParseAppOptions
// has already refused what is neither "publisher" nor http or https.
void ConfigurePromotion(const std::string& promotionUrl) {
    if (promotionUrl.empty()) {
        PromotionServers::Use(PromotionServers::Offline());
        sea::Log::Info("ADS promotion offline: no server is configured (--promotion-url); nothing is requested");
        return;
    }
    PromotionServers::Use(promotionUrl == "publisher" ? PromotionServers::Publisher()
                                                      : PromotionServers::AtBase(promotionUrl));
    // Reads the addresses back from Current, so the log shows what is in force and not just what
    // was asked for.
    sea::Log::Info("ADS promotion servers: " + PromotionServers::Current().domesticBase + " and " +
                   PromotionServers::Current().internationalBase);
}

// Needs a constructed host for its content, but runs before Boot. Without --channel, the override
// receives an empty text while the plugin is set up for "Google". With "--channel Oppo
// --screenshot a.png" in a window, ForChannel gets "Oppo", true and true; adding --headless turns
// the first flag to false.
void InstallModules(sea::EngineHost& host, const AppOptions& options) {
    // Scenes name their texts by key, so the tables are read before any scene loads.
    StringTable::Instance().LoadAndLog(host.Content());
    ConfigurePromotion(options.promotionUrl);
    // The build's channel: the desktop build is a Google build unless the command line says otherwise.
    MyADManager::SetChannelOverride(options.channel);
    // The desktop has no native plugin: the stand-in answers for it, drawing its ads in a window.
    sea::PluginBridge::Instance().Install(std::make_unique<sea::DesktopPlugin>(
        sea::DesktopPluginConfig::ForChannel(options.channel.empty() ? "Google" : options.channel, !options.headless,
                                             !options.screenshot.empty())));
}

// The module is created even without a replay, and it must exist before LoadReplay can be called
// on it. When the replay has errors, the module stays in modules and the caller is expected to end
// the run.
bool StartInput(sea::EngineHost& host, const AppOptions& options, RunModules& modules) {
    modules.input = std::make_unique<sea::InputModule>(host.GetEngine(), host.GetWindow());
    if (!options.replay.empty() && !modules.input->LoadReplay(options.replay)) {
        std::fprintf(stderr, "seaside: the replay '%s' has errors\n", options.replay.c_str());
        return false;
    }
    return true;
}

}  // namespace seaside
