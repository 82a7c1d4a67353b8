#include "PluginProcessor.h"

// First versions of the state calls; the preset store builds on these.

void PluginProcessor::updateHostInfo()
{
    wrapperTypeName = juce::AudioProcessor::getWrapperTypeDescription (wrapperType);
}

void PluginProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    auto state = parameters.copyState();

    if (auto xml = state.createXml())
        copyXmlToBinary (*xml, destData);
}

void PluginProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    auto xml = getXmlFromBinary (data, sizeInBytes);

    if (xml != nullptr && xml->getTagName().equalsIgnoreCase (StateType))
        parameters.replaceState (juce::ValueTree::fromXml (*xml));
}

void PluginProcessor::setExtraProperty (const juce::var& value, const juce::String& key, const juce::String& type)
{
    auto state = parameters.state;
    bool matched = false;

    for (auto child : state)
    {
        if (child.getType().toString().equalsIgnoreCase (type)
            && child.getProperty ("id").toString().equalsIgnoreCase (key))
        {
            child.setProperty ("value", value, &undoManager);
            matched = true;
        }
    }

    if (! matched)
    {
        juce::ValueTree child (type);
        child.setProperty ("id", key, &undoManager);
        child.setProperty ("value", value, &undoManager);
        state.appendChild (child, &undoManager);
    }
}

juce::var PluginProcessor::getExtraProperty (const juce::String& key, const juce::String& type) const
{
    for (auto child : parameters.state)
        if (child.getType().toString() == type && child.getProperty ("id").toString().equalsIgnoreCase (key))
            return child.getProperty ("value");

    return juce::String ("-1");
}

bool PluginProcessor::stateHasExtraChild() const
{
    for (auto child : parameters.state)
        if (child.getType().toString() == StateKeys::extraType)
            return true;

    return false;
}
