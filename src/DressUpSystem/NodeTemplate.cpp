/*
 * Places, measures and parses what a dress-up record refers to. Placing, measuring and describing
 * try the live scene node first and fall back to the resource path. Reading scene data yields only
 * the path form, so a node reference has to be set from code.
 */
#include "DressUpSystem/NodeTemplate.h"

#include "platform/scene/SceneManager.h"
#include "platform/scene/Instantiate.h"
#include "platform/services/ResourcePath.h"

namespace seaside {

sea::Node* NodeTemplate::Instantiate(sea::Node* parent) const {
    sea::Node* made = nullptr;
    if (sea::Node* original = node.Get()) {
        made = sea::Instantiate(*original, parent, false);
    } else if (!path.empty()) {
        made = sea::InstantiateTemplate(path, parent);
    }
    if (made) {
        // A copied scene node takes its original's exact name; one built from a template keeps the
        // name it was built with.
        made->SetName(node ? node->Name() : made->Name());
        made->SetActive(true);
    }
    return made;
}

sea::Vec2 NodeTemplate::Size() const {
    if (sea::Node* original = node.Get()) return original->HasRect() ? original->RectSize() : sea::Vec2{};
    sea::SceneManager* scenes = sea::SceneManager::TryGet();
    if (path.empty() || !scenes) return {};
    // Built detached (no component comes alive) just to read its rectangle.
    sea::LoadErrors errors;
    std::unique_ptr<sea::Node> probe = scenes->Loader().BuildTemplate(path, errors);
    return probe && probe->HasRect() ? probe->RectSize() : sea::Vec2{};
}

std::string NodeTemplate::Describe() const {
    if (sea::Node* original = node.Get()) return "node '" + original->Path() + "'";
    if (!path.empty()) return "template '" + path + "'";
    return "nothing";
}

}  // namespace seaside

bool sea::FieldTraits<seaside::NodeTemplate>::Read(const json& j, seaside::NodeTemplate& out, RefResolver&,
                                                   std::string& why) {
    // Null and "" both clear the value, so an unset record loads without an error.
    if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
        out = {};
        return true;
    }
    if (!j.is_string()) {
        why = "expected a template path or null";
        return false;
    }
    const std::string path = j.get<std::string>();
    // `why` comes back holding the reason and is then prefixed with the path; `out` keeps its old
    // value on failure.
    if (!ResourcePath::Validate(path, why)) {
        why = "template path '" + path + "': " + why;
        return false;
    }
    out = seaside::NodeTemplate::FromPath(path);
    return true;
}
