#pragma once
// The house style of a button press, shared by the four click-feedback components: a short
// squash or pop of the button, a click sound, optionally a particle burst, and a lock against
// double taps. A click is heard from the node's button, or, on a node without one, from a
// pointer-down relay added to it. An accepted click locks further ones for 0.5 s of game time;
// every click (accepted or not) also disables the node's button for disableTime.
#include <limits>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace seaside {

class ButtonClickFeedback : public sea::Component {
  public:
    /// Seconds of game time after an accepted click during which further clicks are ignored.
    static constexpr float kLockSeconds = 0.5f;

    /// Squash the button on click.
    bool useScale = true;
    /// Sound played on an accepted click.
    std::string clickSoundName = "ok";
    /// Particle effect on an accepted click; empty: none.
    std::string particleName;
    /// Seconds the node's button stays disabled after a click.
    float disableTime = 0.5f;
    /// Game time of the last accepted click.
    float lastClickTime = std::numeric_limits<float>::lowest();

    /// Hooks the click handler 0.1 s later (the button may be added by others meanwhile).
    void OnFirstFrame() override;
    /// Adds BtnClick to the button's clicks, or to the presses of a relay when there is no button.
    void Init();
    /// Disables the button for disableTime, then, unless locked: sound, squash and particles.
    void BtnClick();

  protected:
    /// The node that is squashed.
    virtual sea::Node* ScaledNode() { return &GetNode(); }
    /// Scale reached first and scale returned to.
    virtual sea::Vec3 PressedScale() const { return {1.3f, 1.3f, 1.3f}; }
    virtual sea::Vec3 RestScale() const { return {1, 1, 1}; }
    /// Whether "SmallSuccess" asks the particle manager for its small success (else: no particles).
    virtual bool SmallSuccessShows() const { return true; }
    /// Called on an accepted click after the lock time is taken, before the sound.
    virtual void Accepted() {}

  private:
    void ShowParticles();
    bool hooked_ = false;
};

}  // namespace seaside
