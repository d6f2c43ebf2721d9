#pragma once
// The engine layer's registration list: every component type the engine offers scene data.
namespace sea {
class TypeRegistry;
/// Registers the engine's component types (physics, UI, widgets, effects), bases first.
void RegisterEngineTypes(TypeRegistry& registry);
}  // namespace sea
