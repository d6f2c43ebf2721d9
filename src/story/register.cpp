/*
 * Passes the caller's type registry to both story components so that each registers itself there.
 */
#include "story/register.h"

#include "platform/reflect/TypeRegistry.h"
#include "story/PlotDialogueDisplay.h"
#include "story/PlotDialogueDisplayCreater.h"

namespace seaside {

void RegisterStory(sea::TypeRegistry& r) {
    PlotDialogueDisplayCreater::Register(r);
    PlotDialogueDisplay::Register(r);
}

}  // namespace seaside
