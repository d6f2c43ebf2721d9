#pragma once
// The ad-manager stand-in of the back-key tests: the loader's fake plus the back-key fields, with
// every call (native close, Vivo exit) logged into the same `calls` list.
#include "shell/AdManagerBackKeyView.h"
#include "shell/FakeAdManager.h"

namespace levelshelltest {

class BackKeyAdManager : public shelltest::FakeAdManager, public seaside::AdManagerBackKeyView {
  public:
    bool nativeShowing = false, oppoGame = false, vivoJuHe = false, vivoErTong = false, guoNei = false;

    bool isNativeADShowing() const override { return nativeShowing; }
    bool isOppoGame() const override { return oppoGame; }
    bool isVivoJuHe() const override { return vivoJuHe; }
    bool isVivoErTongYouXi() const override { return vivoErTong; }
    bool IsGuoNei() const override { return guoNei; }
    void StaticCloseNative() override { calls.push_back("closeNative"); }
    void VivoExit() override { calls.push_back("vivoExit"); }
};

}  // namespace levelshelltest
