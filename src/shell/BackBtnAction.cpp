/*
 * Polls the back key each frame and turns a press into one of two actions: closing the native ad
 * on screen, or an exit request chosen by ad channel. OnTick settles the ad case first and calls
 * Exit only when no native ad shows. Exit passes the request to the ad manager itself or to
 * ExitCalls, as a plugin method or a dialog type name.
 */
#include "shell/BackBtnAction.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/reflect/TypeRegistry.h"
#include "ads/MyADManager.h"
#include "shell/ExitCalls.h"
#include "shell/GameSceneRunManager.h"
#include "shell/NativeLoadingView.h"

namespace seaside {

namespace {
constexpr const char* kBackKey = "Escape";
constexpr const char* kExitDialog = "ExitWithRecommendedGame";
constexpr const char* kOverseasExitDialog = "ExitWithRecommendedGame_HonorOverseas";

// The comparison is strict, so a time scale of exactly 0.1 counts as paused.
bool Running() {
    return sea::Engine::Get().Time().TimeScale() > 0.1f;
}

void PluginShowExit() {
    sea::Log::Info("Zorbel ShowExit");
    ExitCalls::CallPlugin("ShowExit");
}

/// Ends every native-ad loading view, wherever it waits (the loader's screen lives across loads).
void EndNativeLoadingViews() {
    for (NativeLoadingView* v : sea::Engine::Get().FindComponents<NativeLoadingView>())
        sea::CallMethod(*v, "AnimEnd");
}
}  // namespace

void BackBtnAction::Register(sea::TypeRegistry& r) {
    r.Add<BackBtnAction, sea::Component>("BackBtnAction")
        .Field("backActionType", &BackBtnAction::backActionType)
        .Method("Exit", &BackBtnAction::Exit);
}

void BackBtnAction::OnTick() {
    MyADManager* ad = MyADManager::Instance.Get();
    if (!ad) return;
    const bool pressed = sea::Input::GetKeyDown(kBackKey);
    if (ad->isNativeADShowing) {
        if (pressed && MyADManager::IsNativeADDisplayed() && ad->aDType != ADType::Google) {
            MyADManager::StaticCloseNative();
            EndNativeLoadingViews();
        }
        // Returns even when the ad was not closed, so a press never leaves the game from under a
        // visible native ad.
        return;
    }
    if (pressed) Exit();
}

void BackBtnAction::Exit() {
    if (backActionType != BackActionType::ExitGame) return;
    MyADManager* ad = MyADManager::Instance.Get();
    if (!ad) return;
    const ADType channel = ad->aDType;
    // An Oppo build without isOppoGame fails this test and goes on to the IsGuoNei branch and
    // those after it.
    if (channel == ADType::Oppo && ad->isOppoGame) {
        if (Running()) {
            sea::Log::Info("Zorbel ShowExit");
            ExitCalls::CallPlugin("ExitGame");
        }
    } else if (channel == ADType::Vivo) {
        if (!Running()) return;
        // The recommendation dialog needs isVivoJuHe set and isVivoErTongYouXi clear; the other
        // three combinations use the channel's own exit.
        if (!ad->isVivoJuHe || ad->isVivoErTongYouXi) {
            ad->VivoExit();
        } else {
            ExitCalls::ShowDialog(kExitDialog);
        }
    } else if (ad->IsGuoNei()) {
        if (Running()) ExitCalls::ShowDialog(kExitDialog);
    } else if (channel != ADType::Google && channel != ADType::HonorHaiWai) {
        // The flag is static and so shared by every scene's instance: the press that finds it set
        // calls ShowCommon and clears it, and the next one calls ShowExit.
        if (GameSceneRunManager::IsFirstClickExitBtn) {
            GameSceneRunManager::IsFirstClickExitBtn = false;
            sea::Log::Info("Zorbel ShowCommon");
            ExitCalls::CallPlugin("ShowCommon");
        } else {
            PluginShowExit();
        }
    } else if (Running()) {
        ExitCalls::ShowDialog(kOverseasExitDialog);
    }
}

}  // namespace seaside
