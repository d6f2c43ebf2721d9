#pragma once
// The selection highlight behind a chosen thing: moved under it as its first child (drawn behind
// its siblings) with a click and, a moment later, a small burst of sparkles. ItemSelectEffectBG and
// ItemSelectEffectBG2 are the two highlights a scene may have, each made on first use from its own
// node template.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Node.h"
#include "platform/core/Object.h"

namespace seaside {

class ItemSelectEffect : public sea::Component {
  public:
    /// Moves the highlight under `parent` (first child, local origin, scale 1), clicks, and shows
    /// the sparkles 0.1 s later.
    void Show(sea::Node* parent);
    /// The same, then places it at a world position.
    void Show(sea::Node* parent, sea::Vec3 position);
    /// The "SmallSuccess" sparkles at the highlight.
    void ShowParticle();

  protected:
    /// The live highlight of type T in `current`, else the one built from the template at `path`
    /// (nullptr, logged, when the template is missing).
    template <class T>
    static T* InstanceOf(sea::Ref<T>& current, const char* path);
    static sea::Node* Build(const char* path);
};

template <class T>
T* ItemSelectEffect::InstanceOf(sea::Ref<T>& current, const char* path) {
    if (T* live = current.Get()) return live;
    sea::Node* node = Build(path);
    if (!node) return nullptr;
    current = node->GetOrAddComponent<T>();
    return current.Get();
}

/// The scene's first selection highlight (template "ItemSelectEffectBGPrefab").
class ItemSelectEffectBG : public ItemSelectEffect {
  public:
    static ItemSelectEffectBG* Instance();
    /// Becomes the instance.
    void OnCreated() override;

  private:
    static sea::Ref<ItemSelectEffectBG>& Current();
};

/// The scene's second selection highlight (template "ItemSelectEffectBGPrefab2").
class ItemSelectEffectBG2 : public ItemSelectEffect {
  public:
    static ItemSelectEffectBG2* Instance();
    /// Becomes the instance.
    void OnCreated() override;

  private:
    static sea::Ref<ItemSelectEffectBG2>& Current();
};

}  // namespace seaside
