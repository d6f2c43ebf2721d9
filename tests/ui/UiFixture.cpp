/*
 * Gives UI tests a running host over throwaway folders. SetUp writes an empty build list and a
 * small sound bank, boots the host and registers the component types; a test then loads a scene
 * from JSON text, steps frames and looks at the result. Scene loads pass through LoadSceneJson,
 * which writes the file the host then reads by name. Times and sounds come from the engine's own
 * clock and trace, so checks depend on game time rather than wall time.
 */
#include "UiFixture.h"

#include <stdlib.h>

#include <fstream>

#include "core/register.h"
#include "core/register_geometry.h"
#include "platform/host/EngineHost.h"
#include "platform/host/register.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/ui/Screen.h"
#include "ui/register.h"

namespace uitest {

namespace {

std::filesystem::path TempFolder(const char* tag) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / (std::string("seaside-ui-") + tag + "-XXXXXX")).string();
    // mkdtemp replaces the X's in place, so afterwards the string holds the real folder name.
    // ADD_FAILURE is used because the ASSERT macros need a function that returns void.
    if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make a temporary folder";
    return pattern;
}

void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before a caller asks the host to load it.
    std::ofstream(file, std::ios::binary) << text;
}

// A bank of the given groups, with clips copied from the built sound bank.
void WriteBank(const std::filesystem::path& root, const std::vector<std::pair<std::string, std::string>>& groups) {
    const std::filesystem::path built = std::filesystem::path(SEASIDE_BINARY_DIR) / "content" / "sounds";
    std::filesystem::create_directories(root / "sounds");
    std::string bank = "{\"effects\": {";
    for (size_t i = 0; i < groups.size(); ++i) {
        std::error_code ec;
        // Errors go to ec instead of being thrown. skip_existing lets two groups name the same
        // clip.
        std::filesystem::copy_file(built / groups[i].second, root / "sounds" / groups[i].second,
                                   std::filesystem::copy_options::skip_existing, ec);
        // A comma goes before each entry but the first; one entry reads "chuxian": {"clips":
        // ["chuxian.wav"]}.
        bank += std::string(i ? ", " : "") + "\"" + groups[i].first + "\": {\"clips\": [\"" + groups[i].second +
                "\"]}";
    }
    Write(root / "sounds" / "bank.json", bank + "}, \"music\": {}}");
}

}  // namespace

std::vector<std::pair<std::string, std::string>> UiFixture::BankGroups() const {
    return {{"daojuchuxian", "daojuchuxian.wav"}, {"按钮弹出", "button_popup.wav"}, {"chuxian", "chuxian.wav"}};
}

void UiFixture::SetUp() {
    // The log capture comes first so that it covers the boot too.
    logs = std::make_unique<sea::LogCapture>();
    content = TempFolder("content");
    data = TempFolder("data");
    Write(content / "scenes" / "build.json", "{\"scenes\": []}");
    WriteBank(content, BankGroups());
    sea::Screen::SetSize(1280, 720);
    sea::HostOptions o;
    o.contentRoot = content.string();
    o.dataDir = data.string();
    o.keepTraceEvents = true;
    o.echoLog = false;
    host = std::make_unique<sea::EngineHost>(o);
    // A failed ASSERT in SetUp makes gtest skip the test body, so tests can use host without
    // checking it.
    ASSERT_TRUE(host->Boot());
    auto& r = sea::TypeRegistry::Instance();
    sea::RegisterEngineTypes(r);
    seaside::RegisterCore(r);
    seaside::RegisterGeometry(r);
    seaside::RegisterUi(r);
}

void UiFixture::TearDown() {
    // The host goes before the log capture and before the folders it was given.
    host.reset();
    logs.reset();
    std::error_code ec;
    std::filesystem::remove_all(content, ec);
    std::filesystem::remove_all(data, ec);
}

bool UiFixture::LoadSceneJson(const std::string& json, const std::string& name, bool errorsFail) {
    Write(content / "scenes" / (name + ".json"), json);
    host->Scenes().SetBuildList({name});
    // Tests load several scenes under the default name "Test"; without clearing the cache, a later
    // load could get the earlier text.
    host->Scenes().Loader().ClearCache();
    if (host->Scenes().LoadNow(name)) return true;
    if (errorsFail)
        for (const auto& e : host->Scenes().LastErrors()) ADD_FAILURE() << e.ToString();
    return false;
}

bool UiFixture::LoadCanvas(const std::string& canvasChildren, const std::string& rootNodes) {
    return LoadSceneJson(R"({"nodes": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
        {"name": "Canvas", "rect": {"size": [1920, 1080]},
         "components": [{"type": "Canvas", "renderMode": "ScreenSpaceCamera"},
                        {"type": "CanvasScaler", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 1}],
         "children": [)" + canvasChildren +
                         "]}" + (rootNodes.empty() ? "" : ", " + rootNodes) + "]}");
}

void UiFixture::WriteContent(const std::string& relative, const std::string& text) { Write(content / relative, text); }

std::string UiFixture::LastErrors() const {
    std::string out;
    for (const auto& e : host->Scenes().LastErrors()) out += e.ToString() + "\n";
    return out;
}

sea::Node* UiFixture::Find(const std::string& path) const {
    sea::Node* n = host->GetEngine().FindNode(path);
    if (!n) ADD_FAILURE() << "no node at '" << path << "'";
    return n;
}

void UiFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) host->Step();
}

void UiFixture::StepSeconds(double seconds) {
    sea::Engine& e = host->GetEngine();
    // The small slack absorbs rounding in the summed frame times, which could otherwise cost one
    // extra frame. The loop ends on the first frame at or past the target; zero seconds steps
    // nothing.
    const double end = e.Time().Time() + seconds - 1e-9;
    while (e.Time().Time() < end) host->Step();
}

double UiFixture::Now() const {
    return host->GetEngine().Time().Time();
}

std::vector<Fired> UiFixture::Sounds() const {
    std::vector<Fired> out;
    for (const auto& e : host->GetEngine().GetTrace().Events())
        if (e.value("kind", "") == "sound") out.push_back({e.value("name", ""), e.value("t", 0.0)});
    return out;
}

void UiFixture::ClearSounds() {
    // Drops the trace events of other kinds as well as the sounds.
    host->GetEngine().GetTrace().ClearEvents();
}

}  // namespace uitest
