#pragma once
// The fishing part's manager (one per scene, reached through Instance): fish and background
// swimmers cross the sea from either side on every frame of the part, and it starts and ends
// the fishing and switches to the second part.
#include <string>
#include <vector>

#include "core/LoopExec.h"
#include "core/Singleton.h"
#include "platform/core/Object.h"

namespace sea {
class Node;
class TypeRegistry;
}  // namespace sea

namespace seaside {

class BlackScreenTransition;
class ViewItemDisplay;
class VictoryView;

class Lv2GameManager : public Singleton<Lv2GameManager> {
  public:
    /// Registers the type, its fields and its operations.
    static void Register(sea::TypeRegistry& r);

    /// Seconds between two new fish, at the least.
    static constexpr float kFishInterval = 1.0f;
    /// Seconds between two background swimmers.
    static constexpr float kBGInterval = 8.0f;

    /// Resource paths of the fish templates (each with a FishMove).
    std::vector<std::string> fishTemplates;
    /// Resource paths of the background swimmer templates (each with a FishMove).
    std::vector<std::string> BGTemplates;
    /// World x of the lanes' left and right edges.
    sea::Ref<sea::Node> leftPoint;
    sea::Ref<sea::Node> rightPoint;
    /// World y of the lanes' top and bottom.
    sea::Ref<sea::Node> TopPoint;
    sea::Ref<sea::Node> BottomPoint;
    sea::Ref<sea::Node> fishParent;
    sea::Ref<sea::Node> BGParent;
    /// Most fish swimming at once.
    int fishCountMax = 10;
    /// The fish counter panel, hidden when the fishing ends.
    sea::Ref<ViewItemDisplay> numView;
    sea::Ref<VictoryView> smallVictoryView;
    sea::Ref<BlackScreenTransition> screenTransition;
    bool isPlaying = false;
    LoopExec addFish;
    LoopExec addBG;

    /// Registers as the instance.
    void OnCreated() override;
    /// Spawns a fish (room permitting, at most one a second) and a swimmer every 8 s.
    void OnTick() override;

    /// Starts the fishing: this manager and the rod on its node play.
    void Play();
    /// Ends the fishing: hides the counter, stops the rod, shows the small victory.
    void Finish();
    /// Switches to the second part behind the black screen and closes the small victory.
    void ToPart2();
    /// One fish from a random template and side at a random lane height, swimming across.
    void AddFish();
    /// One background swimmer, the same way without a count limit.
    void BGAnim();

  private:
    // Spawns from `templates` under `parent`; false (logged once per list) on bad configuration.
    void Spawn(const std::vector<std::string>& templates, sea::Node* parent, const char* what, bool& warned);
    bool warnedFish_ = false;
    bool warnedBG_ = false;
};

}  // namespace seaside
