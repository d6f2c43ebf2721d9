#pragma once
// An engine with a live scene and a physics system, and a component that writes every trigger
// hook it hears into a shared trace: "Bin+Piece;" for an enter, "Bin-Piece;" for an exit.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/register.h"
#include "platform/reflect/TypeRegistry.h"

namespace physicstest {

class TriggerTrace : public sea::Component {
  public:
    explicit TriggerTrace(std::string* trace) : trace_(trace) {}
    void OnTriggerEnter(sea::Collider2D& other) override {
        *trace_ += GetNode().Name() + "+" + other.GetNode().Name() + ";";
    }
    void OnTriggerExit(sea::Collider2D& other) override {
        *trace_ += GetNode().Name() + "-" + other.GetNode().Name() + ";";
    }

  private:
    std::string* trace_;
};

class PhysicsFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        sea::Layers::ResetToBuiltIns();
        sea::RegisterPhysicsTypes(sea::TypeRegistry::Instance());
    }
    void TearDown() override { sea::Layers::ResetToBuiltIns(); }

    /// A node under the canvas (100 UI units per world unit) at a UI position, with a box collider
    /// of `size` UI units and a trace listener.
    sea::BoxCollider2D* Box(const std::string& name, sea::Vec2 at, bool trigger,
                            sea::Vec2 size = {100, 100}) {
        sea::Node* n = canvas->CreateChild(name);
        n->SetLocalPosition({at.x, at.y, 0});
        n->AddComponent<TriggerTrace>(&trace);
        auto* box = n->AddComponent<sea::BoxCollider2D>();
        box->SetSize(size);
        box->SetTrigger(trigger);
        return box;
    }
    /// Runs one frame and returns the hooks it called.
    std::string Frame() {
        trace.clear();
        engine.Step();
        return trace;
    }

    sea::Engine engine;
    sea::Physics2D physics{engine};
    sea::Scene* scene = engine.AddScene(std::make_unique<sea::Scene>("Test", 0));
    sea::Node* canvas = [this] {
        sea::Node* c = scene->CreateRoot("Canvas");
        c->SetLocalScale({0.01f, 0.01f, 1});
        return c;
    }();
    std::string trace;
};

}  // namespace physicstest
