#pragma once
// What the domestic and overseas promotion controllers share: the scene lists of the banner and
// own-ad rules, the two slots where a more-games screen is created, the banner decision, the
// banner request 0.2 s later, and the reset of the settings store.
//
// A controller lives on a node under a persistent canvas of the start scene: the first of its
// kind in a run stays for the run (its slots with it), a later copy destroys its node, and on a
// build of the other kind (domestic against overseas) it switches its node off so that the ad
// manager never finds it.
#include <functional>
#include <string>
#include <vector>

#include "ads/PromotionController.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace sea {
class Node;
class TypeRegistry;
}  // namespace sea

namespace seaside {

class PromoControllerBase : public PromotionController {
  public:
    static void Register(sea::TypeRegistry& r);

    /// Scenes without a banner (lower-cased on the first frame).
    std::vector<std::string> sceneNameList_NoBanner{"start", "map"};
    /// Scenes whose load end shows the makers' own ad (lower-cased on the first frame).
    std::vector<std::string> sceneNameList_ShowTSAD;
    /// Resource path of the more-games screen's node template.
    std::string moreGameViewTemplate;
    /// Where the screen is created: entry point 1 and 2.
    sea::Ref<sea::Node> moreGameViewSlot, moreGameViewSlot2;

    /// 0.2 s later, the ad manager's banner request.
    void ShowBanner();
    /// False while a more-games screen is open (a slot has a child); otherwise true exactly when the
    /// active scene is not in sceneNameList_NoBanner.
    bool IsCanShowBanner() override;
    /// Erases every key of the settings store.
    void ClearSave();

    const std::vector<std::string>& SceneNamesShowTSAD() const override { return sceneNameList_ShowTSAD; }
    const std::vector<std::string>& SceneNamesNoBanner() const override { return sceneNameList_NoBanner; }

    /// Lower-cases the scene lists.
    void OnFirstFrame() override;

  protected:
    /// True when this copy is the one of the run (false: it has removed itself). Called by the
    /// subclasses' OnCreated with their registered instance.
    bool Claim(sea::Ref<PromoControllerBase>& instance);
    /// Empties the slot and creates the screen template in it; the created node, or nullptr.
    sea::Node* CreateScreen(sea::Node* slot);
    /// Runs `action` on the next frame, unless this controller is gone by then (a routine of the
    /// controller: unlike deferred calls it survives scene loads).
    void RunNextFrame(std::function<void()> action);
    /// The active scene's name in lower case.
    static std::string ActiveSceneLower();

  private:
    // A member, not a free function: the fuzz build's compiler fails on free coroutines.
    sea::Routine AfterOneFrame(std::function<void()> action);
};

}  // namespace seaside
