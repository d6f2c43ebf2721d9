/*
 * Files each node with a group name under that group, pruning dead handles first.
 */
#include "ui/ButtonGroupLock.h"

namespace seaside {

void ButtonGroupLock::OnCreated() {
    if (groupName.empty()) return;
    auto& list = BtnDic[groupName];
    std::erase_if(list, [](const sea::Ref<sea::Node>& n) { return !n; });
    list.emplace_back(&GetNode());
}

}  // namespace seaside
