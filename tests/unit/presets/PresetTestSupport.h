#pragma once

#include "engine/Identifiers.h"
#include "presets/BrowserAlert.h"
#include "tests/unit/state/StateTestSupport.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <dlfcn.h>

namespace juce::detail
{
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
}

// Shared helpers of the browser tests: a fresh home (so the presets root is a temporary
// documents folder) with real folders and files, the alerts that would be shown, and the
// message loop run by hand instead of waiting.
namespace presettest
{
/** Delivers every message already posted (async calls, deferred layouts), without waiting. */
inline void pumpMessages()
{
    for (int i = 0; i < 1000 && juce::detail::dispatchNextMessageOnSystemQueue (true); ++i)
    {
    }
}

/** Pixels of a tree's drop highlights inside area (all of the tree when empty): the view
    paints them in its indicator colour, set here to one no row uses. */
inline int dropHighlightPixels (juce::TreeView& tree, juce::Rectangle<int> area = {})
{
    tree.setColour (juce::TreeView::dragAndDropIndicatorColourId, juce::Colour (0xffff00ff));
    const auto image = tree.createComponentSnapshot (tree.getLocalBounds(), true, 1.0f);
    const auto r = area.isEmpty() ? tree.getLocalBounds() : area;
    int n = 0;

    for (int y = r.getY(); y < r.getBottom(); ++y)
        for (int x = r.getX(); x < r.getRight(); ++x)
            if (const auto c = image.getPixelAt (x, y); c.getRed() > 200 && c.getBlue() > 200 && c.getGreen() < 80)
                ++n;

    return n;
}

/** Makes the window-manager atoms that the framework only looks up: a bare virtual display
    has none until a window manager runs, and a window made without them is refused. Call it
    before the framework first opens the display (from a static initialiser). */
inline bool internWindowManagerAtoms()
{
    static const bool done = []
    {
        auto* x11 = dlopen ("libX11.so.6", RTLD_NOW);

        if (x11 == nullptr)
            return false;

        using OpenDisplay = void* (*) (const char*);
        using InternAtom = unsigned long (*) (void*, const char*, int);
        auto* open = reinterpret_cast<OpenDisplay> (dlsym (x11, "XOpenDisplay"));
        auto* intern = reinterpret_cast<InternAtom> (dlsym (x11, "XInternAtom"));

        // The connection stays open: a display whose last client leaves forgets its atoms.
        static void* display = open != nullptr && intern != nullptr ? open (nullptr) : nullptr;

        if (display == nullptr)
            return false;

        for (auto* name : { "WM_PROTOCOLS", "WM_TAKE_FOCUS", "WM_DELETE_WINDOW", "_NET_WM_PING", "WM_CHANGE_STATE",
                            "WM_STATE", "_NET_WM_WINDOW_TYPE", "_NET_WM_STATE", "_NET_WM_STATE_HIDDEN" })
            intern (display, name, 0);

        return true;
    }();

    return done;
}

/** Records the browser's alerts instead of opening windows. */
class AlertRecorder
{
public:
    AlertRecorder()
    {
        BrowserAlert::setHandler ([this] (const juce::String& title, const juce::String& message)
                                  { alerts.add (title + " / " + message); });
    }

    ~AlertRecorder() { BrowserAlert::setHandler ({}); }

    juce::StringArray alerts;
};

/** A fresh home with the presets root created, and helpers to fill it. */
class PresetsFolder
{
public:
    PresetsFolder() { root().createDirectory(); }

    juce::File root() const { return home.presetsRoot(); }
    juce::File documents() const { return home.documents(); }

    /** A folder below the root (parents made). */
    juce::File folder (const juce::String& relative) const
    {
        auto f = root().getChildFile (relative);
        f.createDirectory();
        return f;
    }

    /** A preset file below the root with some content (parents made). */
    juce::File preset (const juce::String& relativeWithoutExtension, const juce::String& content = "preset") const
    {
        auto f = root().getChildFile (relativeWithoutExtension + PresetExtension);
        f.getParentDirectory().createDirectory();
        f.replaceWithText (content);
        return f;
    }

    /** A preset file in the home folder, outside the presets root, holding "x". */
    juce::File presetOutside (const juce::String& nameWithoutExtension) const
    {
        auto f = home.home().getChildFile (nameWithoutExtension + PresetExtension);
        f.replaceWithText ("x");
        return f;
    }

    /** Any file at a path below the root. */
    juce::File file (const juce::String& relative, const juce::String& content = "x") const
    {
        auto f = root().getChildFile (relative);
        f.getParentDirectory().createDirectory();
        f.replaceWithText (content);
        return f;
    }

    statetest::ScopedHome home;
};
}
