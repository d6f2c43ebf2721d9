/*
 * Gives range-checked access to the category records; the returned pointer leads into dataList, so
 * adding records later may invalidate it.
 */
#include "DressUpSystem/DressClass1Data.h"

#include <string>

#include "platform/core/Log.h"

namespace seaside {

const DressClass1* DressClass1Data::GetItem(int index) const {
    if (index < 0 || index >= GetDataCount()) {
        sea::Log::Error("DressClass1Data.GetItem: index " + std::to_string(index) + " is outside the " +
                        std::to_string(GetDataCount()) + " records");
        return nullptr;
    }
    return &dataList[size_t(index)];
}

}  // namespace seaside
