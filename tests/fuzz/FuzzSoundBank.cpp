// Fuzzes the sound bank: the input is sounds/bank.json, its clips looked up in the content root.
// Whatever the input, every loaded clip is a regular file inside the root.
#include <cstdlib>

#include "FuzzTarget.h"
#include "platform/audio/SoundBank.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Prepare();
    static const sea::ResourceLocator content(fuzz::ContentRoot());
    sea::SoundBank bank;
    const bool ok = bank.Parse(fuzz::Text(data, size), content);
    if (!ok && bank.Problems().empty()) std::abort();
    for (const std::string& name : bank.GroupNames()) {
        const sea::SoundGroup* group = bank.FindGroup(name);
        if (!group || group->clips.empty()) std::abort();
        for (const sea::SoundClip& clip : group->clips)
            if (!content.IsFile(clip.file) || !(group->volume >= 0 && group->volume <= 1)) std::abort();
    }
    return 0;
}
