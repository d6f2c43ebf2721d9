/*
 * Runs the whole engine without a window for one test. The constructor prepares the folders, boots
 * a host with the game's types and modules and attaches an input module. Tests then write scenes,
 * inject pointer, touch or key input and step frames. Each input helper injects an event and steps
 * straight away, so its effects can be checked when it returns. Results are read from nodes, from
 * reflected fields or from the trace.
 */
#include "helpers/HeadlessFixture.h"

#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <fstream>

#include "app/AppOptions.h"
#include "app/Registration.h"
#include "platform/core/Engine.h"
#include "platform/host/EngineHost.h"
#include "platform/input/Input.h"
#include "platform/input/InputModule.h"
#include "platform/input/ScreenPoints.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/ui/register.h"
#include "platform/widgets/register.h"

namespace seatest {

std::filesystem::path HeadlessRun::MakeTempFolder(const char* tag) {
    // mkdtemp replaces the six X characters in this very buffer, so the string must be writable
    // and afterwards holds the real folder name.
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string("seaside-") + tag + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make a temporary folder";
    return pattern;
}

HeadlessRun::HeadlessRun(HeadlessOptions options) {
    if (options.dataDir.empty()) {
        data_ = MakeTempFolder("data");
    } else {
        data_ = options.dataDir;
        // A folder passed in belongs to the caller and survives the run, so a later run can start
        // on the data this one saved.
        ownsData_ = false;
    }
    if (options.contentRoot.empty()) {
        content_ = MakeTempFolder("content");
        ownsContent_ = true;
        // A fresh root gets an empty build list before Boot, and LoadSceneJson extends it later.
        WriteContent("scenes/build.json", "{\"scenes\": []}");
    } else {
        content_ = options.contentRoot;
    }
    sea::HostOptions h;
    h.contentRoot = content_.string();
    h.dataDir = data_.string();
    h.headless = true;
    h.draw = options.draw;
    h.width = options.width;
    h.height = options.height;
    h.seed = options.seed;
    h.keepTraceEvents = true;
    h.echoLog = false;
    host_ = std::make_unique<sea::EngineHost>(h);
    seaside::RegisterAllTypes();
    sea::RegisterUi(sea::TypeRegistry::Instance());
    sea::RegisterWidgets(sea::TypeRegistry::Instance());
    seaside::AppOptions app;
    app.headless = true;
    app.width = options.width;
    app.height = options.height;
    seaside::InstallModules(*host_, app);
    if (!host_->Boot()) ADD_FAILURE() << "the headless host did not boot on " << content_;
    input_ = std::make_unique<sea::InputModule>(host_->GetEngine(), nullptr);
}

HeadlessRun::~HeadlessRun() {
    // The input module was built on the host's engine, so it goes first; the folders follow once
    // nothing runs on them.
    input_.reset();
    host_.reset();
    // With an error code, a failed removal is ignored instead of throwing out of the destructor.
    std::error_code ec;
    if (ownsData_) std::filesystem::remove_all(data_, ec);
    if (ownsContent_) std::filesystem::remove_all(content_, ec);
}

sea::Engine& HeadlessRun::GetEngine() { return host_->GetEngine(); }

void HeadlessRun::WriteContent(const std::string& relative, const std::string& text) {
    const std::filesystem::path file = content_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A name may be loaded again with other text: the file is overwritten and the build list keeps a
// single entry for it.
bool HeadlessRun::LoadSceneJson(const std::string& json, const std::string& name) {
    WriteContent("scenes/" + name + ".json", json);
    if (std::find(buildList_.begin(), buildList_.end(), name) == buildList_.end()) buildList_.push_back(name);
    nlohmann::json list = {{"scenes", buildList_}};
    WriteContent("scenes/build.json", list.dump());
    host_->Scenes().SetBuildList(buildList_);
    // Without this, a repeated name could be served from the document cached earlier.
    host_->Scenes().Loader().ClearCache();
    return LoadScene(name);
}

bool HeadlessRun::LoadScene(const std::string& name) { return host_->Scenes().LoadNow(name); }

sea::Node* HeadlessRun::Find(const std::string& path) const { return host_->GetEngine().FindNode(path); }

nlohmann::json HeadlessRun::ReadField(const std::string& path, const std::string& type,
                                      const std::string& field) const {
    sea::Node* n = Find(path);
    sea::Component* c = n ? sea::FindComponentByTypeName(*n, type) : nullptr;
    const sea::TypeInfo* t = c ? c->Type() : nullptr;
    const sea::FieldInfo* f = t ? t->FindField(field) : nullptr;
    // Any missing link, be it node, component, type or field, ends up as null here and is reported
    // by one message.
    if (!f) {
        ADD_FAILURE() << "no field " << type << "." << field << " on '" << path << "'";
        return nullptr;
    }
    return f->write(*c);
}

// A target without a path is a plain screen point. A node that is missing or inactive fails the
// test, yet the caller still injects its event, at (-1, -1).
sea::Vec2 HeadlessRun::Aim(const Target& t) const {
    if (t.path.empty()) return t.point;
    sea::Node* n = Find(t.path);
    if (!n || !n->ActiveInHierarchy()) {
        ADD_FAILURE() << "no active node '" << t.path << "' to aim at";
        return {-1, -1};
    }
    return sea::ScreenPoints::NodeCentre(*n);
}

void HeadlessRun::Press(const Target& t) {
    sea::Input::InjectMouseButton(0, true, Aim(t));
    Step();
}

void HeadlessRun::Move(const Target& t) {
    sea::Input::InjectMousePosition(Aim(t));
    Step();
}

void HeadlessRun::Release(const Target& t) {
    sea::Input::InjectMouseButton(0, false, Aim(t));
    Step();
}

void HeadlessRun::Tap(const Target& t) {
    // Aimed once, so the release lands where the press did even if the node moves or disappears in
    // the frame between.
    const sea::Vec2 p = Aim(t);
    Press(p);
    Release(p);
}

// Both ends are fixed before the press, so a node that follows the pointer does not shift the
// goal. With 4 frames the moves reach 1/4, 1/2, 3/4 and the end, making 6 steps with press and
// release; a count below 1 is treated as 1.
void HeadlessRun::Drag(const Target& from, const Target& to, int frames) {
    const sea::Vec2 a = Aim(from), b = Aim(to);
    frames = std::max(frames, 1);
    Press(a);
    for (int k = 1; k <= frames; ++k) Move(sea::Vec2::Lerp(a, b, float(k) / float(frames)));
    Release(b);
}

void HeadlessRun::Finger(int id, sea::TouchPhase phase, const Target& t) {
    sea::Input::InjectTouch(id, phase, Aim(t));
    Step();
}

void HeadlessRun::Key(const std::string& name) {
    // Down and up take a frame each, so the game sees the key held for one step.
    sea::Input::InjectKey(name, true);
    Step();
    sea::Input::InjectKey(name, false);
    Step();
}

void HeadlessRun::StepOne() {
    if (!frameObserver_) {
        host_->Step();
        return;
    }
    // Only the host's step lies between the two clock readings, and the observer receives it in
    // microseconds.
    const auto start = std::chrono::steady_clock::now();
    host_->Step();
    frameObserver_(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
}

void HeadlessRun::Step(int frames) {
    for (int i = 0; i < frames; ++i) StepOne();
}

void HeadlessRun::StepSeconds(double seconds) {
    sea::Engine& e = GetEngine();
    // The small allowance keeps rounding in the summed frame times from costing an extra frame:
    // from 0, a wait of 0.1 also ends at 0.09999999999.
    const double end = e.Time().Time() + seconds - 1e-9;
    while (e.Time().Time() < end) StepOne();
}

std::vector<nlohmann::json> HeadlessRun::TraceEvents(const std::string& kind) const {
    std::vector<nlohmann::json> out;
    // An empty kind lets every event through; the result holds copies, which stay valid after
    // ClearTrace.
    for (const auto& e : host_->GetEngine().GetTrace().Events())
        if (kind.empty() || e.value("kind", "") == kind) out.push_back(e);
    return out;
}

bool HeadlessRun::TraceHas(const std::string& kind, const std::string& name) const {
    // Log events are matched on their text, other kinds on their name, and in both cases the whole
    // string must be equal.
    const char* field = kind == "log" ? "text" : "name";
    for (const auto& e : TraceEvents(kind))
        if (e.contains(field) && e[field].is_string() && e[field].get<std::string>() == name) return true;
    return false;
}

void HeadlessRun::ClearTrace() { host_->GetEngine().GetTrace().ClearEvents(); }

}  // namespace seatest
