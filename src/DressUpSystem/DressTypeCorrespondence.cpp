/*
 * Looks up dress types by custom name in two ways. GetDress searches the records directly for an
 * exact name, while TypeContainedIn searches `result` for a name inside a longer one.
 * GetAllRelationship has to run before TypeContainedIn, and again after dataList changes, because
 * nothing else fills `result`.
 */
#include "DressUpSystem/DressTypeCorrespondence.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace seaside {

void DressTypeCorrespondence::OnEnable() {
    // One record is enough to keep all the defaults out; they are not merged in.
    if (!dataList.empty()) return;
    const std::pair<DressType, const char*> defaults[] = {
        {DressType::Coat, "衣服"},     {DressType::Earring, "耳环"}, {DressType::Eyebrow, "眉毛"},
        {DressType::Eyelash, "睫毛"},  {DressType::EyeShadow, "眼影"}, {DressType::Hair, "头发"},
        {DressType::Necklace, "项链"}, {DressType::Pants, "裤子"},   {DressType::Pupil, "美瞳"},
        {DressType::Shoe, "鞋"},
    };
    for (auto& [type, name] : defaults) dataList.push_back({type, {name}});
}

DressType DressTypeCorrespondence::GetDress(const std::string& customName) const {
    for (const DressTypeCorrespondenceItem& item : dataList)
        if (std::find(item.customNameList.begin(), item.customNameList.end(), customName) != item.customNameList.end())
            return item.dressType;
    return DressType::Error;
}

const DressTypeCorrespondence::Relationship& DressTypeCorrespondence::GetAllRelationship() {
    result.clear();
    for (const DressTypeCorrespondenceItem& item : dataList) {
        for (const std::string& name : item.customNameList) {
            // A linear search over a vector keeps the names in order of adding, which decides the
            // winner in TypeContainedIn.
            auto seen = std::find_if(result.begin(), result.end(), [&](const auto& e) { return e.first == name; });
            if (seen != result.end()) {
                sea::Log::Error("定义错误，有重复的customName:" + name + ",dressType1:" + DressTypeName(seen->second) +
                                ",dressType2:" + DressTypeName(item.dressType));
                continue;
            }
            result.emplace_back(name, item.dressType);
        }
    }
    return result;
}

DressType DressTypeCorrespondence::TypeContainedIn(const std::string& nodeName) const {
    // Earlier names win, not longer ones: with "头" listed before "头发", the node "头发1" gets the
    // type of "头". Empty names are skipped because find("") succeeds on every string.
    for (const auto& [name, type] : result)
        if (!name.empty() && nodeName.find(name) != std::string::npos) return type;
    return DressType::Error;
}

}  // namespace seaside
