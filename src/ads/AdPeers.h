#pragma once
// Views of other subsystems that the ad code opens without depending on them: the makers' own
// interstitial ("TSInterAD"), the game-over recommendation ("GameOverWithRecommendedGame") and the
// exit dialogs. Each is the first live component of that registered type, asked to "Show".
#include <string>

namespace seaside {

class AdPeers {
  public:
    static constexpr const char* kOwnInterstitial = "TSInterAD";
    static constexpr const char* kGameOverDialog = "GameOverWithRecommendedGame";

    /// Shows the first live component of the registered type `typeName`; false (logged) when the
    /// loaded scenes have none.
    static bool Show(const std::string& typeName);
};

}  // namespace seaside
