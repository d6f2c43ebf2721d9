#pragma once
// Named collision layers 0..31. A few names are fixed; the game names further layers at start-up
// (from its registration list), so that scene data can refer to layers by name.
#include <string>
#include <string_view>

namespace sea {

class Layers {
  public:
    static constexpr int kCount = 32;

    /// The layer of that name, or -1 when no layer has it.
    static int NameToLayer(std::string_view name);
    /// The name of a layer; empty for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    /// Names a free layer. Refused (false, logged) for a fixed layer, an out-of-range layer, an
    /// empty name, or a name already used by another layer. Naming a layer again with its own name is fine.
    static bool Define(int layer, std::string_view name);
    /// Names the first unnamed layer from 8 up and returns it; returns the existing layer when the
    /// name is already defined, and -1 (logged) when all layers are named.
    static int Add(std::string_view name);
    /// Forgets every name the game defined; the fixed names remain.
    static void ResetToBuiltIns();
    /// True for the layers whose names cannot change (Default, TransparentFX, Ignore Raycast, Water, UI).
    static bool IsBuiltIn(int layer);
};

}  // namespace sea
