#pragma once
// Builds scenes and node templates from scene data (JSON), validating everything first: a
// document with errors builds nothing and reports every error with file, node path,
// component, field and reason.
//
// A document is {"nodes": [NODE, ...]} (a template has exactly one node). A NODE is
//   {"name": "Panel", "id": "panel", "active": true, "layer": "UI", "tag": "",
//    "position": [x, y, z], "rotation": [ex, ey, ez], "scale": [x, y, z],
//    "rect": {"anchorMin": [x, y], "anchorMax": [x, y], "pivot": [x, y], "pos": [x, y], "size": [w, h],
//             "stretch": true},
//    "components": [{"type": "Image", "enabled": true, "<field>": value, ...}],
//    "children": [NODE, ...]}
// or a template instance {"template": "Prefabs/Mark", ...}: the template is built, then the
// instance's own keys override its root (a component entry of a type the root has sets that
// component's fields; another type is added), "overrides": [{"path": "Child/Sub", "active":
// false, "components": [...]}] reaches into it, and "children" are appended.
// References are node paths from a root of the same document ("Canvas/Panel/Button") or
// "#id"; a reference to a component is {"path": ..., "type": ...}. Inside a template, paths
// start at the template's root name.
// Limits: files as JsonLimits::Scene(); nodes nested at most kMaxNodeDepth deep counting through
// template instances, and at most kMaxTemplateChain templates instancing one another.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>

#include "platform/core/Scene.h"
#include "platform/scene/LoadError.h"
#include "platform/services/ResourceLocator.h"

namespace sea {

class SceneLoader {
public:
    explicit SceneLoader(const ResourceLocator& content);

    /// Builds "scenes/<name>.json" as a scene that is not yet live; nullptr with errors.
    std::unique_ptr<Scene> LoadScene(const std::string& name, int buildIndex, LoadErrors& errors);
    /// Builds a scene from an already parsed document.
    std::unique_ptr<Scene> BuildScene(const std::string& file, const nlohmann::json& doc, const std::string& name,
                                      int buildIndex, LoadErrors& errors);
    /// Builds the template "templates/<path>.json" as a detached node tree; nullptr with errors.
    std::unique_ptr<Node> BuildTemplate(const std::string& path, LoadErrors& errors);
    /// Validates a scene or template file without keeping anything.
    void Check(const std::string& resourcePath, LoadErrors& errors);
    const ResourceLocator& Content() const { return content_; }
    /// Forgets parsed templates (after content changes).
    void ClearCache() { cache_.clear(); }

    /// Parses text through JsonReader with the scene file cap and `maxDepth`; false with `why`
    /// set ("line L, column C: reason"). Kept for older callers: new code calls JsonReader.
    static bool ParseJson(const std::string& text, nlohmann::json& out, std::string& why, int maxDepth = 64);

    /// The deepest nesting of nodes, counted across template instances.
    static constexpr int kMaxNodeDepth = 64;
    /// The longest chain of templates instancing templates.
    static constexpr int kMaxTemplateChain = 16;

private:
    struct Document;
    struct PendingFields;
    bool ReadDocument(const std::string& resourcePath, nlohmann::json& out, LoadErrors& errors);
    std::unique_ptr<Node> BuildNode(const nlohmann::json& j, Document& doc, const std::string& parentPath,
                                    std::vector<PendingFields>& pending, LoadErrors& errors, int depth);
    void ApplyNodeKeys(Node& node, const nlohmann::json& j, Document& doc, bool isInstance,
                       const std::string& parentPath, std::vector<PendingFields>& pending, LoadErrors& errors,
                       int depth);
    void ApplyComponents(Node& node, const std::string& path, const nlohmann::json& list, Document& doc,
                         bool mergeExisting, std::vector<PendingFields>& pending, LoadErrors& errors);
    void SetFields(std::vector<PendingFields>& pending, LoadErrors& errors);
    std::unique_ptr<Node> BuildNestedTemplate(const std::string& path, LoadErrors& errors);
    /// "A -> B -> next": the templates being built, for messages.
    std::string TemplateChain(const std::string& next) const;
    void ResetNesting();

    const ResourceLocator& content_;
    std::unordered_map<std::string, nlohmann::json> cache_;
    std::vector<std::string> templateStack_;  // the chain being built: refuses loops and long chains
    int outerDepth_ = 0;                      // node depth of the instance being built, across files
};

}  // namespace sea
