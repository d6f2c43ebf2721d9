/*
 * Gives each core test its own scene directory and scene manager, and advances the engine by
 * frames or by seconds. A test adds scenes after SetUp, then steps the engine and can read what
 * happened from Receiver::log. That log and the type registry outlive a single test, so SetUp
 * clears the log and registers the types again.
 */
#include "CoreTestFixture.h"

#include <unistd.h>

#include <fstream>

#include "core/DeferredCall.h"
#include "core/register.h"
#include "platform/core/Log.h"
#include "platform/reflect/TypeRegistry.h"

namespace coretest {

void SchedulesWhenCreated::OnCreated() {
    seaside::DeferredCall::Run(0.1f, [] { Receiver::log += "new-scene-call;"; });
}

void CoreFixture::SetUp() {
    sea::Log::SetEcho(false);
    Receiver::log.clear();
    auto& r = sea::TypeRegistry::Instance();
    seaside::RegisterCore(r);
    r.Add<Receiver, sea::Component>("CoreReceiver")
        .Method("Play", &Receiver::Play)
        .Method("Show", &Receiver::Show)
        .Method("SetCount", &Receiver::SetCount);
    r.Add<OtherReceiver, sea::Component>("CoreOtherReceiver").Method("Play", &OtherReceiver::Play);
    r.Add<MessageHolder, sea::Component>("CoreMessageHolder").Field("msg", &MessageHolder::msg);
    r.Add<SchedulesWhenCreated, sea::Component>("CoreSchedulesWhenCreated");
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Suite, test and process id keep parallel runs apart: test Fires of suite Timer in process 42
    // gets seaside-core-Timer-Fires-42.
    root = std::filesystem::temp_directory_path() / ("seaside-core-" + std::string(info->test_suite_name()) +
                                                     "-" + info->name() + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "scenes");
    content = std::make_unique<sea::ResourceLocator>(root);
    manager = std::make_unique<sea::SceneManager>(engine, *content);
}

void CoreFixture::TearDown() {
    manager.reset();
    std::filesystem::remove_all(root);
    sea::Log::SetEcho(true);
}

void CoreFixture::Scene(const std::string& name, const std::string& json) {
    std::ofstream(root / "scenes" / (name + ".json")) << json;
    auto list = manager->BuildList();
    list.push_back(name);
    manager->SetBuildList(list);
}

void CoreFixture::Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step();
}

void CoreFixture::Seconds(double s) {
    // The 1e-9 margin absorbs rounding: ten steps of 0.1 add up to slightly under 1.0 and would
    // otherwise cost an eleventh.
    const double end = engine.Time().Time() + s;
    while (engine.Time().Time() < end - 1e-9) engine.Step();
}

}  // namespace coretest
