#pragma once
// An emitter that falls from pos1 to pos2 while swinging left and right: an S-shaped trail.
#include "platform/core/Math.h"
#include "platform/core/Node.h"
#include "platform/core/Routine.h"

namespace seaside {

class STypeParticle : public sea::Component {
  public:
    /// Carries the particle systems; it is what moves.
    sea::Ref<sea::Node> slot;
    /// Start and end of the trail.
    sea::Ref<sea::Node> pos1;
    sea::Ref<sea::Node> pos2;
    /// Horizontal swing, pos2.x - pos1.x in world units (set by Reset).
    float offsetX = 0;
    /// Seconds of the descent.
    float time = 2;
    /// World start position (set by Reset).
    sea::Vec3 posOld{};
    /// Left-right swings during the descent.
    int waveCount = 1;

    /// Stops the particle systems below the slot so that nothing shows before Play.
    void OnCreated() override;
    /// Stops them again if they restarted on their own activation before any Play.
    void OnFirstFrame() override;

    /// Runs the whole trail: the descent over `time`, the swings filling it, emission stopped
    /// after twice `time`. A new Play replaces a running one.
    void Play();
    /// Puts the slot at pos1, reads posOld and offsetX and starts emitting on the next frame.
    void Reset();
    /// Moves the slot vertically to pos2 (ToBottom) or pos1 (ToTop) after a delay, linearly.
    void ToBottom(float seconds, float delay);
    void ToTop(float seconds, float delay);
    /// One swing after a delay: out to posOld.x +/- offsetX over half of `seconds`, back over the other half.
    void ToRight(float seconds, float delay);
    void ToLeft(float seconds, float delay);
    /// Activates and plays (true) or stops (false) every particle system below the slot.
    void ParticlePlay(bool value);

  private:
    void Swing(float toX, float seconds, float delay);
    void MoveY(float y, float seconds, float delay);
    sea::Routine StartNextFrame();
    sea::Routine StopAfter(float seconds);

    bool played_ = false;
};

}  // namespace seaside
