#include "SequenceFixture.h"

#include <stdlib.h>

#include <fstream>

#include "core/register.h"
#include "core/register_geometry.h"
#include "interaction/register_guides.h"
#include "platform/core/Engine.h"
#include "platform/host/register.h"
#include "platform/input/Input.h"
#include "platform/input/InputModule.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/ui/Screen.h"
#include "ui/register.h"
#include "ui/register_sequences.h"

namespace seqtest {

namespace {

std::filesystem::path TempFolder(const char* tag) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / (std::string("seaside-seq-") + tag + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make a temporary folder";
    return pattern;
}

void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// Every sound the sequences, guides and step checks fire, all on one short clip.
void WriteBank(const std::filesystem::path& root) {
    const std::filesystem::path built = std::filesystem::path(SEASIDE_BINARY_DIR) / "content" / "sounds";
    std::error_code ec;
    std::filesystem::create_directories(root / "sounds");
    std::filesystem::copy_file(built / "chuxian.wav", root / "sounds" / "chuxian.wav", ec);
    const char* const groups[] = {"xiaochenggong", "错误音", "hecai", "chuxian"};
    std::string bank = "{\"effects\": {";
    for (size_t i = 0; i < std::size(groups); ++i)
        bank += std::string(i ? ", " : "") + "\"" + groups[i] + "\": {\"clips\": [\"chuxian.wav\"]}";
    Write(root / "sounds" / "bank.json", bank + "}, \"music\": {}}");
}

}  // namespace

SequenceFixture::SequenceFixture() = default;
SequenceFixture::~SequenceFixture() = default;

void SequenceFixture::SetUp() {
    logs = std::make_unique<sea::LogCapture>();
    content = TempFolder("content");
    data = TempFolder("data");
    Write(content / "scenes" / "build.json", "{\"scenes\": []}");
    WriteBank(content);
    sea::Screen::SetSize(1280, 720);
    sea::HostOptions o;
    o.contentRoot = content.string();
    o.dataDir = data.string();
    o.keepTraceEvents = true;
    o.echoLog = false;
    host = std::make_unique<sea::EngineHost>(o);
    ASSERT_TRUE(host->Boot());
    sea::Input::Reset();
    input = std::make_unique<sea::InputModule>(host->GetEngine(), nullptr);
    auto& r = sea::TypeRegistry::Instance();
    sea::RegisterEngineTypes(r);
    seaside::RegisterCore(r);
    seaside::RegisterGeometry(r);
    seaside::RegisterUi(r);
    seaside::RegisterSequences(r);
    seaside::RegisterGuides(r);
}

void SequenceFixture::TearDown() {
    input.reset();
    host.reset();
    sea::Input::Reset();
    logs.reset();
    std::error_code ec;
    std::filesystem::remove_all(content, ec);
    std::filesystem::remove_all(data, ec);
}

void SequenceFixture::WriteContent(const std::string& relative, const std::string& text) {
    Write(content / relative, text);
}

bool SequenceFixture::Load(const std::string& canvasChildren, const std::string& rootNodes) {
    const std::string json = R"({"nodes": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
        {"name": "Canvas", "rect": {"size": [1920, 1080]},
         "components": [{"type": "Canvas", "renderMode": "ScreenSpaceCamera"},
                        {"type": "CanvasScaler", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 1}],
         "children": [)" + canvasChildren +
                             "]}" + (rootNodes.empty() ? "" : ", " + rootNodes) + "]}";
    Write(content / "scenes" / "Test.json", json);
    host->Scenes().SetBuildList({"Test"});
    host->Scenes().Loader().ClearCache();
    if (host->Scenes().LoadNow("Test")) return true;
    for (const auto& e : host->Scenes().LastErrors()) ADD_FAILURE() << e.ToString();
    return false;
}

sea::Node* SequenceFixture::Find(const std::string& path) const {
    sea::Node* n = host->GetEngine().FindNode(path);
    if (!n) ADD_FAILURE() << "no node at '" << path << "'";
    return n;
}

void SequenceFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) host->Step();
}

void SequenceFixture::StepSeconds(double seconds) {
    sea::Engine& e = host->GetEngine();
    const double end = e.Time().Time() + seconds - 1e-9;
    while (e.Time().Time() < end) host->Step();
}

double SequenceFixture::Now() const {
    return host->GetEngine().Time().Time();
}

int SequenceFixture::SoundCount(const std::string& name) const {
    int n = 0;
    for (const auto& e : host->GetEngine().GetTrace().Events())
        if (e.value("kind", "") == "sound" && e.value("name", "") == name) ++n;
    return n;
}

void SequenceFixture::ClearSounds() {
    host->GetEngine().GetTrace().ClearEvents();
}

int SequenceFixture::LogCount(const std::string& text) const {
    int n = 0;
    for (const auto& line : logs->Lines())
        if (line.find(text) != std::string::npos) ++n;
    return n;
}

}  // namespace seqtest
