#pragma once

#include "Art.h"

#include <map>

namespace art
{
    /** The plate with every control drawn as the panel places it; pictures by file name, with their frame counts. */
    juce::Image renderPanelPreview (const std::map<juce::String, std::pair<juce::Image, int>>& pictures);

    /** The switch and icon strips, and three frames of one strip of each family, side by side and scaled up. */
    juce::Image renderContactSheet (const std::vector<std::pair<juce::String, std::pair<juce::Image, int>>>& pictures, float scale);
}
