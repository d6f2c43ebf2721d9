#pragma once
// What the app shell reads of the ad manager and calls on it, behind one small interface, so
// that the shell works (and is tested) without the ad subsystem. The ad subsystem installs a
// provider that returns its living manager (or nullptr when there is none); every call site in
// the shell treats nullptr as "no ad manager" and skips the ad step.
#include <functional>
#include <string>
#include <vector>

#include "shell/ADType.h"

namespace seaside {

class AdManagerView {
  public:
    virtual ~AdManagerView() = default;

    /// The ad manager as the provider sees it now; nullptr when none exists or no provider is set.
    static AdManagerView* Instance();
    /// Installs how the shell reaches the ad manager; an empty function means "never one".
    static void SetProvider(std::function<AdManagerView*()> provider);

    // ---- fields the loader reads ----
    /// The build's ad channel.
    virtual ADType aDType() const = 0;
    /// The first scene ("Start" by default).
    virtual std::string StartSceneName() const = 0;
    /// The map scene ("Map" by default).
    virtual std::string MapSceneName() const = 0;
    /// No ad of any kind is requested.
    virtual bool IsHideAllAD() const = 0;
    /// A native ad is loaded.
    virtual bool isNativeADReady() const = 0;
    /// Honor: native-ad loading screens are never shown.
    virtual bool isSkipAllNativeAD() const = 0;
    /// Honor: the next native-ad loading screen is skipped.
    virtual bool isSkipFirstNativeAD() const = 0;
    /// Written by the loader once it has skipped that one screen.
    virtual void SetSkipFirstNativeAD(bool value) = 0;
    /// Lower-case scene names whose load shows the native-ad loading screen.
    virtual std::vector<std::string> theNamesShowNativeAD() const = 0;
    /// Lower-case scene names whose load asks for the in-app review.
    virtual std::vector<std::string> theNamesShowReview() const = 0;
    /// Whether this channel shows native ads on loading screens.
    virtual bool IsNativeADDisplayed() const = 0;

    // ---- hooks the shell calls ----
    /// A scene load begins, with the target's name (empty for a load by build index).
    virtual void OnSceneLoadStart(const std::string& sceneName) = 0;
    /// The new scene has become active and the fade back has begun.
    virtual void OnSceneLoadEnd() = 0;
    /// Asks for the in-app review.
    virtual void StaticShowReview() = 0;
    virtual void StaticHideBanner() = 0;
    virtual void StaticShowBanner() = 0;
    /// Asks the native plugin whether a native ad is ready (the answer arrives later).
    virtual void IsNativeReady() = 0;
};

}  // namespace seaside
