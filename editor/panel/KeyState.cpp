/*
 * Answers which modifier keys are down by calling a replaceable function. The default one takes
 * JUCE's real-time state and, on Linux and BSD, corrects Alt with a separate question to the X
 * server. ScopedOverride swaps the function for the length of a scope and then puts back the one
 * it found. The function sits in an unlocked static, so calls and overrides belong on one thread.
 */
#include "KeyState.h"

#include <optional>
#include <utility>

#if JUCE_LINUX || JUCE_BSD
 #include <dlfcn.h>
#endif

namespace KeyState
{
namespace
{
#if JUCE_LINUX || JUCE_BSD
    /** JUCE's own real-time query on X11 answers for Shift, Ctrl and the mouse buttons but keeps
        Alt as the last event left it; this asks the X server for Alt (Mod1) on a connection of
        its own. Empty when X cannot be reached. */
    class AltQuery
    {
    public:
        AltQuery()
        {
            // JUCE has loaded the library already; never pull it in on our own.
            library = dlopen ("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);

            if (library == nullptr)
                return;

            // A symbol that is not found leaves its pointer null, which the check below catches.
            openDisplay = reinterpret_cast<OpenDisplay> (dlsym (library, "XOpenDisplay"));
            closeDisplay = reinterpret_cast<CloseDisplay> (dlsym (library, "XCloseDisplay"));
            rootWindow = reinterpret_cast<RootWindow> (dlsym (library, "XDefaultRootWindow"));
            queryPointer = reinterpret_cast<QueryPointer> (dlsym (library, "XQueryPointer"));

            // The display opens only with all four functions at hand, so a non-null display also
            // tells the other methods that every pointer they call is valid.
            if (openDisplay != nullptr && closeDisplay != nullptr && rootWindow != nullptr && queryPointer != nullptr)
                display = openDisplay (nullptr);
        }

        ~AltQuery()
        {
            // The connection closes before the library is released, because closeDisplay points
            // into that library.
            if (display != nullptr)
                closeDisplay (display);

            // RTLD_NOLOAD still adds a reference when it finds the library, so it is given back
            // here.
            if (library != nullptr)
                dlclose (library);
        }

        std::optional<bool> altHeld() const
        {
            if (display == nullptr)
                return std::nullopt;

            unsigned long root = 0, child = 0;
            int rootX = 0, rootY = 0, x = 0, y = 0;
            unsigned int mask = 0;

            // Zero means the pointer is on another screen than this root window. Alt then counts
            // as unknown, not as released.
            if (queryPointer (display, rootWindow (display), &root, &child, &rootX, &rootY, &x, &y, &mask) == 0)
                return std::nullopt;

            // Bit 3 is 8: a mask of 9, Shift and Mod1 together, gives 9 & 8 = 8 and so true.
            constexpr unsigned int mod1Mask = 1u << 3;
            return (mask & mod1Mask) != 0;
        }

    private:
        using OpenDisplay = void* (*) (const char*);
        using CloseDisplay = int (*) (void*);
        using RootWindow = unsigned long (*) (void*);
        using QueryPointer = int (*) (void*, unsigned long, unsigned long*, unsigned long*, int*, int*, int*, int*, unsigned int*);

        void* library = nullptr;
        void* display = nullptr;
        OpenDisplay openDisplay = nullptr;
        CloseDisplay closeDisplay = nullptr;
        RootWindow rootWindow = nullptr;
        QueryPointer queryPointer = nullptr;
    };
#endif

    juce::ModifierKeys askTheSystem()
    {
        auto keys = juce::ModifierKeys::getCurrentModifiersRealtime();

       #if JUCE_LINUX || JUCE_BSD
        // The connection opens on the first call and is kept for later ones.
        static const AltQuery query;

        // The condition tests whether there is an answer, not whether Alt is down. Without one,
        // JUCE's own Alt state stands.
        if (const auto alt = query.altHeld())
            keys = *alt ? keys.withFlags (juce::ModifierKeys::altModifier) : keys.withoutFlags (juce::ModifierKeys::altModifier);
       #endif

        return keys;
    }

    Function& current()
    {
        static Function source { [] { return askTheSystem(); } };
        return source;
    }
}

juce::ModifierKeys heldNow()
{
    return current()();
}

// An empty replacement would make heldNow throw std::bad_function_call.
ScopedOverride::ScopedOverride (Function replacement)
    : previous (std::exchange (current(), std::move (replacement)))
{
}

// Overrides must end in the reverse order of their creation, or an older function comes back too
// early.
ScopedOverride::~ScopedOverride()
{
    current() = std::move (previous);
}
}
