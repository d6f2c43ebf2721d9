#pragma once
// The surf of the Level 1 beach: two waves, each fading in while it rolls from a start point to
// an end point, fading out, and starting again after a pause; the second starts 3 s after the
// first. Every start plays "hailang".
#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/tween/TweenRef.h"

namespace sea {
class TypeRegistry;
}

namespace seaside {

class Lv1BG : public sea::Component {
  public:
    /// Registers the type with its fields and operations.
    static void Register(sea::TypeRegistry& r);

    sea::Ref<sea::Node> wave1;
    sea::Ref<sea::Node> wave2;
    /// World positions of a wave's start and end.
    sea::Ref<sea::Node> waveStartPos;
    sea::Ref<sea::Node> waveEndPos;
    /// Seconds of a wave's run.
    float time1 = 3;
    /// Seconds of its fade in and out.
    float time2 = 1;
    /// Fade and move of wave 1, and of wave 2.
    sea::TweenRef tweener1, tweener2, tweener3, tweener4;

    /// Both waves transparent; wave 1 now, wave 2 after time1.
    void OnFirstFrame() override;
    /// One run of wave 1.
    void Play();
    /// One run of wave 2.
    void Play2();

  private:
    void Run(sea::Node* wave, sea::TweenRef& fade, sea::TweenRef& move, const char* again);
};

}  // namespace seaside
