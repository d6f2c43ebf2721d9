#pragma once
// One category button: its dress type and icon.
#include "DressUpSystem/DressType.h"
#include "DressUpSystem/NodeTemplate.h"

namespace seaside {

struct DressClass1 {
    DressType type = DressType::Error;
    NodeTemplate iconTemplate;

    /// Scene data form: {"type": "Coat", "iconTemplate": "..."}.
    template <class V>
    void Reflect(V& v) {
        v("type", type);
        v("iconTemplate", iconTemplate);
    }
};

}  // namespace seaside
