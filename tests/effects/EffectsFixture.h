#pragma once
// A headless run with the effect types registered and the committed particle templates copied
// into its temporary content, plus a camera and a 1920 x 1080 canvas to put things under.
#include <string>

#include "helpers/HeadlessFixture.h"

namespace effectstest {

/// The committed effect templates, by resource path.
inline const char* const kEffectPaths[] = {"Particle/Star", "Particle/SmallSuccess", "Particle/WaterFlower"};

class EffectsTest : public seatest::HeadlessFixture {
  protected:
    void SetUp() override;
    /// Loads a scene of a camera and a canvas "Canvas" whose children are `canvasChildren`
    /// (JSON nodes, comma separated), followed by the root nodes `roots`.
    bool LoadCanvasScene(const std::string& canvasChildren, const std::string& roots = "");
    /// Live (not destroying) children of a node.
    static int LiveChildren(const sea::Node& node);
};

}  // namespace effectstest
