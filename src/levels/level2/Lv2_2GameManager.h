#pragma once
// The campfire part of the second level: stones, first wood, second wood, then the fish stage;
// it also closes the level with the victory view. Reached through Instance().
#include "core/Singleton.h"
#include "platform/core/Object.h"

namespace sea {
class Node;
}

namespace seaside {

class VictoryView;

class Lv2_2GameManager : public Singleton<Lv2_2GameManager> {
  public:
    /// The three building steps; each has a pulsing highlight of its items and a panel.
    sea::Ref<sea::Node> shitou;
    sea::Ref<sea::Node> mutou1;
    sea::Ref<sea::Node> mutou2;
    /// Dotted outlines of where the stones and the wood go (only the stone one fades by code).
    sea::Ref<sea::Node> shitouXu;
    sea::Ref<sea::Node> mutou1Xu;
    sea::Ref<sea::Node> mutou2Xu;
    /// The fish stage, told "Play" once the fire is built.
    sea::Ref<sea::Node> yu;
    sea::Ref<VictoryView> victoryView;

    /// Registers itself as the instance.
    void OnCreated() override;
    /// Starts the stones step.
    void Play();
    /// Stones done: starts the first wood step and fades the stone outline.
    void ShiTouFinish();
    /// First wood done: starts the second wood step.
    void MuTouFinish();
    /// Fire built: tells the fish stage to play.
    void MuTou2Finish();
    /// The meal is over: the victory view 2 s later.
    void Finish();
    /// Shows the victory view.
    void FinishEffect();

  private:
    void StartStep(sea::Node* step, const char* what);
};

}  // namespace seaside
