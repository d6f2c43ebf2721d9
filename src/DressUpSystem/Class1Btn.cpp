/*
 * Turns a tap on the node's button into a category announcement, then a sound and a burst. The
 * listener is attached on the first frame and reaches this component through a reference it tests
 * on each tap.
 */
#include "DressUpSystem/Class1Btn.h"

#include "DressUpSystem/DressUpEvent.h"
#include "DressUpSystem/IconSlot.h"
#include "core/MyPlaySound.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Instantiate.h"
#include "platform/widgets/Button.h"

namespace seaside {

void Class1Btn::Register(sea::TypeRegistry& r) {
    r.Add<Class1Btn, sea::Component>("Class1Btn")
        .Field("iconImg", &Class1Btn::iconImg)
        .Field("data", &Class1Btn::data)
        .Method("BtnClick", &Class1Btn::BtnClick);
}

void Class1Btn::OnFirstFrame() {
    sea::Ref<Class1Btn> self(this);
    GetNode().GetOrAddComponent<sea::Button>()->onClick.AddListener([self] {
        if (Class1Btn* me = self.Get()) me->BtnClick();
    });
}

void Class1Btn::BtnClick() {
    DressUpEvent::ChangeType(data.type);
    MyPlaySound::Play("click_btn");
    // Without an instance the tap has still been announced and sounded; only the burst is left
    // out.
    if (sea::Node* burst = sea::InstantiateTemplate(kClickEffect, &GetNode())) {
        burst->SetLocalPosition({0, 0, 0});
        burst->SetActive(true);
    }
}

void Class1Btn::SetIcon(const sea::SpriteRef& newIcon) { IconSlot::SetIcon(iconImg.Get(), newIcon); }

}  // namespace seaside
