/*
 * Looks up catalogue lists by position and items by type and id; the results point into dataList,
 * so they must not be kept across AddItem or Clear.
 */
#include "DressUpSystem/DressData.h"

#include "platform/core/Log.h"

namespace seaside {

const DressDataList* DressData::GetItem(int index) const {
    if (index < 0 || index >= GetDataCount()) {
        sea::Log::Error("DressData.GetItem: index " + std::to_string(index) + " is outside the " +
                        std::to_string(GetDataCount()) + " lists");
        return nullptr;
    }
    return &dataList[size_t(index)];
}

const DressDataItem* DressData::GetItemWithId(DressType type, int id) const {
    for (const DressDataList& list : dataList) {
        // Keeps searching later lists of the same type when an earlier one lacks the id.
        if (list.type != type) continue;
        for (const DressDataItem& item : list.dressItems)
            if (item.id == id) return &item;
    }
    sea::Log::Error("dressItem is not exist");
    return nullptr;
}

}  // namespace seaside
