/*
 * Walks the JSON of one scene or template and reports each picture name in a component that has no
 * file under the content root. The walk goes from nodes to their components, overrides and
 * children, and within a component through nested arrays and objects down to the strings. The node
 * path is built up on the way down, so an error can say where it is. Parts of an unexpected shape
 * are passed over.
 */
#include "app/PictureCheck.h"

#include <nlohmann/json.hpp>

#include "platform/scene/SceneLoader.h"

namespace seaside {

namespace {

// rfind from position 0 is a prefix test. The lengths allowed are 5 to 511, so the bare "art/"
// does not count as a picture.
bool NamesPicture(const std::string& s) {
    return s.rfind("art/", 0) == 0 && s.size() > 4 && s.size() < 512;
}

// Looks for a dot from the last slash on, so dots in folder names do not matter: "art/v1.2/shell"
// becomes "art/v1.2/shell.png", while "art/shell.jpg" stays as it is.
std::string WithExtension(const std::string& s) {
    const size_t slash = s.find_last_of('/');
    return s.find('.', slash == std::string::npos ? 0 : slash) == std::string::npos ? s + ".png" : s;
}

// Holds references to the caller's objects, so it must not outlive the call that made it.
struct Walker {
    const sea::ResourceLocator& content;
    const std::string& file;
    sea::LoadErrors& errors;

    // A node "Bucket" under "Beach" gets the path "Beach/Bucket"; a node without a name keeps its
    // parent's path. Overrides are walked like children, with paths that start at the node holding
    // them.
    void Node(const nlohmann::json& node, const std::string& parentPath) {
        if (!node.is_object()) return;
        std::string path = parentPath;
        if (auto name = node.find("name"); name != node.end() && name->is_string())
            path = parentPath.empty() ? name->get<std::string>() : parentPath + "/" + name->get<std::string>();
        if (auto comps = node.find("components"); comps != node.end() && comps->is_array())
            for (const auto& c : *comps) Component(c, path);
        if (auto over = node.find("overrides"); over != node.end() && over->is_array())
            for (const auto& o : *over) Node(o, path);
        if (auto kids = node.find("children"); kids != node.end() && kids->is_array())
            for (const auto& k : *kids) Node(k, path);
    }

    void Component(const nlohmann::json& c, const std::string& path) {
        if (!c.is_object()) return;
        const std::string type = c.value("type", std::string());
        for (auto it = c.begin(); it != c.end(); ++it) Value(*it, path, type, it.key());
    }

    // The field stays the component's own key however deep the string lies, so a missing picture
    // inside a list is reported under the name of that list.
    void Value(const nlohmann::json& v, const std::string& path, const std::string& type, const std::string& field) {
        if (v.is_string()) {
            const std::string s = v.get<std::string>();
            if (NamesPicture(s) && !content.IsFile(WithExtension(s)))
                errors.push_back({file, path, type, field, "the picture '" + s + "' does not exist"});
        } else if (v.is_array() || v.is_object()) {
            for (const auto& e : v) Value(e, path, type, field);
        }
    }
};

}  // namespace

void CheckPictures(const sea::ResourceLocator& content, const std::string& file, sea::LoadErrors& errors) {
    const std::optional<std::string> text = content.ReadText(file);
    if (!text) return;
    nlohmann::json doc;
    std::string why;
    if (!sea::SceneLoader::ParseJson(*text, doc, why)) return;
    Walker w{content, file, errors};
    // On a document that is not an object, find gives end(), so nothing is walked. Top-level nodes
    // start from an empty path.
    if (auto nodes = doc.find("nodes"); nodes != doc.end() && nodes->is_array())
        for (const auto& n : *nodes) w.Node(n, "");
}

}  // namespace seaside
