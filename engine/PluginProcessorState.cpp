/*
 * Moves the plug-in's state between the host, the value tree and the preset store. Saving copies
 * the tree under setupLock and builds the XML after releasing it; restoring parses and repairs the
 * blob first and takes the lock only for the swap. The extra-property methods read or edit child
 * records of the same tree under the same lock. Global preferences are passed straight on to
 * presetFolderStore.
 */
#include "PluginProcessor.h"

#include "state/StateBlob.h"

#include <cmath>

namespace
{
const juce::Identifier idProperty ("id"), valueProperty ("value");

/** The restored tree under this state's own type (a blob may spell "R958" in another letter
    case, and the rest of the program compares types exactly). A parameter record whose value is
    not a number keeps the parameter's current value: JUCE would hand the NaN on to the chains. */
juce::ValueTree makeRestoredTree (const juce::XmlElement& xml, const juce::Identifier& stateType,
                                  juce::AudioProcessorValueTreeState& parameters)
{
    juce::ValueTree tree (stateType);
    tree.copyPropertiesAndChildrenFrom (juce::ValueTree::fromXml (xml), nullptr);

    for (auto child : tree)
    {
        // A record without a value converts to 0, which is finite, so it passes through unchanged.
        if (! child.hasType (StateKeys::paramType) || std::isfinite ((double) child.getProperty (valueProperty)))
            continue;

        // An id that names no parameter has no current value to fall back on, so its value is
        // removed instead.
        if (auto* current = parameters.getRawParameterValue (child.getProperty (idProperty).toString()))
            child.setProperty (valueProperty, current->load(), nullptr);
        else
            child.removeProperty (valueProperty, nullptr);
    }

    return tree;
}
} // namespace

void PluginProcessor::updateHostInfo()
{
    wrapperTypeName = juce::AudioProcessor::getWrapperTypeDescription (wrapperType);
}

void PluginProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    // copyState returns a deep copy, so the slower XML step needs no lock.
    juce::ValueTree copy;

    {
        const juce::ScopedLock sl (setupLock);
        copy = parameters.copyState();
    }

    if (auto xml = copy.createXml())
        copyXmlToBinary (*xml, destData);
}

void PluginProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    // Checked before the cast below, which would turn a size of -1 into a huge count.
    if (sizeInBytes <= 0)
        return;

    const auto xml = StateBlob::read (data, (size_t) sizeInBytes);

    // A blob that does not parse, or has another root, leaves both the state and stateRestoreCount
    // as they were.
    if (xml == nullptr || ! StateBlob::hasStateRoot (*xml))
        return;

    auto restored = makeRestoredTree (*xml, parameters.state.getType(), parameters);

    const juce::ScopedLock sl (setupLock);
    parameters.replaceState (restored);
    // Raised after the swap, so that whoever sees a new count finds the restored tree in place.
    stateRestoreCount.fetch_add (1);
}

void PluginProcessor::setExtraProperty (const juce::var& value, const juce::String& key, const juce::String& type)
{
    // A host may be copying the tree on its own thread at this moment.
    const juce::ScopedLock sl (setupLock);

    // A ValueTree is a handle: edits through this local reach parameters.state itself.
    auto state = parameters.state;
    bool matched = false;

    // The loop goes on after a match, so duplicate records all receive the value.
    for (auto child : state)
    {
        if (child.getType().toString().equalsIgnoreCase (type)
            && child.getProperty (idProperty).toString().equalsIgnoreCase (key))
        {
            child.setProperty (valueProperty, value, &undoManager);
            matched = true;
        }
    }

    if (! matched)
    {
        juce::ValueTree child (type);
        // The record is filled before it is attached, so a listener on the tree meets a child that
        // already has its id and value.
        child.setProperty (idProperty, key, &undoManager);
        child.setProperty (valueProperty, value, &undoManager);
        state.appendChild (child, &undoManager);
    }
}

juce::var PluginProcessor::getExtraProperty (const juce::String& key, const juce::String& type) const
{
    const juce::ScopedLock sl (setupLock);
    const auto& state = parameters.state;

    bool anyOfType = false;

    for (const auto& child : state)
        anyOfType = anyOfType || child.getType().toString() == type;

    if (anyOfType)
        for (const auto& child : state)
            if (child.getType().toString().equalsIgnoreCase (type)
                && child.getProperty (idProperty).toString().equalsIgnoreCase (key))
                return child.getProperty (valueProperty);

    // A missing record gives the text "-1"; a record that lacks a value gives a void var instead.
    return juce::String ("-1");
}

bool PluginProcessor::stateHasExtraChild() const
{
    const juce::ScopedLock sl (setupLock);

    for (const auto& child : parameters.state)
        if (child.getType().toString() == StateKeys::extraType)
            return true;

    return false;
}

juce::var PluginProcessor::getGlobalPreference (const juce::String& key, const juce::String& type) const
{
    return presetFolderStore.getGlobalPreference (key, type);
}

void PluginProcessor::setGlobalPreference (const juce::var& value, const juce::String& key, const juce::String& type)
{
    presetFolderStore.setGlobalPreference (value, key, type);
}

void PluginProcessor::setGlobalPreferenceValue (const juce::var& value, const juce::String& key, const juce::String& type)
{
    presetFolderStore.setGlobalPreferenceValue (value, key, type);
}

void PluginProcessor::loadDefaultPresetFromStore()
{
    presetFolderStore.treeState = &parameters;
    presetFolderStore.undoManager = &undoManager;
    presetFolderStore.stateLock = &setupLock;
    presetFolderStore.loadDefaultPreset (*this);
}
