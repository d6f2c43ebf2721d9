#pragma once
// The in-game settings menu: a small button (settingBtn) that fans its entries (ButtonItem
// children) out of itself along rows or columns, with a short wobble, behind an invisible
// full-screen mask that closes the menu when tapped. Entries go to the start scene or the map
// through the SceneChangeCtrl on the menu's node (added when missing).
//
// Scene wiring: the menu node carries ButtonPackage (and optionally a ViewItemDisplay for
// Show/Hide); its entries are children with a ButtonItem each, a CanvasGroup and a button; the
// fields settingBtn, cancelBtn, startBtn and mapBtn name those buttons. Put the menu in a canvas
// of its own above the game's canvases: the mask is made as the first child of that canvas, so
// while the menu is open it catches every tap that misses the menu's own buttons.
//
// Closing the menu, by cancelBtn or by the mask, always releases the mask, so the next tap
// reaches the game.
#include <vector>

#include "core/MyMessage.h"
#include "core/Singleton.h"
#include "platform/core/Node.h"
#include "platform/scene/SceneEvent.h"
#include "ui/ButtonItem.h"

namespace sea {
class Button;
}

namespace seaside {

class ButtonPackage : public Singleton<ButtonPackage> {
  public:
    /// The menu's entries; every ButtonItem among the children (inactive ones too) when empty.
    std::vector<sea::Ref<ButtonItem>> items;
    /// The menu is open.
    bool isOpen = false;
    /// Distance between slots, in the entries' local units.
    float space = 200;
    sea::Ref<sea::Button> cancelBtn;
    sea::Ref<sea::Button> startBtn;
    sea::Ref<sea::Button> settingBtn;
    /// Optional.
    sea::Ref<sea::Button> mapBtn;
    MyMessage finMsg;
    sea::SceneEvent finEvent;
    /// The invisible full-screen click catcher, made on the first open.
    sea::Ref<sea::Node> mask;

    /// Collects the entries, lays them out closed at once and wires the buttons.
    void OnCreated() override;

    /// Lays the entries out open (true) or closed over `time` seconds (negative: 0.3 s).
    void ChangeDisplay(bool value, float time);
    /// Toggles open and closed over `time` seconds (negative: 0.3 s).
    void ChangeDisplay(float time);
    /// Opens the menu: the mask (made on the first call) catches taps, the entries fan out.
    void DisplayType1();
    /// Closes the menu and releases the mask; with the photo panel present, hides it and Finish().
    void DisplayType2();
    /// A tap on the mask: DisplayType2(), then the mask lets taps through.
    void CloseMask();
    /// Closes the entries and releases the mask, without the photo-panel handling.
    void CloseMask_();
    /// Sends finMsg and raises finEvent.
    void Finish();
    /// Shows or hides the ViewItemDisplay on the menu's node (logged no-op without one).
    void Show();
    void Hide();

  private:
    void WireButtons();
    void PrepareLikeEntries();
    void HideMoreOnVivo();
    void ReleaseMask();
};

}  // namespace seaside
