/*
 * Turns scene and template JSON into node trees in two passes. BuildNode and ApplyNodeKeys first
 * create nodes and components and queue the component fields, then SetFields reads those fields
 * once the nodes of that document exist, so a reference may point forward. A template runs both
 * passes on its own Document before its instance's keys are applied, which is why the instance's
 * values win. Errors are collected rather than stopping at the first, and a build is refused when
 * the error list has grown. templateStack_ and outerDepth_ carry the nesting from one template
 * file to the next and must be restored after each nested build.
 */
#include "platform/scene/SceneLoader.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/physics/Layers.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/services/ResourcePath.h"

namespace sea {

using nlohmann::json;

// Leaves out the parts that are empty. With file "scenes/A.json", node "Canvas/Panel", component
// "Image", field "color" and reason "bad" the result is "scenes/A.json: node 'Canvas/Panel',
// Image.color: bad"; with only a file and a reason it is "scenes/A.json: bad".
std::string LoadError::ToString() const {
    std::string s = file.empty() ? std::string("<data>") : file;
    std::string where;
    if (!nodePath.empty()) where += " node '" + nodePath + "'";
    if (!component.empty()) where += (nodePath.empty() ? " " : ", ") + component + (field.empty() ? "" : "." + field);
    else if (!field.empty()) where += " " + field;
    return s + ":" + where + (where.empty() ? " " : ": ") + reason;
}

// The names and ids that references in one file can see. The node pointers do not own: the nodes
// belong to the unique_ptrs of the running build, and moving those does not change a node's
// address.
struct SceneLoader::Document final : RefResolver {
    std::string file;
    // A list and not a map, because two roots may share a name; ResolveNode tries them in document
    // order.
    std::vector<std::pair<std::string, Node*>> roots;  // by authored name
    std::unordered_map<std::string, Node*> ids;

    Node* ResolveNode(std::string_view path, std::string& why) override {
        if (path.empty()) {
            why = "empty node path";
            return nullptr;
        }
        if (path[0] == '#') {
            auto it = ids.find(std::string(path.substr(1)));
            if (it != ids.end()) return it->second;
            why = "no node with id '" + std::string(path.substr(1)) + "'";
            return nullptr;
        }
        // "Canvas/Panel/Button" splits into the root name "Canvas" and the rest "Panel/Button".
        // Without a slash substr takes the whole path, and the root itself is the answer.
        size_t slash = path.find('/');
        std::string_view first = path.substr(0, slash);
        for (auto& [name, node] : roots) {
            if (name != first) continue;
            if (slash == std::string_view::npos) return node;
            // A result equal to the root is refused, since the path named something below it. When
            // the rest is not found here the loop goes on, so a later root of the same name still
            // gets its chance.
            if (Node* n = node->Find(path.substr(slash + 1)); n && n != node) return n;
        }
        why = "no node at path '" + std::string(path) + "'";
        return nullptr;
    }
};

// The fields of one component entry, waiting for SetFields. The raw pointers hold because
// BuildNode returns null only before it queues anything, so no queued component sits on a dropped
// node, and because the Document lives in the same function as the queue.
struct SceneLoader::PendingFields {
    Component* component;
    json fields;
    Document* doc;
    std::string nodePath;
    std::string type;
};

// Only a reference to the locator is kept, so it must outlive the loader.
SceneLoader::SceneLoader(const ResourceLocator& content) : content_(content) {}

bool SceneLoader::ParseJson(const std::string& text, json& out, std::string& why, int maxDepth) {
    JsonError error;
    if (JsonReader::Parse(text, {JsonLimits::Scene().maxBytes, maxDepth}, out, error)) return true;
    why = error.ToString();
    return false;
}

// Delivers a document whose "nodes" is known to be an array, so callers may index it. On failure
// one error is added and false returned.
bool SceneLoader::ReadDocument(const std::string& resourcePath, json& out, LoadErrors& errors) {
    auto it = cache_.find(resourcePath);
    if (it != cache_.end()) {
        out = it->second;
        return true;
    }
    JsonError error;
    if (!content_.ReadJson(resourcePath, JsonLimits::Scene(), out, error)) {
        // A line number above 0 means the error has a position in the text; otherwise the reason
        // is reported as a failure to read the file.
        errors.push_back({resourcePath, "", "", "", error.line > 0 ? error.ToString() : "cannot read the file: " + error.reason});
        return false;
    }
    if (!out.is_object() || !out.contains("nodes") || !out["nodes"].is_array()) {
        errors.push_back({resourcePath, "", "", "", "expected {\"nodes\": [...]}"});
        return false;
    }
    // Only templates are kept, as one template may be instanced many times while a scene is read
    // afresh on each load. The entry is stored after the shape check, so a cache hit needs no
    // second one.
    if (resourcePath.rfind("templates/", 0) == 0) cache_[resourcePath] = out;
    return true;
}

std::unique_ptr<Scene> SceneLoader::LoadScene(const std::string& name, int buildIndex, LoadErrors& errors) {
    const std::string file = "scenes/" + name + ".json";
    json doc;
    if (!ReadDocument(file, doc, errors)) return nullptr;
    return BuildScene(file, doc, name, buildIndex, errors);
}

// The shape is checked again here because a caller may pass a document that did not come through
// ReadDocument.
std::unique_ptr<Scene> SceneLoader::BuildScene(const std::string& file, const json& j, const std::string& name,
                                               int buildIndex, LoadErrors& errors) {
    // The caller's list may already hold errors, so success is judged by whether it grew and not
    // by whether it is empty.
    const size_t before = errors.size();
    if (!j.is_object() || !j.contains("nodes") || !j["nodes"].is_array()) {
        errors.push_back({file, "", "", "", "expected {\"nodes\": [...]}"});
        return nullptr;
    }
    auto scene = std::make_unique<Scene>(name, buildIndex);
    Document doc;
    doc.file = file;
    std::vector<PendingFields> pending;
    std::vector<std::unique_ptr<Node>> roots;
    try {
        for (auto& n : j["nodes"]) {
            auto node = BuildNode(n, doc, "", pending, errors, 0);
            if (!node) continue;
            // The name is taken after building, because an instance can rename its template's
            // root. The roots stay in a local list until the error check below, so a refused
            // document frees them on return.
            doc.roots.push_back({node->Name(), node.get()});
            roots.push_back(std::move(node));
        }
        // Must follow the loop: a field in the first root may refer to a node in the last one, and
        // doc.roots is complete only now.
        SetFields(pending, errors);
    } catch (const std::exception& e) {
        // Every reader checks types and ranges; this keeps an overlooked one from ending the game.
        ResetNesting();
        errors.push_back({file, "", "", "", std::string("unreadable scene data: ") + e.what()});
    }
    if (errors.size() != before) return nullptr;
    for (auto& r : roots) scene->AdoptRoot(std::move(r));
    return scene;
}

std::unique_ptr<Node> SceneLoader::BuildTemplate(const std::string& path, LoadErrors& errors) {
    // A non-empty stack means another template build is under way. Its exceptions are passed on
    // instead of caught here, since clearing the stack would lose the chain the outer build still
    // relies on.
    if (!templateStack_.empty()) return BuildNestedTemplate(path, errors);
    try {
        return BuildNestedTemplate(path, errors);
    } catch (const std::exception& e) {
        // As in BuildScene: the last guard against an overlooked reader.
        ResetNesting();
        errors.push_back({"templates/" + path + ".json", "", "", "", std::string("unreadable scene data: ") + e.what()});
        return nullptr;
    }
}

// An exception skips the lines that pop templateStack_ and put outerDepth_ back. Without this
// reset the next build would start with leftover depth and could report a loop that does not
// exist.
void SceneLoader::ResetNesting() {
    templateStack_.clear();
    outerDepth_ = 0;
}

std::string SceneLoader::TemplateChain(const std::string& next) const {
    std::string chain;
    for (const std::string& t : templateStack_) chain += t + " -> ";
    return chain + next;
}

// Builds one template file with its own Document and queue, at any level of nesting. The result is
// either a complete tree or null with at least one error added.
std::unique_ptr<Node> SceneLoader::BuildNestedTemplate(const std::string& path, LoadErrors& errors) {
    const std::string file = "templates/" + path + ".json";
    std::string why;
    if (!ResourcePath::Validate(path, why)) {
        errors.push_back({file, "", "", "", "bad template path: " + why});
        return nullptr;
    }
    // Checked before the file is read, so a loop ends at its first repeat: when A instances B and
    // B instances A, the second A is refused with "A -> B -> A".
    if (std::find(templateStack_.begin(), templateStack_.end(), path) != templateStack_.end()) {
        errors.push_back({file, "", "", "", "the template contains itself: " + TemplateChain(path)});
        return nullptr;
    }
    // The stack does not yet contain this template, so with 16 entries on it the 17th is refused.
    if (int(templateStack_.size()) >= kMaxTemplateChain) {
        errors.push_back({file, "", "", "",
                          "templates instanced more than " + std::to_string(kMaxTemplateChain) +
                              " deep: " + TemplateChain(path)});
        return nullptr;
    }
    json j;
    if (!ReadDocument(file, j, errors)) return nullptr;
    if (j["nodes"].size() != 1) {
        errors.push_back({file, "", "", "", "a template has exactly one root node"});
        return nullptr;
    }
    const size_t before = errors.size();
    // There is no early return between this push and the pop below; one added here would have to
    // pop too, or later builds would see a false loop.
    templateStack_.push_back(path);
    // Ids and root names are separate for each build of a template. Two instances of one template
    // may therefore both contain the same id without a clash, and the outer file cannot reach that
    // id with "#id".
    Document doc;
    doc.file = file;
    std::vector<PendingFields> pending;
    auto root = BuildNode(j["nodes"][0], doc, "", pending, errors, 0);
    if (root) doc.roots.push_back({root->Name(), root.get()});
    // The template's fields are set before the instance's keys are applied, so its paths still
    // resolve against the root name written in the template even if the instance renames that
    // root.
    SetFields(pending, errors);
    templateStack_.pop_back();
    if (errors.size() != before) return nullptr;
    return root;
}

// Runs the ordinary build and drops the result. The numbers are lengths: "templates/" is 10,
// "scenes/" is 7 and ".json" is 5, so "templates/Prefabs/Mark.json" with 27 characters gives
// substr(10, 12), "Prefabs/Mark". The builders add folder and extension again.
void SceneLoader::Check(const std::string& resourcePath, LoadErrors& errors) {
    if (resourcePath.rfind("templates/", 0) == 0 && resourcePath.size() > 15) {
        std::string p = resourcePath.substr(10, resourcePath.size() - 15);
        BuildTemplate(p, errors);
    } else if (resourcePath.rfind("scenes/", 0) == 0 && resourcePath.size() > 12) {
        std::string name = resourcePath.substr(7, resourcePath.size() - 12);
        LoadScene(name, -1, errors);
    }
}

namespace {

// A key handled in BuildNode or ApplyNodeKeys must also stand here, or it is reported as unknown.
// "comment" is accepted and not read, which leaves room for notes in the data.
const char* const kNodeKeys[] = {"name", "id", "active", "layer", "tag", "position", "rotation", "scale", "rect",
                                 "components", "children", "template", "overrides", "comment"};

bool KnownNodeKey(const std::string& k) {
    return std::find(std::begin(kNodeKeys), std::end(kNodeKeys), k) != std::end(kNodeKeys);
}

// Reads one of a node's own keys with the same traits that serve by type. NoRefs stands in for the
// resolver because these values are read before the document's nodes are complete.
template <class T>
bool ReadValue(const json& j, T& out, std::string& why) {
    NoRefs none;
    return FieldTraits<T>::Read(j, out, none, why);
}

}  // namespace

// Returns null only for problems that leave no node to work on; later errors are recorded while
// the node is kept, so its remaining keys and children are still checked.
std::unique_ptr<Node> SceneLoader::BuildNode(const json& j, Document& doc, const std::string& parentPath,
                                             std::vector<PendingFields>& pending, LoadErrors& errors, int depth) {
    if (!j.is_object()) {
        errors.push_back({doc.file, parentPath, "", "", "a node must be an object"});
        return nullptr;
    }
    // The nesting counts across template files: a template's nodes sit below its instance.
    if (outerDepth_ + depth > kMaxNodeDepth) {
        // TemplateChain with an empty name ends in an arrow, so inside A and B the message reads
        // "(through A -> B -> here)".
        errors.push_back({doc.file, parentPath, "", "",
                          "nodes nested more than " + std::to_string(kMaxNodeDepth) + " deep" +
                              (templateStack_.empty() ? "" : " (through " + TemplateChain("") + "here)")});
        return nullptr;
    }
    std::unique_ptr<Node> node;
    const bool isInstance = j.contains("template");
    if (isInstance) {
        if (!j["template"].is_string()) {
            errors.push_back({doc.file, parentPath, "", "template", "expected a template path"});
            return nullptr;
        }
        // A separate list lets each template error be extended with the place of the instance.
        // With nested templates each level adds its own "(instanced at ...)", innermost first.
        LoadErrors inner;
        const int outer = outerDepth_;
        // The template counts its own depth from 0 again. For an instance at depth 3 in a scene
        // this sets 4, so the template's root counts as 4 and its children as 5. The old value is
        // put back for the siblings that follow.
        outerDepth_ += depth + 1;
        node = BuildNestedTemplate(j["template"].get<std::string>(), inner);
        outerDepth_ = outer;
        const std::string here = parentPath.empty() ? "" : parentPath;
        for (auto& e : inner) {
            LoadError located = e;
            located.reason = e.reason + " (instanced at " + doc.file + (here.empty() ? "" : " '" + here + "'") + ")";
            errors.push_back(located);
        }
        if (!node) return nullptr;
    } else {
        std::string name = "Node";
        if (j.contains("name")) {
            if (!j["name"].is_string()) {
                errors.push_back({doc.file, parentPath, "", "name", "expected a text"});
                return nullptr;
            }
            name = j["name"].get<std::string>();
        }
        node = std::make_unique<Node>(name);
    }
    ApplyNodeKeys(*node, j, doc, isInstance, parentPath, pending, errors, depth);
    return node;
}

// Serves new nodes, the roots of template instances and override targets. Keys that are absent
// leave the node as it is, which is what lets an instance change just part of its template. A bad
// key is reported and the others are still applied.
void SceneLoader::ApplyNodeKeys(Node& node, const json& j, Document& doc, bool isInstance,
                                const std::string& parentPath, std::vector<PendingFields>& pending,
                                LoadErrors& errors, int depth) {
    // The rename comes before the path is put together, so messages and the paths of children use
    // the new name.
    if (isInstance && j.contains("name") && j["name"].is_string()) node.SetName(j["name"].get<std::string>());
    const std::string path = parentPath.empty() ? node.Name() : parentPath + "/" + node.Name();
    auto err = [&](const std::string& key, const std::string& why) {
        errors.push_back({doc.file, path, "", key, why});
    };
    for (auto it = j.begin(); it != j.end(); ++it)
        if (!KnownNodeKey(it.key())) err(it.key(), "unknown node key");
    std::string why;
    if (j.contains("id")) {
        if (!j["id"].is_string()) err("id", "expected a text");
        else if (!doc.ids.emplace(j["id"].get<std::string>(), &node).second) err("id", "duplicate id");
    }
    if (j.contains("active")) {
        bool a = true;
        if (!ReadValue(j["active"], a, why)) err("active", why);
        else node.activeSelf_ = a;  // not live yet: no hooks
    }
    if (j.contains("tag")) {
        std::string t;
        if (!ReadValue(j["tag"], t, why)) err("tag", why);
        else node.SetTag(t);
    }
    if (j.contains("layer")) {
        // A number must be stored as an integer from 0 to 31; 32, -1 or a floating-point value
        // ends in the last branch.
        const json& l = j["layer"];
        if (l.is_string()) {
            int layer = Layers::NameToLayer(l.get<std::string>());
            if (layer < 0) err("layer", "unknown layer '" + l.get<std::string>() + "'");
            else node.SetLayer(layer);
        } else if (int layer = -1; l.is_number_integer() && ReadValue(l, layer, why) && layer >= 0 && layer < 32) {
            node.SetLayer(layer);
        } else {
            err("layer", "expected a layer name or 0..31");
        }
    }
    if (j.contains("rect")) {
        const json& r = j["rect"];
        if (!r.is_object()) {
            err("rect", "expected an object");
        } else {
            node.EnsureRect();
            // Starts from the current rectangle, so an instance that gives only "pos" keeps the
            // template's anchors, pivot and size.
            RectData d = node.GetRect();
            // nlohmann::json keeps object keys sorted, so "stretch" comes after "anchorMax" and
            // "anchorMin" and its full anchors win over theirs.
            for (auto it = r.begin(); it != r.end(); ++it) {
                const std::string& k = it.key();
                bool ok = true;
                if (k == "anchorMin") ok = ReadValue(*it, d.anchorMin, why);
                else if (k == "anchorMax") ok = ReadValue(*it, d.anchorMax, why);
                else if (k == "pivot") ok = ReadValue(*it, d.pivot, why);
                else if (k == "pos") ok = ReadValue(*it, d.anchoredPosition, why);
                else if (k == "size") ok = ReadValue(*it, d.sizeDelta, why);
                else if (k == "stretch") {
                    bool s = false;
                    ok = ReadValue(*it, s, why);
                    if (ok && s) {
                        d.anchorMin = {0, 0};
                        d.anchorMax = {1, 1};
                        // With anchors at 0 and 1 a zero sizeDelta adds nothing to the stretched
                        // area. A "size" in the same object is kept, while one inherited from a
                        // template is cleared.
                        if (!r.contains("size")) d.sizeDelta = {0, 0};
                    }
                } else {
                    ok = false;
                    why = "unknown rectangle key";
                }
                if (!ok) err("rect." + k, why);
            }
            node.SetRect(d);
        }
    }
    if (j.contains("position")) {
        Vec3 p = node.LocalPosition();
        if (!ReadValue(j["position"], p, why)) err("position", why);
        else node.SetLocalPosition(p);
    }
    if (j.contains("rotation")) {
        Quat q;
        if (!ReadValue(j["rotation"], q, why)) err("rotation", why);
        else node.SetLocalRotation(q);
    }
    if (j.contains("scale")) {
        Vec3 s = node.LocalScale();
        float uniform = 1;
        // A single number scales the three axes alike: 2 gives Vec3::One() * 2.
        if (j["scale"].is_number()) {
            if (ReadValue(j["scale"], uniform, why)) node.SetLocalScale(Vec3::One() * uniform);
            else err("scale", why);
        } else if (ReadValue(j["scale"], s, why)) {
            node.SetLocalScale(s);
        } else {
            err("scale", why);
        }
    }
    if (j.contains("components")) {
        if (!j["components"].is_array()) err("components", "expected a list");
        else ApplyComponents(node, path, j["components"], doc, isInstance, pending, errors);
    }
    if (j.contains("children")) {
        if (!j["children"].is_array()) {
            err("children", "expected a list");
        } else {
            // For an instance these children join the ones the template brought. A null child has
            // already been reported, and its siblings are still built.
            for (auto& c : j["children"]) {
                auto child = BuildNode(c, doc, path, pending, errors, depth + 1);
                if (child) node.AdoptChild(std::move(child));
            }
        }
    }
    if (j.contains("overrides")) {
        if (!isInstance) err("overrides", "only a template instance has overrides");
        else if (!j["overrides"].is_array()) err("overrides", "expected a list");
        else
            for (auto& o : j["overrides"]) {
                if (!o.is_object() || !o.contains("path") || !o["path"].is_string()) {
                    err("overrides", "each override needs a \"path\"");
                    continue;
                }
                Node* target = node.Find(o["path"].get<std::string>());
                // An empty path means the instance's root. A path that is not empty but leads back
                // to the root is refused.
                if (!target || (target == &node && !o["path"].get<std::string>().empty())) {
                    err("overrides", "the template has no node at '" + o["path"].get<std::string>() + "'");
                    continue;
                }
                json rest = o;
                rest.erase("path");
                // Besides being reported, these keys are removed from the copy, so that the
                // ApplyNodeKeys call below does not act on them.
                for (auto it = rest.begin(); it != rest.end(); ++it)
                    if (it.key() == "children" || it.key() == "template" || it.key() == "overrides" ||
                        it.key() == "id")
                        err("overrides", "an override cannot change '" + it.key() + "'");
                rest.erase("children");
                rest.erase("template");
                rest.erase("overrides");
                rest.erase("id");
                std::string rel = o["path"].get<std::string>();
                // ApplyNodeKeys adds the node's own name, so it needs the path of the parent. For
                // "Child/Sub" on the instance "Canvas/Mark" that is "Canvas/Mark/Child"; for
                // "Child" it is the instance's path, and for the root the parent of the instance.
                size_t cut = rel.rfind('/');
                std::string targetParent = cut == std::string::npos ? path : path + "/" + rel.substr(0, cut);
                if (target == &node) targetParent = parentPath;
                // Passing true makes component entries merge into existing components. Their
                // fields are queued after those of the instance itself, so an override wins where
                // both set the same field.
                ApplyNodeKeys(*target, rest, doc, true, targetParent, pending, errors, depth + 1);
            }
    }
}

// With mergeExisting an entry goes to the first component of exactly that type, compared by
// TypeInfo address, and a new one is added only if none is found. Without it two entries of one
// type make two components.
void SceneLoader::ApplyComponents(Node& node, const std::string& path, const json& list, Document& doc,
                                  bool mergeExisting, std::vector<PendingFields>& pending, LoadErrors& errors) {
    for (auto& c : list) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
            errors.push_back({doc.file, path, "", "", "a component needs a \"type\""});
            continue;
        }
        const std::string type = c["type"].get<std::string>();
        const TypeInfo* info = TypeRegistry::Instance().Find(type);
        if (!info) {
            errors.push_back({doc.file, path, type, "", "unknown component type"});
            continue;
        }
        Component* comp = nullptr;
        if (mergeExisting)
            for (auto& existing : node.Components())
                if (existing->Type() == info) {
                    comp = existing.get();
                    break;
                }
        if (!comp) {
            // Asked only when a component has to be made; one that the node already has can still
            // be given fields.
            if (!info->Creatable()) {
                errors.push_back({doc.file, path, type, "", "this type cannot be created from scene data"});
                continue;
            }
            comp = node.AddComponent(info->Create());
        }
        // "type" and "enabled" are taken out of a copy because they are not looked up as fields of
        // the type. "enabled" takes effect here and does not wait for SetFields.
        json fields = c;
        fields.erase("type");
        if (fields.contains("enabled")) {
            if (!fields["enabled"].is_boolean()) errors.push_back({doc.file, path, type, "enabled", "expected true or false"});
            else comp->enabled_ = fields["enabled"].get<bool>();
            fields.erase("enabled");
        }
        // Unknown names stay in the queued fields, and SetFields passes over them, so each is
        // reported once.
        for (auto it = fields.begin(); it != fields.end(); ++it)
            if (!info->FindField(it.key())) errors.push_back({doc.file, path, type, it.key(), "unknown field"});
        pending.push_back({comp, std::move(fields), &doc, path, type});
    }
}

// Entries run in the order they were queued, so the last value for a field stands. References are
// looked up in the Document that queued the entry.
void SceneLoader::SetFields(std::vector<PendingFields>& pending, LoadErrors& errors) {
    for (auto& p : pending) {
        const TypeInfo* info = p.component->Type();
        for (auto it = p.fields.begin(); it != p.fields.end(); ++it) {
            const FieldInfo* f = info->FindField(it.key());
            if (!f) continue;  // reported already
            std::string why;
            bool ok = false;
            // Catching per field turns one failing reader into an error with its node, component
            // and field, and the remaining fields are still read.
            try {
                ok = f->read(*p.component, *it, *p.doc, why);
            } catch (const std::exception& e) {
                why = std::string("unreadable value: ") + e.what();
            }
            if (!ok) errors.push_back({p.doc->file, p.nodePath, p.type, it.key(), why});
        }
    }
    pending.clear();
}

}  // namespace sea
