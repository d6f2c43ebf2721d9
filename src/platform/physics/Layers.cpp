/*
 * Keeps one table of 32 layer names for the whole process, seeded from a constant list of fixed
 * names, and reads it by scanning for a name or indexing by number. An empty string marks an
 * unnamed slot, which is why a lookup turns down an empty name before scanning. Add only picks a
 * slot; the checks and the write happen in Define.
 */
#include "platform/physics/Layers.h"

#include <array>

#include "platform/core/Log.h"

namespace sea {

namespace {

// The entries after the sixth are empty views, so IsBuiltIn is false for them.
constexpr std::array<std::string_view, Layers::kCount> kBuiltIn = {
    "Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
constexpr int kFirstFreeLayer = 8;  // 3, 6 and 7 stay usable through Define

// Built on the first call, so the table is ready even when another static initialiser asks for a
// name.
std::array<std::string, Layers::kCount>& Names() {
    static std::array<std::string, Layers::kCount> names = [] {
        std::array<std::string, Layers::kCount> n;
        for (int i = 0; i < Layers::kCount; ++i) n[size_t(i)] = std::string(kBuiltIn[size_t(i)]);
        return n;
    }();
    return names;
}

}  // namespace

int Layers::NameToLayer(std::string_view name) {
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < kCount; ++i)
        if (names[size_t(i)] == name) return i;
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= kCount) return {};
    return Names()[size_t(layer)];
}

bool Layers::IsBuiltIn(int layer) {
    return layer >= 0 && layer < kCount && !kBuiltIn[size_t(layer)].empty();
}

bool Layers::Define(int layer, std::string_view name) {
    const std::string what = "Layers::Define(" + std::to_string(layer) + ", \"" + std::string(name) + "\"): ";
    if (layer < 0 || layer >= kCount) {
        Log::Error(what + "layer out of range 0..31");
        return false;
    }
    if (name.empty()) {
        Log::Error(what + "empty name");
        return false;
    }
    auto& names = Names();
    // Comes before the fixed-layer check, so naming layer 5 "UI" again succeeds while another name
    // for it is refused.
    if (names[size_t(layer)] == name) return true;
    if (IsBuiltIn(layer)) {
        Log::Error(what + "layer " + std::to_string(layer) + " is fixed as \"" + names[size_t(layer)] + "\"");
        return false;
    }
    // Names have to stay unique because NameToLayer returns the first match.
    if (int other = NameToLayer(name); other >= 0) {
        Log::Error(what + "name already used by layer " + std::to_string(other));
        return false;
    }
    names[size_t(layer)] = std::string(name);
    return true;
}

int Layers::Add(std::string_view name) {
    // An empty name passes this lookup as unknown and is then refused by Define, which gives -1.
    if (int existing = NameToLayer(name); existing >= 0) return existing;
    auto& names = Names();
    for (int i = kFirstFreeLayer; i < kCount; ++i)
        if (names[size_t(i)].empty()) return Define(i, name) ? i : -1;
    Log::Error("Layers::Add(\"" + std::string(name) + "\"): every layer from 8 to 31 is named already");
    return -1;
}

void Layers::ResetToBuiltIns() {
    auto& names = Names();
    for (int i = 0; i < kCount; ++i) names[size_t(i)] = std::string(kBuiltIn[size_t(i)]);
}

}  // namespace sea
