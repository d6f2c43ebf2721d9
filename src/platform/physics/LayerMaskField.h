#pragma once
// Scene data form of a collision-layer mask: the bits as a number, one layer name, or a list of
// layer names. Names are looked up when the scene is read, so layers named at start-up work.
#include <string>

#include "platform/physics/LayerMask.h"
#include "platform/physics/Layers.h"
#include "platform/reflect/FieldTraits.h"

template <>
struct sea::FieldTraits<sea::LayerMask> {
    static bool Read(const json& j, LayerMask& out, RefResolver&, std::string& why) {
        if (j.is_number_integer()) {
            out = LayerMask{uint32_t(j.get<int64_t>())};
            return true;
        }
        if (j.is_string()) {
            LayerMask m{};
            if (!Add(j.get<std::string>(), m, why)) return false;
            out = m;
            return true;
        }
        if (j.is_array()) {
            LayerMask m{};
            for (const json& e : j)
                if (!e.is_string() || !Add(e.get<std::string>(), m, why)) {
                    if (why.empty()) why = "expected layer names";
                    return false;
                }
            out = m;
            return true;
        }
        why = "expected a layer mask (a number, a layer name or a list of names)";
        return false;
    }
    static json Write(const LayerMask& m) { return m.bits; }

  private:
    static bool Add(const std::string& name, LayerMask& m, std::string& why) {
        const int layer = Layers::NameToLayer(name);
        if (layer < 0) {
            why = "unknown layer '" + name + "'";
            return false;
        }
        m = m | LayerMask::Of(layer);
        return true;
    }
};
