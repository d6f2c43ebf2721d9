/*
 * Reads and writes the size held by AppServices, with a floor of 1 both ways, so dividing by it
 * cannot hit zero.
 */
#include "platform/ui/Screen.h"

#include <algorithm>

#include "platform/services/AppServices.h"

namespace sea {

int Screen::Width() {
    return std::max(1, AppServices::Instance().ScreenWidth());
}

int Screen::Height() {
    return std::max(1, AppServices::Instance().ScreenHeight());
}

void Screen::SetSize(int width, int height) {
    AppServices::Instance().SetScreenSize(std::max(1, width), std::max(1, height));
}

}  // namespace sea
