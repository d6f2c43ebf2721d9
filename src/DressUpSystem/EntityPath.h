#pragma once
// The model's slot nodes of one dress type: its first slot and, optionally, a second and third
// (left and right earring, for example).
#include "DressUpSystem/DressType.h"
#include "platform/core/Node.h"

namespace seaside {

struct EntityPath {
    DressType dressType = DressType::Error;
    sea::Ref<sea::Node> transform1;
    sea::Ref<sea::Node> transform2;
    sea::Ref<sea::Node> transform3;

    /// Scene data form: {"dressType": "Coat", "transform1": "Model/Body", ...}.
    template <class V>
    void Reflect(V& v) {
        v("dressType", dressType);
        v("transform1", transform1);
        v("transform2", transform2);
        v("transform3", transform3);
    }
};

}  // namespace seaside
