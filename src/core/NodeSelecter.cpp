/*
 * Finds nodes by trying a series of names and returning the first hit, or null. Find tries the
 * name as given and then its LowerName form; the button, trigger and drag item searches add
 * suffixes and go through Find for each.
 */
#include "core/NodeSelecter.h"

#include "core/NodeTreeExtensions.h"
#include "platform/core/Engine.h"

namespace seaside {

namespace {

// A path from a scene root; a bare name also matches an active node at any depth.
sea::Node* Lookup(const sea::Engine& engine, const std::string& name) {
    if (sea::Node* n = engine.FindNode(name)) return n;
    if (name.find('/') == std::string::npos) return engine.FindNodeByName(name);
    return nullptr;
}

}  // namespace

sea::Node* NodeSelecter::Find(const std::string& name) {
    sea::Engine* engine = sea::Engine::TryGet();
    if (!engine) return nullptr;
    if (sea::Node* n = Lookup(*engine, name)) return n;
    return Lookup(*engine, NodeTreeExtensions::LowerName(name));
}

sea::Node* NodeSelecter::FindWithExpand(const std::string& name,
                                        const std::vector<std::string>& expandNames) {
    // Given suffixes come before their LowerName forms, so FindButton("Door") starts with
    // Door_Button and Door_Btn. The extra candidates convert the suffix alone, whereas the
    // fallback in Find converts the whole name.
    std::vector<std::string> candidates = expandNames;
    for (const std::string& suffix : expandNames) candidates.push_back(NodeTreeExtensions::LowerName(suffix));
    for (const std::string& suffix : candidates)
        if (sea::Node* n = Find(name + "_" + suffix)) return n;
    return nullptr;
}

sea::Node* NodeSelecter::FindButton(const std::string& name) {
    return FindWithExpand(name, {"Button", "Btn"});
}

sea::Node* NodeSelecter::FindTrigger(const std::string& name) {
    return FindWithExpand(name, {"Trigger", "TriggerActivation"});
}

sea::Node* NodeSelecter::FindDragItem(const std::string& name) {
    return FindWithExpand(name, {"DragItem", "Drag"});
}

}  // namespace seaside
