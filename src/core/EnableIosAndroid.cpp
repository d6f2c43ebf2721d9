/*
 * Hides the iOS nodes before showing the Android ones, so a node in both lists ends up active.
 */
#include "core/EnableIosAndroid.h"

namespace seaside {

void EnableIosAndroid::OnCreated() {
    for (auto& n : iosItems)
        if (n) n->SetActive(false);
    for (auto& n : androidItems)
        if (n) n->SetActive(true);
}

}  // namespace seaside
