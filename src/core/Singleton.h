#pragma once
// Find-or-create base for components that are reached through a class-wide Instance:
//   class LimitExec : public Singleton<LimitExec> { ... };
//   LimitExec::Instance()->...
// The instance is not kept across scene loads: after a load destroys it, the next request
// finds or creates a new one in the new scene.
#include <string>
#include <typeinfo>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/reflect/TypeRegistry.h"

namespace seaside {

template <class T>
class Singleton : public sea::Component {
  public:
    /// The registered T if it still exists, else the first T in the loaded scenes, else a new
    /// node "(singleton) <type name>" in the active scene with a T on it. Null only without an engine.
    static T* Instance() {
        if (T* t = _instance.Get(); t && !t->IsDestroying()) return t;
        sea::Engine* engine = sea::Engine::TryGet();
        if (!engine) {
            sea::Log::Error("Singleton " + TypeName() + ": no engine is running");
            return nullptr;
        }
        _instance = engine->FindComponent<T>();
        if (T* t = _instance.Get()) return t;
        sea::Scene* scene = engine->ActiveScene();
        if (!scene) scene = &engine->PersistentScene();
        sea::Node* node = scene->CreateRoot("(singleton) " + TypeName());
        T* created = node->AddComponent<T>();
        _instance = created;
        return created;
    }

    /// Set when any instance of T has been destroyed (kept for parity; nothing reads it).
    static inline bool applicationIsQuitting = false;

  protected:
    /// Sets applicationIsQuitting; a subclass that overrides it should call this one.
    void OnDestroyed() override { applicationIsQuitting = true; }

    /// The registered instance; a subclass may register itself when created.
    static inline sea::Ref<T> _instance;

  private:
    static std::string TypeName() {
        const sea::TypeInfo* t = sea::TypeRegistry::Instance().Find<T>();
        return t ? t->Name() : std::string(typeid(T).name());
    }
};

}  // namespace seaside
