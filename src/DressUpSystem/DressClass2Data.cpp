/*
 * Gives range-checked access to the per-type item lists; the returned pointer leads into dataList,
 * so adding records later may invalidate it.
 */
#include "DressUpSystem/DressClass2Data.h"

#include <string>

#include "platform/core/Log.h"

namespace seaside {

const DressClass2* DressClass2Data::GetItem(int index) const {
    if (index < 0 || index >= GetDataCount()) {
        sea::Log::Error("DressClass2Data.GetItem: index " + std::to_string(index) + " is outside the " +
                        std::to_string(GetDataCount()) + " records");
        return nullptr;
    }
    return &dataList[size_t(index)];
}

}  // namespace seaside
