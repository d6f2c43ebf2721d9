#pragma once
// The rod: a tap on the screen throws the hook there in 1 s, it reels back in a straight line
// catching every fish it touches on the way back, and the haul jumps into the barrel while the
// counter goes up. More than 15 fish end the fishing.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/fx/LineRenderer.h"
#include "platform/ui/Text.h"

namespace sea {
class Node;
class TypeRegistry;
}  // namespace sea

namespace seaside {

class FishingCtrl : public sea::Component {
  public:
    /// Registers the type, its fields and its operations.
    static void Register(sea::TypeRegistry& r);

    /// Fish in the barrel above which the fishing ends.
    static constexpr int kFishToFinish = 15;

    /// The hook; its parent is the point it is reeled back to (local position 0).
    sea::Ref<sea::Node> yuGou;
    /// The rod tip the flying hook points back at.
    sea::Ref<sea::Node> yuGouRoot;
    /// Under the hook: holds the caught fish.
    sea::Ref<sea::Node> yuGouContent;
    bool isPlaying = false;
    /// The hook flies out.
    bool isMoving = false;
    /// The hook reels in.
    bool isBacking = false;
    sea::Ref<sea::Node> barrel;
    /// Resource path of the splash made in the barrel for each fish.
    std::string barrelEffect;
    /// The fishing line, drawn in the hook parent's space (its points are local).
    sea::Ref<sea::LineRenderer> line;
    float lineWidth = 0.02f;
    int fishCount = 0;
    sea::Ref<sea::Text> fishCountText;
    /// Reel-in speed in world units per second.
    float yuGouSpeed = 100;
    /// Scene-configured; not used.
    bool isTest = true;
    sea::Ref<sea::Node> testTran;

    /// Shows fishCount.
    void OnFirstFrame() override;
    /// Throws on a tap while idle, turns the flying hook, hooks fish while reeling in.
    void OnTick() override;
    /// Draws the line from the reel point to the hook, after this frame's tweens moved it.
    void OnLateTick() override;

    /// Reels the hook back linearly at yuGouSpeed, then ToBarrel.
    void YuGouBack();
    /// Sends the haul to the barrel, counts it, shows the count and runs FinishCheck.
    void ToBarrel();
    /// Ends the fishing on the manager once more than 15 fish are in the barrel.
    void FinishCheck();
    /// A splash in the barrel.
    void Effect();

  private:
    bool PressIsForTheUi() const;
    void Throw();
    void Hook();
    void SendToBarrel(sea::Node& fish);
    void ShowCount();
};

}  // namespace seaside
