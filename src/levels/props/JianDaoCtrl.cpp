/*
 * Drives two blade nodes with timed rotations. PlayAnim runs Anim1 at once and queues two more
 * runs and AnimEnd by name; Anim1 opens the blades and chains the closing to a tween's completion.
 */
#include "levels/props/JianDaoCtrl.h"

#include "core/MyPlaySound.h"
#include "platform/core/Engine.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/tween/NodeTweens.h"

namespace seaside {

namespace {
constexpr float kOpenSeconds = 0.3f;
constexpr float kCloseSeconds = 0.2f;

void TurnTo(const sea::Ref<sea::Node>& blade, float degrees, float seconds) {
    if (sea::Node* n = blade.Get()) sea::NodeTweens::DoLocalRotate(*n, {0, 0, degrees}, seconds);
}
}  // namespace

void JianDaoCtrl::Register(sea::TypeRegistry& r) {
    r.Add<JianDaoCtrl, sea::Component>("JianDaoCtrl")
        .Field("item1", &JianDaoCtrl::item1)
        .Field("item2", &JianDaoCtrl::item2)
        .Method("PlayAnim", &JianDaoCtrl::PlayAnim)
        .Method("Anim1", &JianDaoCtrl::Anim1)
        .Method("AnimEnd", &JianDaoCtrl::AnimEnd);
}

void JianDaoCtrl::PlayAnim() {
    sea::Engine& engine = sea::Engine::Get();
    Anim1();
    // A snip takes 0.3 + 0.2 = 0.5 s, so each one starts as the last ends; these delays must
    // follow the two constants.
    engine.Invoke(*this, "Anim1", 0.5f);
    engine.Invoke(*this, "Anim1", 1.0f);
    engine.Invoke(*this, "AnimEnd", 1.5f);
}

void JianDaoCtrl::Anim1() {
    MyPlaySound::Play("shua");
    TurnTo(item1, -30, kOpenSeconds);
    sea::Node* blade2 = item2.Get();
    if (!blade2) return;
    // The callback holds copies of the Refs and not the component, and TurnTo skips a blade that
    // has gone by then.
    sea::Ref<sea::Node> first = item1, second = item2;
    sea::NodeTweens::DoLocalRotate(*blade2, {0, 0, 30}, kOpenSeconds).OnComplete([first, second] {
        TurnTo(first, 14, kCloseSeconds);
        TurnTo(second, -14, kCloseSeconds);
    });
}

void JianDaoCtrl::AnimEnd() {
    TurnTo(item1, 0, kCloseSeconds);
    TurnTo(item2, 0, kCloseSeconds);
}

}  // namespace seaside
