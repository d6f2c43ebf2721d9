#pragma once
// What a dress-up record places: a node template by resource path ("templates/<path>.json"), or a
// scene node that is copied (the authored items a builder found). Data files and scene data
// write the resource path, or null for none.
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Node.h"
#include "platform/reflect/FieldTraits.h"

namespace seaside {

struct NodeTemplate {
    /// Resource path of a node template; used when no node is set.
    std::string path;
    /// A scene node to copy instead of a template.
    sea::Ref<sea::Node> node;

    /// A template by resource path.
    static NodeTemplate FromPath(std::string p) { return NodeTemplate{std::move(p), {}}; }
    /// A copy of a scene node.
    static NodeTemplate FromNode(sea::Node* n) { return NodeTemplate{{}, sea::Ref<sea::Node>(n)}; }

    /// True when there is something to place (a path, or a node that still exists).
    bool IsSet() const { return node ? true : !path.empty(); }
    /// A new copy under `parent`, active, at the template's own local placement; nullptr (logged
    /// by the template loader) when the template is missing or broken, or when nothing is set.
    sea::Node* Instantiate(sea::Node* parent) const;
    /// Width and height of the template root's rectangle; zero when it has none or is missing.
    sea::Vec2 Size() const;
    /// The path, or the node's path, for messages.
    std::string Describe() const;
    /// Same path and node.
    bool operator==(const NodeTemplate& o) const { return path == o.path && node == o.node; }
    /// A node inside a copied subtree follows the copy.
    void RemapRefs(const sea::RefRemap& m) { node = m.Map(node); }
};

}  // namespace seaside

/// A resource path (its form checked) or null.
template <>
struct sea::FieldTraits<seaside::NodeTemplate> {
    static bool Read(const json& j, seaside::NodeTemplate& out, RefResolver&, std::string& why);
    static json Write(const seaside::NodeTemplate& v) { return v.path.empty() ? json(nullptr) : json(v.path); }
};
