/*
 * Loads Xlib at run time, opens a private display connection and interns a fixed list of
 * window-manager atoms on it, giving up quietly when the library or the display is unavailable.
 */
#include "tests/host/HostWindowSupport.h"

#include <dlfcn.h>
#include <initializer_list>

namespace r958host
{
void createWindowManagerAtoms()
{
    // The initialiser of a function-local static runs once, so later calls neither reconnect nor
    // retry after a failure.
    static void* display = []() -> void*
    {
        auto* x11 = dlopen ("libX11.so.6", RTLD_NOW | RTLD_GLOBAL);

        if (x11 == nullptr)
            return nullptr;

        using OpenDisplay = void* (*) (const char*);
        using InternAtom = unsigned long (*) (void*, const char*, int);
        auto openDisplay = reinterpret_cast<OpenDisplay> (dlsym (x11, "XOpenDisplay"));
        auto internAtom = reinterpret_cast<InternAtom> (dlsym (x11, "XInternAtom"));
        // A null name makes Xlib use the DISPLAY variable.
        auto* d = openDisplay != nullptr ? openDisplay (nullptr) : nullptr;

        // The final 0 passed to XInternAtom means "not only if it exists", which is what creates a
        // missing atom.
        if (d != nullptr && internAtom != nullptr)
            for (auto* name : { "WM_STATE", "WM_PROTOCOLS", "WM_TAKE_FOCUS", "WM_DELETE_WINDOW", "WM_CHANGE_STATE",
                                "_NET_WM_PING", "_NET_WM_STATE", "_NET_WM_STATE_HIDDEN", "_NET_WM_WINDOW_TYPE",
                                "_NET_FRAME_EXTENTS", "_NET_WORKAREA" })
                internAtom (d, name, 0);   // a round trip: the atom exists when it returns

        return d;
    }();

    (void) display;
}
}
