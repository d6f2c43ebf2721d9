#pragma once
// A headless engine with a scene manager on a temporary content folder, the core types and a
// few recording receivers registered.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/MyMessage.h"
#include "platform/core/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/ResourceLocator.h"

namespace coretest {

/// Records the messages it receives into a log shared by every receiver.
class Receiver : public sea::Component {
  public:
    static inline std::string log;
    void Play() { log += GetNode().Name() + ".Play;"; }
    void Show(sea::Node* n) { log += GetNode().Name() + ".Show(" + (n ? n->Name() : "none") + ");"; }
    void SetCount(int c) { log += GetNode().Name() + ".SetCount(" + std::to_string(c) + ");"; }
};

/// A second receiver type with its own Play.
class OtherReceiver : public sea::Component {
  public:
    void Play() { Receiver::log += GetNode().Name() + ".Other.Play;"; }
};

/// Holds a message configured in scene data.
class MessageHolder : public sea::Component {
  public:
    seaside::MyMessage msg;
};

/// Schedules a deferred call while its scene is being activated.
class SchedulesWhenCreated : public sea::Component {
  public:
    void OnCreated() override;
};

class CoreFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    /// Writes scenes/<name>.json and adds it to the build list.
    void Scene(const std::string& name, const std::string& json);
    void Frames(int n);
    void Seconds(double s);

    sea::Engine engine;
    std::filesystem::path root;
    std::unique_ptr<sea::ResourceLocator> content;
    std::unique_ptr<sea::SceneManager> manager;
};

}  // namespace coretest
