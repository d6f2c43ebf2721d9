#pragma once
// The scene's named particle effects: bursts and splashes created at a world position, each
// gone 10 s after it appears.
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Node.h"
#include "platform/ui/Canvas.h"

namespace seaside {

class ParticleManager : public sea::Component {
  public:
    /// Seconds an effect created here lives.
    static constexpr float EffectLifetime = 10.0f;

    /// The manager created last in the live scenes; nullptr when there is none.
    static ParticleManager* Instance();

    /// Effect templates by resource path; an effect's name is the path's last segment.
    std::vector<std::string> particleArray;
    /// Where effects go without a parent; the nearest canvas above when not set.
    sea::Ref<sea::Canvas> canvas;

    /// Registers the instance and fills in the default canvas.
    void OnCreated() override;

    /// Creates the named effect (case-insensitive: exact name first, then the first name that
    /// contains it) under parentTran or the canvas at a world position, activated and playing;
    /// nullptr, with the name logged, when none matches.
    sea::Node* Show(sea::Vec3 position, const std::string& name, sea::Node* parentTran = nullptr,
                    bool standardization = true);
    /// Creates effect `index` the same way, but neither activates nor plays it; nullptr
    /// ("OutOfRange") for an index outside the list.
    sea::Node* Show(sea::Vec3 position, int index, sea::Node* parentTran = nullptr);
    /// Kept as an entry point for scene data; shows nothing.
    void SmallSuccess(sea::Node* tran);
    /// Shows effect 0 at the origin.
    void Test();

    /// Index of the effect a name selects, or -1.
    int FindIndex(const std::string& name) const;
    /// An effect's name: the last segment of its resource path.
    static std::string EffectName(const std::string& path);

  private:
    sea::Node* Create(size_t index, sea::Vec3 position, sea::Node* parentTran);
};

}  // namespace seaside
