/*
 * Turns an effect name or index into a node built from a template and removed after
 * EffectLifetime. Both Show overloads end in Create, which indexes particleArray directly, so they
 * settle a valid index first. The overload by name also resets the scale if asked, activates the
 * node and plays it. OnCreated stores the manager in a shared reference that Instance hands to
 * other components.
 */
#include "effects/ParticleManager.h"

#include <algorithm>
#include <cctype>

#include "core/DestoryByTime.h"
#include "platform/core/Log.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/scene/Instantiate.h"

namespace seaside {

namespace {

sea::Ref<ParticleManager>& Current() {
    static sea::Ref<ParticleManager> current;
    return current;
}

std::string Lower(std::string s) {
    // Takes unsigned char because std::tolower is undefined for negative values, which the bytes
    // of non-ASCII names can be.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

}  // namespace

ParticleManager* ParticleManager::Instance() {
    return Current().Get();
}

void ParticleManager::OnCreated() {
    Current() = sea::Ref<ParticleManager>(this);
    if (!canvas) canvas = sea::Ref<sea::Canvas>(sea::Canvas::Of(GetNode()));
}

std::string ParticleManager::EffectName(const std::string& path) {
    // "fx/water/Splash" gives "Splash"; a path without a slash is its own name.
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

int ParticleManager::FindIndex(const std::string& name) const {
    const std::string wanted = Lower(name);
    // A separate exact pass lets a full match win over an earlier partial one: with "fx/StarBig"
    // and "fx/Star", "star" selects index 1.
    for (size_t i = 0; i < particleArray.size(); ++i)
        if (Lower(EffectName(particleArray[i])) == wanted) return int(i);
    // An empty name is contained in every string, so without an exact match it selects the first
    // effect of a filled list.
    for (size_t i = 0; i < particleArray.size(); ++i)
        if (Lower(EffectName(particleArray[i])).find(wanted) != std::string::npos) return int(i);
    return -1;
}

sea::Node* ParticleManager::Create(size_t index, sea::Vec3 position, sea::Node* parentTran) {
    sea::Node* parent = parentTran ? parentTran : (canvas ? &canvas->GetNode() : nullptr);
    sea::Node* effect = sea::InstantiateTemplate(particleArray[index], parent, position);
    if (!effect) {
        sea::Log::Error("ParticleManager: effect template '" + particleArray[index] + "' could not be built");
        return nullptr;
    }
    // Added before its first frame, so the timer counts from the effect's first frame.
    effect->AddComponent<DestoryByTime>()->time = EffectLifetime;
    return effect;
}

sea::Node* ParticleManager::Show(sea::Vec3 position, const std::string& name, sea::Node* parentTran,
                                 bool standardization) {
    const int index = FindIndex(name);
    if (index < 0) {
        sea::Log::Info("don't have particle :" + name);
        return nullptr;
    }
    sea::Node* effect = Create(size_t(index), position, parentTran);
    if (!effect) return nullptr;
    if (standardization) effect->SetLocalScale({1, 1, 1});
    effect->SetActive(true);
    // A template whose root carries no particle system gets one here, so there is something to
    // call Play on.
    effect->GetOrAddComponent<sea::ParticleSystem>()->Play();
    return effect;
}

sea::Node* ParticleManager::Show(sea::Vec3 position, int index, sea::Node* parentTran) {
    if (index < 0 || size_t(index) >= particleArray.size()) {
        sea::Log::Error("OutOfRange");
        return nullptr;
    }
    return Create(size_t(index), position, parentTran);
}

void ParticleManager::SmallSuccess(sea::Node*) {}

void ParticleManager::Test() {
    Show(sea::Vec3{}, 0, nullptr);
}

}  // namespace seaside
