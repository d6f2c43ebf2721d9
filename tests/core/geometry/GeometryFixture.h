#pragma once
// A plain engine with one live scene built in code, for the geometry and scene-graph tools.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace geotest {

class GeometryFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        sea::Log::SetEcho(false);
        auto s = std::make_unique<sea::Scene>("Geometry", 0);
        root = s->CreateRoot("Root");
        scene = engine.AddScene(std::move(s));
    }
    void TearDown() override { sea::Log::SetEcho(true); }

    /// A child of `parent` at a local position.
    sea::Node* Add(sea::Node* parent, const std::string& name, sea::Vec3 at = {}) {
        sea::Node* n = parent->CreateChild(name);
        n->SetLocalPosition(at);
        return n;
    }

    sea::Engine engine;
    sea::Scene* scene = nullptr;
    sea::Node* root = nullptr;
};

}  // namespace geotest
