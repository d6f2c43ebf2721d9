#pragma once

namespace sea {

/// In sanitized builds, keeps every shared library loaded so far in memory until the process ends.
/// The window system's libraries (display, desktop bus, GL driver) are unloaded when the window
/// closes, and the leak checker, which runs after that, would report what their globals held as
/// leaked. Called once the window and its renderer exist. Does nothing in other builds. The desktop
/// bus library's own lasting buffer is left out of the leak report as well.
void KeepSystemLibrariesLoaded();

}  // namespace sea
