/*
 * Runs a level-selection map: it wires buttons and marks to one click path, places the player's
 * marker and starts the chosen level. OnFirstFrame names each wired node by its index, and a click
 * turns that name back into the number given to LevelBtnClick. That method starts the effects,
 * saves the choice and schedules ToLevel, which loads the scene in levelName. LevelBtnIsClicked
 * makes the first accepted click the only one.
 */
#include "shell/MapSceneTemplate.h"

#include <algorithm>
#include <charconv>

#include "core/MyPlaySound.h"
#include "core/PlayerSaveData.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Instantiate.h"
#include "platform/tween/NodeTweens.h"
#include "platform/widgets/Button.h"
#include "shell/MySceneLoader.h"
#include "shell/ScaleController.h"
#include "ui/ViewDisplay.h"
#include "ui/ViewItemDisplay.h"

namespace seaside {

void MapSceneTemplate::OnFirstFrame() {
    // A missing entry is logged and skipped without shifting the rest, so position i means the
    // same level in buttons and marks.
    for (size_t i = 0; i < buttons.size(); ++i) {
        sea::Button* button = buttons[i].Get();
        if (!button) {
            sea::Log::Error("MapSceneTemplate on '" + GetNode().Path() + "': level button " +
                            std::to_string(i) + " is missing");
            continue;
        }
        WireClick(*button, button->GetNode(), i);
    }
    for (size_t i = 0; i < marks.size(); ++i) {
        sea::Node* mark = marks[i].Get();
        if (!mark) {
            sea::Log::Error("MapSceneTemplate on '" + GetNode().Path() + "': mark " + std::to_string(i) +
                            " is missing");
            continue;
        }
        // A mark may be a plain node, so it is given a button when it has none.
        WireClick(*mark->GetOrAddComponent<sea::Button>(), *mark, i);
    }
    for (auto& view : viewDisplays)
        if (auto* v = view.Get()) v->Show();
    for (auto& item : viewItemDisplays)
        if (auto* v = item.Get()) v->Show();
    LevelBtnIsClicked = false;
    LoadData();
}

void MapSceneTemplate::WireClick(sea::Button& button, sea::Node& node, size_t index) {
    // The handler reads the index back from the node's name, so a mark and the button of the
    // same level choose the same level.
    node.SetName(std::to_string(index));
    sea::Ref<MapSceneTemplate> self(this);
    sea::Ref<sea::Node> target(node);
    // The listener keeps refs instead of raw pointers: the map is tested here and the node in
    // OnIndexedClick, so a click does nothing once either is gone.
    button.onClick.AddListener([self, target] {
        if (auto* map = self.Get()) map->OnIndexedClick(target);
    });
}

void MapSceneTemplate::OnIndexedClick(const sea::Ref<sea::Node>& node) {
    if (!node) return;
    const std::string& name = node->Name();
    int index = 0;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), index);
    // The whole name has to be a number: "3" passes, while "3a" parses as 3 but stops before the
    // "a" and is refused, as is an empty name.
    if (ec != std::errc{} || end != name.data() + name.size()) {
        sea::Log::Error("MapSceneTemplate: clicked node '" + node->Path() +
                        "' is not named by a level index");
        return;
    }
    LevelBtnClick(index);
}

void MapSceneTemplate::LoadData() {
    if (marks.empty()) {
        sea::Log::Error("MapSceneTemplate on '" + GetNode().Path() + "': no marks to place the player on");
        return;
    }
    // With 5 marks a saved level of 7 becomes 4 and a negative one becomes 0. The empty check
    // above has to come first, because std::clamp requires an upper bound not below the lower one.
    const int last = std::clamp(PlayerSaveData::GetLastLevel(), 0, int(marks.size()) - 1);
    sea::Node* mark = marks[size_t(last)].Get();
    sea::Node* player = playerMark.Get();
    if (!mark || !player) return;
    player->SetParent(mark, true);
    // Position and scale are set after the change of parent, so they are relative to the mark and
    // the marker sits on its origin.
    player->SetLocalPosition({0, 0, 0});
    player->SetLocalScale({1, 1, 1});
}

void MapSceneTemplate::LevelBtnClick(int levelIndex) {
    if (LevelBtnIsClicked) return;
    // Both lists must cover the index: with 8 buttons and 6 marks, index 6 is refused.
    const bool known =
        levelIndex >= 0 && size_t(levelIndex) < buttons.size() && size_t(levelIndex) < marks.size();
    sea::Button* button = known ? buttons[size_t(levelIndex)].Get() : nullptr;
    if (!button) {
        sea::Log::Error("MapSceneTemplate: level " + std::to_string(levelIndex) + " has no button and mark");
        return;
    }
    // Set only once the level is accepted, so a refused click leaves the map usable.
    LevelBtnIsClicked = true;
    MyPlaySound::Play("click_btn");

    sea::Node& buttonNode = button->GetNode();
    if (auto* zoom = scaleController.Get()) {
        // The zoom gets the button's position negated: a button at (300, -120, 0) gives (-300,
        // 120, 0).
        zoom->zoomPos = sea::Vec3{0, 0, 0} - buttonNode.LocalPosition();
        zoom->ToZoom();
    }
    if (!EffectGO.empty()) sea::InstantiateTemplate(EffectGO, &buttonNode);

    sea::Node* mark = marks[size_t(levelIndex)].Get();
    if (sea::Node* player = playerMark.Get(); player && mark) {
        // The new parent comes first, so that the move's target of zero is the mark's own origin.
        player->SetParent(mark, true);
        sea::NodeTweens::DoLocalMove(*player, {0, 0, 0}, 1);
    }

    // The second half of the pulse starts 0.5 s later, when the button may no longer exist; the
    // ref lets the callback notice that.
    sea::Ref<sea::Node> pulsed(buttonNode);
    sea::NodeTweens::DoScale(buttonNode, 1.2f, 0.5f).OnComplete([pulsed] {
        if (auto* n = pulsed.Get()) sea::NodeTweens::DoScale(*n, 1.0f, 0.2f);
    });

    PlayerSaveData::SetLastLevel(levelIndex);
    // Indices count from 0 and scene names from 1, so index 0 loads "Level1". The name is kept in
    // a field because ToLevel runs later and takes no argument.
    levelName = "Level" + std::to_string(levelIndex + 1);
    // Two seconds leave room for the marker's 1 s move and the button's 0.7 s pulse before the
    // scene changes.
    sea::Engine::Get().Invoke(*this, "ToLevel", 2);
}

void MapSceneTemplate::ToLevel() {
    MySceneLoader::LoadScene(levelName);
}

void MapSceneTemplate::Register(sea::TypeRegistry& r) {
    r.Add<MapSceneTemplate, sea::Component>("MapSceneTemplate")
        .Field("targetTran", &MapSceneTemplate::targetTran)
        .Field("buttons", &MapSceneTemplate::buttons)
        .Field("marks", &MapSceneTemplate::marks)
        .Field("playerMark", &MapSceneTemplate::playerMark)
        .Field("viewDisplays", &MapSceneTemplate::viewDisplays)
        .Field("viewItemDisplays", &MapSceneTemplate::viewItemDisplays)
        .Field("scaleController", &MapSceneTemplate::scaleController)
        .Field("EffectGO", &MapSceneTemplate::EffectGO).NamesTemplate()
        .Method("LevelBtnClick", &MapSceneTemplate::LevelBtnClick)
        .Method("ToLevel", &MapSceneTemplate::ToLevel)
        .Method("LoadData", &MapSceneTemplate::LoadData);
}

}  // namespace seaside
