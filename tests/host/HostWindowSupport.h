#pragma once

// What a host needs before it shows plug-in windows on a bare X server. Shared by the host test
// and the idle-cost benchmark.
namespace r958host
{
/** A bare X server (Xvfb, no window manager) lacks atoms that JUCE's windows read, such as
    WM_STATE, and Xlib ends the process on the first read of a missing one. Creates them once,
    on a connection of its own that stays open so that the server keeps them. */
void createWindowManagerAtoms();
}
