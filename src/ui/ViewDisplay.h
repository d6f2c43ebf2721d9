#pragma once
// Shows or hides a whole panel. Its children named with the group prefix ("group_...") are the
// groups, each animated with the preset its name suffix picks; a group's children are its
// items. Groups show one after another with their items staggered, and hide in reverse.
// Show takes pointer input; once a hide ends the panel lets the pointer through. A group
// left without items is skipped, so a panel always reaches its end.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/tween/TweenRef.h"
#include "ui/ViewItem.h"

namespace seaside {

class ViewDisplay : public sea::Component {
  public:
    /// The groups, in show order.
    std::vector<ViewItem> viewItems;
    /// The next group to show (or hide).
    int currentIndex = 0;
    bool HideAtStart = true;
    /// Build the groups from the children when none are configured.
    bool AutoGetItems = true;
    /// Move the panel to the anchored position (0, 0, 0) when created.
    bool UseStartPos = true;
    /// Called, in order, when a whole show or hide ends; set by code.
    std::vector<std::function<void()>> finishDelegate;
    /// Which slide a "move" group gets: 0 plain, 1 with the flip, other values none.
    int defaultAnimIndex = 0;
    /// Delay of the show sound.
    float SoundDelayTime = 0.1f;
    /// Stagger between the items of a group, in seconds.
    float delayTimeCoefficient = 0.25f;
    std::string startName = "group_";
    std::string moveKey = "move";
    std::string moveRight = "moveright";
    std::string fadeKey = "fade";
    std::string fadeFastKey = "fadefast";
    std::string springKey = "spring";
    /// Start the next group when the previous group's last item has finished (true) or as soon
    /// as it has started (false).
    bool playNextGroupWhenFinish = false;

    /// True while the panel's own canvas-group alpha is above 0.9.
    bool isShowing() const;
    /// The stagger between items.
    float delayTime() const { return delayTimeCoefficient; }

    /// Sets up: start position, groups, captured placements, HideAtStart.
    void OnCreated() override;

    /// Plays "chuxian", takes pointer input and shows the groups from the first.
    void Show();
    /// The same as Show.
    void ShowAndPlay();
    /// Stops the particles and hides the groups from the last.
    void Hide();
    /// Items transparent, colliders off, no pointer input, particles stopped; at once.
    void HideImmediately();
    /// Shows the group at currentIndex and moves on; End() after the last.
    void ShowNext(bool instantAnimation);
    /// Hides the group at currentIndex and steps back; HideEnd() before the first.
    void HideNext(bool instantAnimation);
    /// Builds the groups from the children and captures their placements.
    void GetItems();
    /// Builds the groups from the children by name prefix and suffix.
    void UpdateItem();
    /// Captures the placement of every item of every group.
    void Init();
    /// A show ended: colliders on, finishDelegate, particles played.
    void End();
    /// A hide ended: no pointer input, alpha 0, colliders off, finishDelegate.
    void HideEnd();
    /// Switches the 2D colliders of a subtree, not entering nodes that have their own ViewDisplay.
    static void ColliderEnable(sea::Node* parentTran, bool enable);

  private:
    void EnsureSetUp();
    void Restart();
    void CallFinish();
    void SetItemAlphas(float alpha);
    bool Current(unsigned generation) const { return generation == generation_; }

    bool setUp_ = false;
    /// Counts show and hide runs; callbacks of a superseded run do nothing.
    unsigned generation_ = 0;
    std::vector<sea::TweenRef> tweens_;
};

}  // namespace seaside
