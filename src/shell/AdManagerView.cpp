/*
 * Keeps the provider in a function-local static and asks it again on each Instance() call, so no
 * manager pointer is cached here.
 */
#include "shell/AdManagerView.h"

namespace seaside {

namespace {
std::function<AdManagerView*()>& Provider() {
    static std::function<AdManagerView*()> provider;
    return provider;
}
}  // namespace

AdManagerView* AdManagerView::Instance() {
    auto& p = Provider();
    return p ? p() : nullptr;
}

void AdManagerView::SetProvider(std::function<AdManagerView*()> provider) {
    Provider() = std::move(provider);
}

}  // namespace seaside
