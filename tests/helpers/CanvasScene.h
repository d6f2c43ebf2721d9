#pragma once
// The usual shape of a UI test scene: the main camera and one "Canvas" scaled from a 1920 x 1080
// design (one UI unit = 0.01 world units), holding the test's nodes.
#include <string>

namespace seatest {

/// A scene document whose canvas holds `canvasChildren` and whose root then holds `rootNodes`
/// (each comma-separated JSON nodes, may be empty); `raycaster` gives the canvas its own
/// pointer raycaster.
std::string CanvasScene(const std::string& canvasChildren, const std::string& rootNodes = "",
                        bool raycaster = false);

}  // namespace seatest
