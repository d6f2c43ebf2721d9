/*
 * Forwards a panel's two step calls to the ViewDisplay found on the same node at call time.
 */
#include "ui/ViewController.h"

#include "platform/core/Node.h"
#include "ui/ViewDisplay.h"

namespace seaside {

void ViewController::Play() {
    if (ViewDisplay* d = GetNode().GetComponent<ViewDisplay>()) d->Show();
}

void ViewController::End() {
    if (ViewDisplay* d = GetNode().GetComponent<ViewDisplay>()) d->Hide();
}

}  // namespace seaside
