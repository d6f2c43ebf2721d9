#pragma once
// The builder's record of one dress type's authored nodes: the icon group ("Class2_...") whose
// children are the items, and the model's slot nodes ("Entity1_" to "Entity3_") whose children
// are, by index, what each item puts on that slot.
#include "DressUpSystem/DressType.h"
#include "platform/core/Node.h"

namespace seaside {

struct DressUpResourcePackage {
    DressType dressType = DressType::Error;
    sea::Ref<sea::Node> iconPackage;
    sea::Ref<sea::Node> template1Package;
    sea::Ref<sea::Node> template2Package;
    sea::Ref<sea::Node> template3Package;

    template <class V>
    void Reflect(V& v) {
        v("dressType", dressType);
        v("iconPackage", iconPackage);
        v("template1Package", template1Package);
        v("template2Package", template2Package);
        v("template3Package", template3Package);
    }
};

}  // namespace seaside
