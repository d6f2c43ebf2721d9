#pragma once
// `seaside --check`: everything the game would trip on, found before it runs. The build list
// (readable, naming at least one scene, each a scene file), the string tables, every scene and
// template file, every template named by a template-path field, every picture named ("art/...": a
// readable picture, and its sidecar), the dress-up assets and the sound bank with each of its clips.
// Each problem is one located error.
#include <string>
#include <unordered_set>

#include "platform/scene/LoadError.h"
#include "platform/scene/SceneLoader.h"
#include "platform/services/ResourceLocator.h"

namespace seaside {

class ContentCheck {
public:
    explicit ContentCheck(const sea::ResourceLocator& content);

    /// Runs every check; the errors found, in the order found. Needs the component types registered.
    sea::LoadErrors Run();
    /// How many scene and template files were checked by the last Run.
    int FilesChecked() const { return filesChecked_; }

private:
    struct Walker;
    void CheckBuildList();
    void CheckDocument(const std::string& file);
    void CheckNamedTemplate(const std::string& path, const sea::LoadError& where);
    void CheckPicture(const std::string& named, const sea::LoadError& where);
    void CheckSounds();

    const sea::ResourceLocator& content_;
    sea::SceneLoader loader_;
    sea::LoadErrors errors_;
    std::unordered_set<std::string> checkedTemplates_;
    std::unordered_set<std::string> checkedPictures_;
    int filesChecked_ = 0;
};

/// Checks the content root at `contentRoot`, prints every error and a summary to standard error;
/// the exit code: 0 clean, 2 with errors.
int CheckContent(const std::string& contentRoot);

}  // namespace seaside
