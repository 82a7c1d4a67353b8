#pragma once

// The control panel owns the preset browser through a pointer that stays null until the browser
// is built in. Files that create or destroy that pointer need a complete type: the browser's
// own, or an empty component while there is none.
#if __has_include("presets/MPresetManager.h")
 #include "presets/MPresetManager.h"
 #define R958_HAS_PRESET_BROWSER 1
#else
 #include <juce_gui_basics/juce_gui_basics.h>
 #define R958_HAS_PRESET_BROWSER 0

class MPresetManager : public juce::Component
{
};
#endif
