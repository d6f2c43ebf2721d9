/*
 * Adds input handling, the sequence and guide types and a sound bank to the UI fixture, and counts
 * fired sounds and logged lines for the tests. Setup runs the base first, because the input module
 * needs the engine that the base creates; teardown goes the other way round. Input state is static
 * and shared by tests, so it is reset at both ends.
 */
#include "SequenceFixture.h"

#include "interaction/register_guides.h"
#include "platform/input/Input.h"
#include "platform/input/InputModule.h"
#include "platform/reflect/TypeRegistry.h"
#include "ui/register_sequences.h"

namespace seqtest {

SequenceFixture::SequenceFixture() = default;
SequenceFixture::~SequenceFixture() = default;

std::vector<std::pair<std::string, std::string>> SequenceFixture::BankGroups() const {
    // Every sound the sequences, guides and step checks fire, all on one short clip.
    return {{"xiaochenggong", "chuxian.wav"}, {"错误音", "chuxian.wav"}, {"hecai", "chuxian.wav"},
            {"chuxian", "chuxian.wav"}};
}

void SequenceFixture::SetUp() {
    UiFixture::SetUp();
    // A failed ASSERT in the base setup returns from that function alone, so without this check
    // the code below would use a host that may not exist.
    if (HasFatalFailure()) return;
    sea::Input::Reset();
    input = std::make_unique<sea::InputModule>(host->GetEngine(), nullptr);
    auto& r = sea::TypeRegistry::Instance();
    seaside::RegisterSequences(r);
    seaside::RegisterGuides(r);
}

void SequenceFixture::TearDown() {
    // The module was built on the host's engine, so it has to go before the base tears the host
    // down.
    input.reset();
    UiFixture::TearDown();
    sea::Input::Reset();
}

int SequenceFixture::SoundCount(const std::string& name) const {
    int n = 0;
    for (const auto& f : Sounds()) n += f.name == name;
    return n;
}

int SequenceFixture::LogCount(const std::string& text) const {
    int n = 0;
    for (const auto& line : logs->Lines())
        if (line.find(text) != std::string::npos) ++n;
    return n;
}

}  // namespace seqtest
