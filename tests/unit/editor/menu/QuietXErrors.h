#pragma once

#include <dlfcn.h>

namespace menutest
{
/** Xlib's default error handler ends the process. Under Xvfb, with no window manager, JUCE's
    set-up of a titled window names atoms that do not exist yet; a plug-in (unlike a JUCE app)
    installs no handler of its own, so tests that open real windows install a quiet one. */
inline void quietXErrors()
{
    static const bool installed = []
    {
        void* lib = dlopen ("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);

        if (lib == nullptr)
            lib = dlopen ("libX11.so.6", RTLD_LAZY);

        using Handler = int (*) (void*, void*);
        using SetHandler = Handler (*) (Handler);

        if (lib != nullptr)
            if (auto set = reinterpret_cast<SetHandler> (dlsym (lib, "XSetErrorHandler")))
                set ([] (void*, void*) { return 0; });

        return true;
    }();

    (void) installed;
}
}
