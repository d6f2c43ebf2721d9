#pragma once
// What the back key and the start view read of the ad manager beyond the loader's view of it.
// The ad manager implements this next to AdManagerView; the shell reaches it by a cast from
// AdManagerView::Instance(), and a manager without it reads as "no native ad, no special build".
namespace seaside {

class AdManagerBackKeyView {
  public:
    virtual ~AdManagerBackKeyView() = default;

    /// A native ad is on screen now.
    virtual bool isNativeADShowing() const = 0;
    /// Oppo: the build ships in the channel's game centre.
    virtual bool isOppoGame() const = 0;
    /// Vivo: the build carries the aggregated ads.
    virtual bool isVivoJuHe() const = 0;
    /// Vivo: the build ships as a children's game.
    virtual bool isVivoErTongYouXi() const = 0;
    /// The channel counts as domestic.
    virtual bool IsGuoNei() const = 0;
    /// Closes the native ad on screen.
    virtual void StaticCloseNative() = 0;
    /// Opens the Vivo channel's own exit dialog.
    virtual void VivoExit() = 0;
};

}  // namespace seaside
