#pragma once
// The builder's record of one category button node ("Class1_...").
#include "DressUpSystem/DressType.h"
#include "platform/core/Node.h"

namespace seaside {

struct DressUpTypePackage {
    DressType dressType = DressType::Error;
    sea::Ref<sea::Node> spriteTran;

    template <class V>
    void Reflect(V& v) {
        v("dressType", dressType);
        v("spriteTran", spriteTran);
    }
};

}  // namespace seaside
