/*
 * Collects content faults into one list instead of stopping at the first. Run checks the build
 * list, then the string tables, then each scene and template file, and last the dress-up assets
 * and sounds. A document is checked by the scene loader and then walked as raw JSON, where the
 * Walker passes template and picture paths back to the check together with their location. The
 * sets and the counter are shared by these steps and reset by Run.
 */
#include "app/ContentCheck.h"

#include <cstdio>

#include "DressUpSystem/DressUpAssets.h"
#include "localization/StringTable.h"
#include "platform/audio/SoundBank.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/render/Image.h"
#include "platform/services/ResourcePath.h"

namespace seaside {

using nlohmann::json;

namespace {

// Run compares listed file names with this text to keep the build list from being checked as a
// scene, so it must be spelled the way ListFiles returns it.
const char* const kBuildList = "scenes/build.json";

// The search from position 0 makes this a prefix test. With the length limits, a path has 5 to 511
// characters, so a bare "art/" is not taken for a picture.
bool NamesPicture(const std::string& s) {
    return s.rfind("art/", 0) == 0 && s.size() > 4 && s.size() < 512;
}

// Only a dot after the last slash counts as an extension: "art/v1.2/hat" becomes
// "art/v1.2/hat.png", while "art/hat.jpg" stays as it is.
std::string WithExtension(const std::string& s) {
    const size_t slash = s.find_last_of('/');
    return s.find('.', slash == std::string::npos ? 0 : slash) == std::string::npos ? s + ".png" : s;
}

// Expects a name that has been through WithExtension: "art/hat.png" gives "art/hat.json". Without
// an extension, a dot in a folder name would be taken for its start.
std::string SidecarOf(const std::string& picture) {
    return picture.substr(0, picture.rfind('.')) + ".json";
}

// A missing key and a value that is not text both give an empty string, so badly typed data can be
// walked without an exception.
std::string Text(const json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

// Walks one document's nodes, components and field values (instances, overrides and children
// included) and hands every picture and template path it finds to the check.
struct ContentCheck::Walker {
    // Both members are references, so a Walker must not outlive the check or the file name it was
    // built with.
    ContentCheck& check;
    const std::string& file;

    // Builds the location shown in errors: "Button" under "Canvas" becomes "Canvas/Button", and a
    // node without a name reports its parent's path. Overrides are walked like children, with
    // their names appended to this node's path.
    void Node(const json& node, const std::string& parentPath) {
        if (!node.is_object()) return;
        const std::string name = Text(node, "name");
        const std::string path = name.empty() ? parentPath : parentPath.empty() ? name : parentPath + "/" + name;
        if (auto comps = node.find("components"); comps != node.end() && comps->is_array())
            for (const auto& c : *comps) Component(c, path);
        if (auto over = node.find("overrides"); over != node.end() && over->is_array())
            for (const auto& o : *over) Node(o, path);
        if (auto kids = node.find("children"); kids != node.end() && kids->is_array())
            for (const auto& k : *kids) Node(k, path);
    }

    void Component(const json& c, const std::string& path) {
        if (!c.is_object()) return;
        const std::string type = Text(c, "type");
        // For an unregistered type this is null; its values are still walked, but only as possible
        // pictures, since no field is known to name a template.
        const sea::TypeInfo* info = sea::TypeRegistry::Instance().Find(type);
        for (auto it = c.begin(); it != c.end(); ++it) {
            const sea::FieldInfo* field = info ? info->FindField(it.key()) : nullptr;
            const sea::LoadError where{file, path, type, it.key(), ""};
            Value(*it, where, field && field->namesTemplate);
        }
    }

    // Nested values keep the outer field's location and flag, so each text in a list held by a
    // template field is checked as a template path. Numbers, booleans and null are passed over.
    void Value(const json& v, const sea::LoadError& where, bool templatePaths) {
        if (v.is_string()) {
            const std::string s = v.get<std::string>();
            if (templatePaths) check.CheckNamedTemplate(s, where);
            else if (NamesPicture(s)) check.CheckPicture(s, where);
        } else if (v.is_array() || v.is_object()) {
            for (const auto& e : v) Value(e, where, templatePaths);
        }
    }
};

// The locator is kept by reference and must outlive this object.
ContentCheck::ContentCheck(const sea::ResourceLocator& content) : content_(content), loader_(content) {}

sea::LoadErrors ContentCheck::Run() {
    errors_.clear();
    checkedTemplates_.clear();
    checkedPictures_.clear();
    filesChecked_ = 0;
    // Without this folder the run ends with a single error, and the later checks are not tried.
    if (!content_.IsFolder("scenes")) {
        errors_.push_back({content_.Root().string(), "", "", "", "the content root has no scenes folder"});
        return errors_;
    }
    CheckBuildList();
    // Texts are checked against the string tables, so the tables come first (with their own faults).
    StringTable::Instance().Load(content_, errors_);
    std::vector<std::string> files = content_.ListFiles("scenes", true, ".json");
    std::vector<std::string> templates = content_.ListFiles("templates", true, ".json");
    files.insert(files.end(), templates.begin(), templates.end());
    for (const std::string& f : files)
        if (f != kBuildList) CheckDocument(f);
    DressUpAssets::CheckAll(content_, errors_);
    CheckSounds();
    return errors_;
}

void ContentCheck::CheckBuildList() {
    json j;
    sea::JsonError error;
    if (!content_.ReadJson(kBuildList, sea::JsonLimits::BuildList(), j, error)) {
        errors_.push_back({kBuildList, "", "", "", error.line > 0 ? error.ToString() : "cannot be read: " + error.reason});
        return;
    }
    auto scenes = j.is_object() ? j.find("scenes") : j.end();
    if (!j.is_object() || scenes == j.end() || !scenes->is_array()) {
        errors_.push_back({kBuildList, "", "", "scenes", "expected {\"scenes\": [names]}"});
        return;
    }
    if (scenes->empty())
        errors_.push_back({kBuildList, "", "", "scenes", "names no scene: the game would have none to start with"});
    // Each entry is tested for type, then path rules, then its file, so a bad one yields one error
    // and the rest are still checked. The name "Beach" needs the file "scenes/Beach.json".
    for (size_t i = 0; i < scenes->size(); ++i) {
        const json& n = (*scenes)[i];
        const std::string where = "scenes[" + std::to_string(i) + "]";
        std::string why;
        if (!n.is_string()) {
            errors_.push_back({kBuildList, "", "", where, "scene names must be texts"});
        } else if (!sea::ResourcePath::Validate(n.get<std::string>(), why)) {
            errors_.push_back({kBuildList, "", "", where, "bad scene name '" + n.get<std::string>() + "': " + why});
        } else if (const std::string file = "scenes/" + n.get<std::string>() + ".json"; !content_.IsFile(file)) {
            errors_.push_back({kBuildList, "", "", where,
                               "the scene '" + n.get<std::string>() + "' has no file " + file +
                                   " (missing, a folder or a broken link)"});
        }
    }
}

// Counts the file even if it cannot be read. The loader's check comes first because it reports
// read errors, which lets the second read below return silently.
void ContentCheck::CheckDocument(const std::string& file) {
    ++filesChecked_;
    loader_.Check(file, errors_);
    json doc;
    sea::JsonError error;
    if (!content_.ReadJson(file, sea::JsonLimits::Scene(), doc, error)) return;  // the loader reported it
    Walker w{*this, file};
    if (auto nodes = doc.is_object() ? doc.find("nodes") : doc.end(); nodes != doc.end() && nodes->is_array())
        for (const auto& n : *nodes) w.Node(n, "");
}

void ContentCheck::CheckNamedTemplate(const std::string& path, const sea::LoadError& where) {
    if (path.empty()) return;  // a field left empty names no template
    sea::LoadError e = where;
    std::string why;
    if (!sea::ResourcePath::Validate(path, why)) {
        e.reason = "bad template path '" + path + "': " + why;
        errors_.push_back(e);
    } else if (!content_.IsFile("templates/" + path + ".json")) {
        // Template files that exist are each checked on their own.
        e.reason = "the template '" + path + "' does not exist";
        errors_.push_back(e);
    }
}

void ContentCheck::CheckPicture(const std::string& named, const sea::LoadError& where) {
    sea::LoadError e = where;
    const std::string picture = WithExtension(named);
    if (!content_.IsFile(picture)) {
        e.reason = "the picture '" + named + "' does not exist";
        errors_.push_back(e);
        return;
    }
    // Comes after the existence test on purpose: a missing picture is reported at each place that
    // names it, while an existing one is decoded once and, if unreadable, reported only where it
    // was first met. Since the extension is already added, "art/hat" and "art/hat.png" count as
    // one.
    if (!checkedPictures_.insert(picture).second) return;
    const auto bytes = content_.ReadBytes(picture);
    if (!bytes || sea::Image::Decode(bytes->data(), bytes->size()).Empty()) {
        e.reason = "the picture '" + named + "' cannot be read";
        errors_.push_back(e);
        return;
    }
    const std::string sidecar = SidecarOf(picture);
    // A sidecar is optional; only one that exists has to be valid.
    if (!content_.Exists(sidecar)) return;
    json j;
    sea::JsonError error;
    // An empty reason means that the JSON was read but is not an object.
    if (!content_.ReadJson(sidecar, sea::JsonLimits::Sidecar(), j, error) || !j.is_object())
        errors_.push_back({sidecar, "", "", "", error.reason.empty() ? "expected an object" : error.ToString()});
}

// Loads a separate bank just for its list of problems and drops it on return.
void ContentCheck::CheckSounds() {
    sea::SoundBank bank;
    bank.Load(content_);
    for (const std::string& problem : bank.Problems())
        errors_.push_back({std::string(sea::SoundBank::kDefaultFile), "", "", "", problem});
}

int CheckContent(const std::string& contentRoot) {
    sea::ResourceLocator content(contentRoot);
    // Declared after the locator, which it refers to, so it is destroyed first.
    ContentCheck check(content);
    const sea::LoadErrors errors = check.Run();
    for (auto& e : errors) std::fprintf(stderr, "%s\n", e.ToString().c_str());
    std::fprintf(stderr, "seaside: checked %d scene and template files, %zu errors\n", check.FilesChecked(),
                 errors.size());
    return errors.empty() ? 0 : 2;
}

}  // namespace seaside
