#include "core/DontDestoryGO.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace seaside {

void DontDestoryGO::OnCreated() {
    sea::Node& node = GetNode();
    const std::string key = keyName.empty() ? node.Name() : keyName;
    // A holder destroyed since (by code, or with its engine) does not block the key for ever.
    std::erase_if(keyNameList, [](const KeyHolder& h) { return !h.node.Alive(); });
    const bool taken = std::any_of(keyNameList.begin(), keyNameList.end(),
                                   [&key](const KeyHolder& h) { return h.key == key; });
    if (taken) {
        sea::Log::Info("重复的DontDestoryGO" + key);
        sea::Engine::Get().Destroy(node);
        return;
    }
    keyNameList.push_back({key, sea::Ref<sea::Node>(node)});
    sea::Engine::Get().KeepAcrossLoads(node);
}

}  // namespace seaside
