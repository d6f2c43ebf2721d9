/*
 * Maps each default sound to a string literal, so the returned view stays valid; a number without
 * a case reaches the empty result.
 */
#include "core/SoundName.h"

namespace seaside {

std::string_view SoundNameText(SoundName name) {
    switch (name) {
        case SoundName::Btn:
            return "click_btn";
        case SoundName::MusicBtn:
            return "dianji";
        case SoundName::SmallSuccess:
            return "xiaochenggong";
        case SoundName::Cheer:
            return "hecai";
        case SoundName::Error:
            return "错误音";
    }
    return {};
}

}  // namespace seaside
