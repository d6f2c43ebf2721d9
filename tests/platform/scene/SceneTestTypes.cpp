/*
 * Supplies the type registration and the file helpers that the scene tests share. RegisterTypes
 * has to run before a scene naming these components is loaded, since the registry ties the JSON
 * names to members and methods. The other two functions prepare an empty content folder and fill
 * it.
 */
#include "SceneTestTypes.h"

#include <unistd.h>

namespace scenetest {

void RegisterTypes() {
    auto& r = sea::TypeRegistry::Instance();
    // The counters played and lastValue are left out, so scene data cannot set them.
    r.Add<Holder, sea::Component>("Holder")
        .Field("count", &Holder::count)
        .Field("speed", &Holder::speed)
        .Field("label", &Holder::label)
        .Field("mood", &Holder::mood)
        .Field("offset", &Holder::offset)
        .Field("tint", &Holder::tint)
        .Field("other", &Holder::other)
        .Field("peer", &Holder::peer)
        .Field("list", &Holder::list)
        .Field("message", &Holder::message)
        .Field("onDone", &Holder::onDone)
        .Field("onValue", &Holder::onValue)
        .Method("Play", &Holder::Play)
        .Method("SetValue", &Holder::SetValue);
    r.Add<SpecialHolder, Holder>("SpecialHolder").Field("special", &SpecialHolder::special);
}

std::filesystem::path MakeContentRoot(const std::string& tag) {
    // The tag keeps tests of one process apart, and the process id keeps test programs running
    // side by side from deleting each other's files.
    auto root = std::filesystem::temp_directory_path() /
                ("seaside-scene-" + tag + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "scenes");
    std::filesystem::create_directories(root / "templates");
    return root;
}

void WriteFile(const std::filesystem::path& p, const std::string& text) {
    std::filesystem::create_directories(p.parent_path());
    // The temporary stream is closed at the end of this statement, so the text can be read back at
    // once.
    std::ofstream(p) << text;
}

}  // namespace scenetest
