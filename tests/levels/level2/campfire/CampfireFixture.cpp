/*
 * Backs the campfire tests with name-based access to the scene: components are looked up and
 * operations called through the type registry, and results are read back as alphas, recorded calls
 * and log lines.
 */
#include "CampfireFixture.h"

#include "app/Registration.h"
#include "platform/core/Node.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/ui/CanvasGroup.h"

namespace campfiretest {

void CampfireFixture::SetUp() {
    SequenceFixture::SetUp();
    // A fatal assertion in the base set-up returns only from that function, so it has to be
    // checked for here before going on.
    if (HasFatalFailure()) return;
    seaside::RegisterAllTypes();
    sea::TypeRegistry::Instance()
        .Add<CallRecorder, sea::Component>("CallRecorder")
        .Method("Play", &CallRecorder::Play)
        .Method("Show", &CallRecorder::Show)
        .Method("Hide", &CallRecorder::Hide);
    // The list is static and outlives each fixture, so calls from an earlier test would be counted
    // too.
    CallRecorder::calls.clear();
}

std::vector<std::pair<std::string, std::string>> CampfireFixture::BankGroups() const {
    auto groups = SequenceFixture::BankGroups();
    groups.push_back({"成功通关", "chuxian.wav"});
    groups.push_back({"daojuchuxian", "chuxian.wav"});
    groups.push_back({"按钮弹出", "chuxian.wav"});
    return groups;
}

float CampfireFixture::Alpha(const std::string& path) const {
    sea::Node* n = Find(path);
    const sea::CanvasGroup* g = n ? n->GetComponent<sea::CanvasGroup>() : nullptr;
    // A missing node also reads as 1.
    return g ? g->Alpha() : 1.0f;
}

int CampfireFixture::Calls(const std::string& call) {
    int n = 0;
    for (const auto& c : CallRecorder::calls) n += c == call;
    return n;
}

int CampfireFixture::LogLines(const std::string& text) const {
    int n = 0;
    for (const auto& line : logs->Lines()) n += line == text;
    return n;
}

void CampfireFixture::Call(const std::string& path, const std::string& type, const std::string& operation) {
    sea::Node* n = Find(path);
    sea::Component* c = n ? sea::FindComponentByTypeName(*n, type) : nullptr;
    // This leaves only Call on failure; the calling test runs on.
    ASSERT_NE(c, nullptr) << "no " << type << " on '" << path << "'";
    EXPECT_EQ(sea::CallMethod(*c, operation), sea::CallResult::Ok) << type << "." << operation;
}

}  // namespace campfiretest
