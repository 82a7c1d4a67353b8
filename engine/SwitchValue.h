#pragma once

/** Switch parameters reach the chains as floats of 0 or 1. Read them as juce::AudioParameterBool
    does (on from 0.5), never by comparing floats for equality.
*/
constexpr bool isSwitchOn (float value) noexcept
{
    return value >= 0.5f;
}
