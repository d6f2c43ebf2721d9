#pragma once
// A headless engine host on a fresh temporary content root with a small sound bank, the core,
// geometry and UI types registered. Scenes are written as JSON text; a test steps frames or
// seconds and reads nodes, the log and the sounds fired (with their game times).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/host/EngineHost.h"

namespace uitest {

/// A sound fired, at a game time.
struct Fired {
    std::string name;
    double t;
};

class UiFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    /// The sound groups of the test bank: {group name, clip file of the built bank}.
    virtual std::vector<std::pair<std::string, std::string>> BankGroups() const;

    /// Writes scenes/<name>.json and loads it now; false when it does not load (each error a test
    /// failure unless errorsFail is false).
    bool LoadSceneJson(const std::string& json, const std::string& name = "Test", bool errorsFail = true);
    /// The errors of the last load.
    std::string LastErrors() const;
    /// A scene with a main camera and a 1920 x 1080 canvas "Canvas" holding `canvasChildren`,
    /// plus `rootNodes` (both JSON list bodies of nodes).
    bool LoadCanvas(const std::string& canvasChildren, const std::string& rootNodes = "");
    /// Writes content/<relative> (a template or other data file).
    void WriteContent(const std::string& relative, const std::string& text);
    /// A node by path in the live scenes (a test failure when missing).
    sea::Node* Find(const std::string& path) const;
    template <class T>
    T* Get(const std::string& path) const {
        sea::Node* n = Find(path);
        T* c = n ? n->GetComponent<T>() : nullptr;
        if (!c) ADD_FAILURE() << "no such component on '" << path << "'";
        return c;
    }
    void Step(int frames = 1);
    void StepSeconds(double seconds);
    double Now() const;
    /// The sounds fired since the last ClearSounds.
    std::vector<Fired> Sounds() const;
    void ClearSounds();

    std::filesystem::path content;
    std::filesystem::path data;
    std::unique_ptr<sea::EngineHost> host;
    std::unique_ptr<sea::LogCapture> logs;
};

}  // namespace uitest
