#pragma once
// The meal: shows the family and the plate, and ends in the first frame tick in which every
// family member is eating.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace seaside {

class ViewItemDisplay;

class EatFishCtrl : public sea::Component {
  public:
    sea::Ref<ViewItemDisplay> mainView;
    /// The family members, each on a node with a PeopleEatFish.
    std::vector<sea::Ref<ViewItemDisplay>> peoples;
    /// The plate of grilled fish.
    sea::Ref<ViewItemDisplay> pan;
    bool isPlaying = false;
    bool isFinish = false;

    /// Starts the meal: the views, every person and the plate shown.
    void Play();
    /// While playing, finishes once every person eats.
    void OnTick() override;
    /// Once: the plate hidden, "hecai", and the level's victory 2 s later.
    void Finish();

  private:
    bool EveryoneEats() const;
};

}  // namespace seaside
