#pragma once
// A stand-in for the ad manager: plain fields the test sets, and a log of the hooks called.
#include <string>
#include <vector>

#include "shell/AdManagerView.h"

namespace shelltest {

class FakeAdManager : public seaside::AdManagerView {
  public:
    seaside::ADType channel = seaside::ADType::Google;
    std::string startScene = "Start", mapScene = "Map";
    bool hideAllAD = false, nativeReady = false, skipAll = false, skipFirst = false;
    std::vector<std::string> nativeNames{"map", "ditu", "地图"};
    std::vector<std::string> reviewNames{""};
    /// Channels that show native ads on loading screens, as the real manager's default list.
    std::vector<seaside::ADType> nativeChannels{seaside::ADType::Google, seaside::ADType::Honor,
                                                seaside::ADType::HonorHaiWai};
    /// Every hook called, in order: "start(Map)", "end", "review", "hideBanner", ...
    std::vector<std::string> calls;

    seaside::ADType aDType() const override { return channel; }
    std::string StartSceneName() const override { return startScene; }
    std::string MapSceneName() const override { return mapScene; }
    bool IsHideAllAD() const override { return hideAllAD; }
    bool isNativeADReady() const override { return nativeReady; }
    bool isSkipAllNativeAD() const override { return skipAll; }
    bool isSkipFirstNativeAD() const override { return skipFirst; }
    void SetSkipFirstNativeAD(bool value) override { skipFirst = value; }
    std::vector<std::string> theNamesShowNativeAD() const override { return nativeNames; }
    std::vector<std::string> theNamesShowReview() const override { return reviewNames; }
    bool IsNativeADDisplayed() const override {
        for (auto c : nativeChannels)
            if (c == channel) return true;
        return false;
    }
    void OnSceneLoadStart(const std::string& sceneName) override {
        calls.push_back("start(" + sceneName + ")");
    }
    void OnSceneLoadEnd() override { calls.push_back("end"); }
    void StaticShowReview() override { calls.push_back("review"); }
    void StaticHideBanner() override { calls.push_back("hideBanner"); }
    void StaticShowBanner() override { calls.push_back("showBanner"); }
    void IsNativeReady() override { calls.push_back("isNativeReady"); }

    /// Whether a hook was called (anywhere in the log).
    bool Called(const std::string& call) const {
        for (auto& c : calls)
            if (c == call) return true;
        return false;
    }
};

}  // namespace shelltest
