#pragma once

#include "engine/state/PresetFolderStore.h"

/** "Set Default Size": stores a window size in the "Default" preset of the presets root, the
    one new instances load. Presets named "Default" in sub-folders are the user's own and stay
    as they are. */
namespace DefaultSizeWriter
{
    /** Sets (or appends) the "zk_r958_wwidth" and "zk_r958_wheight" entries and rewrites the file
        safely in one write. A graph entry above 0 (graph shown + 1) is written in the same
        write, so that the size is stored with the graph state it belongs to. False, with no
        file changed, when there is no readable "Default" preset of this plug-in or the write
        fails. */
    bool write (const PresetFolderStore& store, float width, float height, int graphEntry = 0);

    /** A size as the preset stores it: whole numbers without decimals ("1092"), others as JUCE
        writes a double ("689.5"). */
    juce::String sizeText (float value);
}
