/*
 * Splices the caller's node text unparsed between fixed JSON pieces, so a malformed fragment shows
 * up when the document is loaded, not here.
 */
#include "helpers/CanvasScene.h"

namespace seatest {

std::string CanvasScene(const std::string& canvasChildren, const std::string& rootNodes, bool raycaster) {
    // The comma before `rootNodes` is added just when there are root nodes, since a trailing one
    // would break the array.
    return R"({"nodes": [
      {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]},
      {"name": "Canvas", "rect": {"size": [1920, 1080]},
       "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize",
                       "referenceResolution": [1920, 1080]})" +
           std::string(raycaster ? R"(, {"type": "GraphicRaycaster"})" : "") + R"(],
       "children": [)" +
           canvasChildren + "]}" + (rootNodes.empty() ? "" : ",\n" + rootNodes) + "]}";
}

}  // namespace seatest
