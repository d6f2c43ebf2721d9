/*
 * Builds each highlight from a template once and then moves that same node from one parent to the
 * next. InstanceOf returns the node kept in Current while it lives, otherwise Build makes a new
 * one, so a highlight that went away with its parent is replaced on the next request. Show places
 * it and schedules ShowParticle by name.
 */
#include "interaction/ItemSelectEffect.h"

#include "core/MyPlaySound.h"
#include "effects/ParticleManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/scene/Instantiate.h"
#include "platform/ui/UiImage.h"

namespace seaside {

namespace {
constexpr float kParticleDelay = 0.1f;
}

sea::Node* ItemSelectEffect::Build(const char* path) {
    sea::Node* node = sea::InstantiateTemplate(path, nullptr);
    if (!node) {
        sea::Log::Error(std::string("ItemSelectEffect: no template ") + path);
        return nullptr;
    }
    node->SetLocalScale({1, 1, 1});
    // The highlight's image must not catch presses meant for the thing it marks.
    if (auto* image = node->GetComponent<sea::UiImage>()) image->SetRaycastTarget(false);
    return node;
}

void ItemSelectEffect::Show(sea::Node* parent) {
    if (!parent) return;
    sea::Node& node = GetNode();
    node.SetParent(parent, false);
    node.SetSiblingIndex(0);
    node.SetLocalPosition({0, 0, 0});
    node.SetLocalScale({1, 1, 1});
    // A pending burst is dropped first, so quick choices give one burst: shown at 0 s and again at
    // 0.05 s, the sparkles come at 0.15 s.
    sea::Engine::Get().CancelInvoke(*this, "ShowParticle");
    sea::Engine::Get().Invoke(*this, "ShowParticle", kParticleDelay);
    MyPlaySound::PlayDef(SoundName::Btn);
}

void ItemSelectEffect::Show(sea::Node* parent, sea::Vec3 position) {
    Show(parent);
    // Set after the plain Show, which puts the node at its parent's origin; the sparkles come
    // later and so use this position.
    if (parent) GetNode().SetPosition(position);
}

void ItemSelectEffect::ShowParticle() {
    if (ParticleManager* particles = ParticleManager::Instance())
        particles->Show(GetNode().Position(), "SmallSuccess", nullptr);
}

sea::Ref<ItemSelectEffectBG>& ItemSelectEffectBG::Current() {
    static sea::Ref<ItemSelectEffectBG> current;
    return current;
}

ItemSelectEffectBG* ItemSelectEffectBG::Instance() {
    return InstanceOf(Current(), "ItemSelectEffectBGPrefab");
}

void ItemSelectEffectBG::OnCreated() {
    Current() = sea::Ref<ItemSelectEffectBG>(this);
}

sea::Ref<ItemSelectEffectBG2>& ItemSelectEffectBG2::Current() {
    static sea::Ref<ItemSelectEffectBG2> current;
    return current;
}

ItemSelectEffectBG2* ItemSelectEffectBG2::Instance() {
    return InstanceOf(Current(), "ItemSelectEffectBGPrefab2");
}

void ItemSelectEffectBG2::OnCreated() {
    Current() = sea::Ref<ItemSelectEffectBG2>(this);
}

}  // namespace seaside
