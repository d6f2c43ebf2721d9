/*
 * Writes a template file, creates a node from it under a parent, and checks that the position and
 * scale stored in the template are replaced.
 */
#include <fstream>

#include "core/NodeTools.h"
#include "ui/UiFixture.h"

namespace {

class CreateEntityTest : public uitest::UiFixture {};

TEST_F(CreateEntityTest, TemplatesByPathLandAtTheParentsOrigin) {
    // An output stream creates no directories, so they have to exist first.
    std::filesystem::create_directories(content / "templates" / "Particle");
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is read.
    std::ofstream(content / "templates" / "Particle" / "Star.json")
        << R"({"nodes": [{"name": "Star", "position": [5, 6, 0], "scale": [3, 3, 3]}]})";
    ASSERT_TRUE(LoadSceneJson(R"({"nodes": [{"name": "Holder", "position": [1, 2, 0]}]})"));
    sea::Node* made = seaside::NodeTools::CreateEntity("Particle/Star", Find("Holder"));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Name(), "Star");
    EXPECT_EQ(made->Parent(), Find("Holder"));
    EXPECT_EQ(made->LocalPosition(), sea::Vec3());
    EXPECT_EQ(made->LocalScale(), sea::Vec3(1, 1, 1));
    // A missing template gives null and a log line.
    EXPECT_EQ(seaside::NodeTools::CreateEntity("Particle/Missing", Find("Holder")), nullptr);
    EXPECT_TRUE(logs->Contains("NodeTools.CreateEntity: template \"Particle/Missing\" does not exist"));
}

}  // namespace
