/*
 * Init() runs before Play(), so a subclass can prepare there what Play() needs.
 */
#include "ui/UIAnimBase.h"

namespace seaside {

void UIAnimBase::OnFirstFrame() {
    Init();
    if (autoStart) Play();
}

}  // namespace seaside
