#pragma once
// Moves a graphic's tint to a target colour over real time (a selectable's state colours, a
// toggle's check mark). A new fade starts from wherever the last one got to.
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace sea {

class Graphic;

class GraphicFade {
public:
    /// Starts fading `graphic` to `tint`; 0 seconds (or less) sets it at once.
    void Start(Graphic* graphic, Color tint, float seconds);
    /// Advances by `dt` real seconds; a no-op when idle or when the graphic is gone.
    void Update(float dt);
    /// True until the target tint has been written.
    bool Running() const { return running_; }
    /// The tint the fade is heading for.
    Color Target() const { return to_; }

private:
    Ref<Graphic> graphic_;
    Color from_, to_;
    float elapsed_ = 0, duration_ = 0;
    bool running_ = false;
};

}  // namespace sea
