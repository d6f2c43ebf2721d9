#pragma once
// The map scene: one button per level on an illustrated map, a mark per level and the
// player's marker. Choosing a level zooms the map towards its button, walks the marker to its
// mark, stores the choice and, 2 s later, loads "Level" + the 1-based level number. Only the
// first choice counts; the scene is left soon after it.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace sea {
class Button;
class Node;
class TypeRegistry;
}  // namespace sea

namespace seaside {

class ScaleController;
class ViewDisplay;
class ViewItemDisplay;

class MapSceneTemplate : public sea::Component {
  public:
    /// Not used by the map's logic (scene data may point it anywhere).
    sea::Ref<sea::Node> targetTran;
    /// The level buttons in level order (index 0 = level 1).
    std::vector<sea::Ref<sea::Button>> buttons;
    /// One marker place per level, in the same order as the buttons.
    std::vector<sea::Ref<sea::Node>> marks;
    /// The player's marker, re-parented under a mark.
    sea::Ref<sea::Node> playerMark;
    /// Panels and items shown when the scene starts.
    std::vector<sea::Ref<ViewDisplay>> viewDisplays;
    std::vector<sea::Ref<ViewItemDisplay>> viewItemDisplays;
    /// Zooms the map towards the chosen button.
    sea::Ref<ScaleController> scaleController;
    /// Resource path of the effect template spawned on the chosen button; empty for none.
    std::string EffectGO;
    /// Set by the first level choice; later clicks are ignored.
    bool LevelBtnIsClicked = false;
    /// Scene name of the chosen level; empty until one is chosen.
    std::string levelName;

    /// Wires the buttons and marks (each renamed to its index), shows the views and places the
    /// player's marker on the level chosen last.
    void OnFirstFrame() override;

    /// Chooses the level with 0-based index `levelIndex`; ignored after the first choice and
    /// for an index without both a button and a mark (logged).
    void LevelBtnClick(int levelIndex);
    /// Loads the chosen level through the scene loader.
    void ToLevel();
    /// Puts the player's marker on the mark of the level chosen last, clamped to the marks.
    void LoadData();

    /// Registers the type, its fields and its operations.
    static void Register(sea::TypeRegistry& registry);

  private:
    void WireClick(sea::Button& button, sea::Node& node, size_t index);
    void OnIndexedClick(const sea::Ref<sea::Node>& node);
};

}  // namespace seaside
