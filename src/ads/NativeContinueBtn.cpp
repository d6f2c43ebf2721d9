/*
 * Loops the pointer animation by asking the engine to repeat Slide by name while the component is
 * enabled, so the name given in Register, Invoke and CancelInvoke has to stay the same.
 */
#include "ads/NativeContinueBtn.h"

#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/reflect/TypeRegistry.h"
#include "ui/MyUGUI.h"

namespace seaside {

namespace {
constexpr float kSlideDistance = 70;
constexpr float kSlideSeconds = 0.6f;
// Must stay longer than the slide: a pass takes 0.6 s, which leaves about 0.12 s before the next
// one puts the pointer back.
constexpr float kSlideRepeat = 0.72f;
}  // namespace

void NativeContinueBtn::Register(sea::TypeRegistry& r) {
    r.Add<NativeContinueBtn, sea::Component>("NativeContinueBtn")
        .Field("image", &NativeContinueBtn::image)
        .Method("Slide", &NativeContinueBtn::Slide);
}

void NativeContinueBtn::OnFirstFrame() {
    MyUGUI::FadeImmediate(image.Get(), 0);
}

void NativeContinueBtn::OnEnabled() {
    sea::Engine::Get().Invoke(*this, "Slide", 0, kSlideRepeat);
}

void NativeContinueBtn::OnDisabled() {
    sea::Engine::Get().CancelInvoke(*this, "Slide");
}

void NativeContinueBtn::Slide() {
    sea::Node* pointer = image.Get();
    if (!pointer) return;
    pointer->SetLocalPosition({0, 0, 0});
    MyUGUI::FadeImmediate(pointer, 1);
    MyUGUI::AnchorMoveToWithFade(pointer, kSlideDistance, 0, kSlideSeconds);
}

}  // namespace seaside
