#pragma once
// Which scene a load asks for: a name, else a build index (a non-empty name wins).
#include <string>

namespace seaside {

struct SceneReference {
    std::string SceneName;
    int BuildIndex = -1;
};

}  // namespace seaside
