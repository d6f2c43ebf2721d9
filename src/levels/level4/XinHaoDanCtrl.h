#pragma once
// A standing signal flare: when the burning match touches it (its trigger relay), the fuse burns
// down for 0.8 s, then the flare shoots up to movePos while its shadow shrinks, and once it is up
// it hides and tells the level manager. It is lit once.
#include "levels/props/RelayListener.h"
#include "platform/core/Component.h"
#include "platform/core/Node.h"

namespace sea {
class TypeRegistry;
}

namespace seaside {

class XinHaoDanCtrl : public sea::Component {
  public:
    /// Seconds the fuse burns.
    static constexpr float kFuseSeconds = 0.8f;

    /// The flare body.
    sea::Ref<sea::Node> xinHaoDan;
    /// The flight effect.
    sea::Ref<sea::Node> xinHaoDanEffect;
    /// The flare's goal in the sky.
    sea::Ref<sea::Node> movePos;
    sea::Ref<sea::Node> shadow;
    /// The fuse's burning end and where it stops.
    sea::Ref<sea::Node> huoYaoXin;
    sea::Ref<sea::Node> huoYaoXinMovePos;
    sea::Ref<sea::Node> huoYaoXinEffect;
    /// Seconds of flight.
    float time = 1;
    bool IsFinish = false;

    /// The fuse effect off; listens to the node's trigger relay (added when missing).
    void OnFirstFrame() override;
    void OnDestroyed() override;

    /// Lights the fuse; later calls do nothing.
    void Play();

    /// Registers the type, its fields and its operation.
    static void Register(sea::TypeRegistry& r);

  private:
    void Launch();
    void Landed();
    RelayListener relay_;
    bool lit_ = false;
};

}  // namespace seaside
