/*
 * Copies a node subtree in two passes and places the result in a scene. CopyStructure builds the
 * nodes and components and records each original with its copy in a RefRemap; NodeCopier::Copy
 * then copies the fields with that map at hand. Instantiate attaches the tree only after both
 * passes. Templates are built by the scene loader instead and share just the naming and placing
 * steps.
 */
#include "platform/scene/Instantiate.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/SceneManager.h"

namespace sea {

namespace {

// A pair waiting for the field pass. The raw pointers stay valid because the original and the new
// tree own the components throughout that pass.
struct CopiedComponent {
    const Component* from;
    Component* to;
};

std::unique_ptr<Node> CopyStructure(const Node& src, RefRemap& remap, std::vector<CopiedComponent>& comps,
                                    bool& ok) {
    auto dst = std::make_unique<Node>(src.Name());
    remap.Add(src, *dst);
    dst->SetLayer(src.Layer());
    dst->SetTag(src.Tag());
    if (src.HasRect()) dst->SetRect(src.GetRect());
    // With a rect, only z is taken from the local position and x and y are passed as zero. The
    // rect is then set again so that its values are the last ones written.
    dst->SetLocalPosition(src.HasRect() ? Vec3{0, 0, src.LocalPosition().z} : src.LocalPosition());
    if (src.HasRect()) dst->SetRect(src.GetRect());
    dst->SetLocalRotation(src.LocalRotation());
    dst->SetLocalScale(src.LocalScale());
    if (!src.ActiveSelf()) dst->SetActive(false);
    for (auto& c : src.Components()) {
        // Skipped components get no entry in remap, so the field pass has no copy to offer for
        // them.
        if (c->IsDestroying() || !c->Copyable()) continue;
        const TypeInfo* t = c->Type();
        if (!t || !t->Creatable()) {
            Log::Error("Cannot copy '" + src.Path() + "': " + c->TypeName() + " is not a registered component type");
            // The walk continues after a failure so that one attempt logs every unregistered
            // component; Copy then discards the whole tree.
            ok = false;
            continue;
        }
        auto copy = t->Create();
        Component* raw = copy.get();
        remap.Add(*c, *raw);
        raw->SetEnabled(c->Enabled());
        dst->AddComponent(std::move(copy));
        comps.push_back({c.get(), raw});
    }
    for (auto& ch : src.Children()) {
        if (ch->IsDestroying()) continue;
        dst->AdoptChild(CopyStructure(*ch, remap, comps, ok));
    }
    return dst;
}

// Takes ownership in every case: a null parent means a root of the active scene, and when there is
// no scene the node is destroyed on return.
Node* Place(std::unique_ptr<Node> node, Node* parent) {
    if (!node) return nullptr;
    if (parent) return parent->AdoptChild(std::move(node));
    Engine* e = Engine::TryGet();
    Scene* s = e ? e->ActiveScene() : nullptr;
    if (!s) {
        Log::Error("No scene to place '" + node->Name() + "' in");
        return nullptr;
    }
    return s->AdoptRoot(std::move(node));
}

}  // namespace

std::unique_ptr<Node> NodeCopier::Copy(const Node& original) {
    RefRemap remap;
    std::vector<CopiedComponent> comps;
    bool ok = true;
    auto root = CopyStructure(original, remap, comps, ok);
    if (!ok) return nullptr;
    // Runs once the whole structure exists, because a field may refer to a node or component built
    // later. A field on the root that points at a grandchild already finds that grandchild's copy
    // in remap.
    for (auto& c : comps)
        for (const FieldInfo* f : c.from->Type()->AllFields()) f->copy(*c.from, *c.to, remap);
    return root;
}

Node* Instantiate(const Node& original, Node* parent, bool worldPositionStays) {
    auto copy = NodeCopier::Copy(original);
    if (!copy) return nullptr;
    copy->SetName(original.Name() + "(Clone)");
    // Fields are set: now place the copy, which runs its creation hooks when the parent is live.
    const Vec3 worldPos = original.Position();
    const Quat worldRot = original.Rotation();
    Node* placed = Place(std::move(copy), parent);
    // The copied local values are relative to the new parent, so the world pose is written back
    // after placing. Scale is not adjusted: under a parent scaled by 2, the copy looks twice as
    // large as it would without that parent.
    if (placed && worldPositionStays) {
        placed->SetPosition(worldPos);
        placed->SetRotation(worldRot);
    }
    return placed;
}

Node* InstantiateTemplate(const std::string& path, Node* parent) {
    SceneManager* sm = SceneManager::TryGet();
    if (!sm) {
        Log::Error("No scene manager to build the template '" + path + "'");
        return nullptr;
    }
    LoadErrors errors;
    auto node = sm->Loader().BuildTemplate(path, errors);
    if (!node) {
        Log::Error("Template '" + path + "' could not be built:");
        for (auto& e : errors) Log::Error("  " + e.ToString());
        return nullptr;
    }
    node->SetName(node->Name() + "(Clone)");
    return Place(std::move(node), parent);
}

Node* InstantiateTemplate(const std::string& path, Node* parent, Vec3 worldPosition) {
    Node* n = InstantiateTemplate(path, parent);
    // The position is a world position, so it is applied once the parent is known. Hooks that run
    // during placing still see the template's own position.
    if (n) n->SetPosition(worldPosition);
    return n;
}

}  // namespace sea
