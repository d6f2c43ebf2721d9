/*
 * Gathers progress in rate-limited steps and, from the threshold on, hides the effects before it
 * sends the messages.
 */
#include "levels/props/YanHuoCtrl.h"

#include "core/GameTime.h"
#include "platform/reflect/TypeRegistry.h"

namespace seaside {

void YanHuoCtrl::Register(sea::TypeRegistry& r) {
    r.Add<YanHuoCtrl, sea::Component>("YanHuoCtrl")
        .Field("value", &YanHuoCtrl::value)
        .Field("lastTime", &YanHuoCtrl::lastTime)
        .Field("effect", &YanHuoCtrl::effect)
        .Field("effect2", &YanHuoCtrl::effect2)
        .Field("finishMessage", &YanHuoCtrl::finishMessage)
        .Field("finishMessage2", &YanHuoCtrl::finishMessage2)
        .Method("ValueAdd", &YanHuoCtrl::ValueAdd);
}

void YanHuoCtrl::ValueAdd() {
    const float now = GameTime();
    // A refused call leaves lastTime alone, so rapid calls cannot hold progress back: after one
    // accepted at 2.0, a call at 2.05 is dropped and one at 2.11 counts.
    if (now - lastTime <= kInterval) return;
    lastTime = now;
    value += 0.1f;
    if (value < 1.0f) return;
    if (sea::Node* e = effect.Get()) e->SetActive(false);
    if (sea::Node* e = effect2.Get()) e->SetActive(false);
    // A receiver of the first message may destroy this component, so self is tested before the
    // member finishMessage2 is used.
    sea::Ref<YanHuoCtrl> self(this);
    finishMessage.SendMessage();
    if (!self) return;
    finishMessage2.SendMessage();
}

}  // namespace seaside
