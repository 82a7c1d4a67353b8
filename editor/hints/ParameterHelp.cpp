/*
 * Turns a control id into its hint text. composeParameterHelp finds the topic, refills the
 * processor's snapshot from parameters and extra entries, and hands both to buildHelpTexts. One
 * static table decides which ids are in the snapshot, in what order, and whether each is read as a
 * switch or as a plain value.
 */
#include "ParameterHelp.h"

#include "HelpTexts.h"

#include "editor/EditorSizeModel.h"

namespace ParameterHelp
{
namespace
{
    struct SnapshotEntry
    {
        juce::String id;
        // True reads the entry through helpSwitchState as 0 or 1, false takes the parameter's raw
        // value.
        bool isSwitch;
    };

    const std::vector<SnapshotEntry>& snapshotEntries()
    {
        using namespace ParameterIds;
        // Ids that are not parameters must be marked as switches here, because the plain read
        // knows nothing of the extra entries and would give 0.
        static const std::vector<SnapshotEntry> entries {
            { lowShelfGain, false }, { lowShelfFrequency, false }, { highShelfGain, false }, { highShelfFrequency, false },
            { bandOn[0], true }, { bandOn[1], true }, { bandOn[2], true }, { bandOn[3], true },
            { bandGain[0], false }, { bandGain[1], false }, { bandGain[2], false }, { bandGain[3], false },
            { bandFrequency[0], false }, { bandFrequency[1], false }, { bandFrequency[2], false }, { bandFrequency[3], false },
            { bandShape[0], false }, { bandShape[1], false }, { bandShape[2], false }, { bandShape[3], false },
            { highPassOn, true }, { lowPassOn, true }, { highPassStep, false }, { lowPassStep, false },
            { highPassPosition, true }, { hammerOn, true }, { mainOut, false }, { trim, false },
            { voicing, false }, { tremorGain, false }, { oversampling, true }, { mix, false },
            { polarity, true }, { dualMono, true }, { ControlOnlyIds::ioMeterMode, true },
            { bandStepped[0], false }, { bandStepped[1], false }, { bandStepped[2], false }, { bandStepped[3], false },
            { ControlOnlyIds::plotter, true }
        };
        return entries;
    }
}

const juce::StringArray& snapshotIds()
{
    static const juce::StringArray ids = []
    {
        juce::StringArray names;

        for (const auto& entry : snapshotEntries())
            names.add (entry.id);

        return names;
    }();
    return ids;
}

float helpParameterValue (const PluginProcessor& processor, const juce::String& id)
{
    if (const auto* value = processor.parameters.getRawParameterValue (id))
        return value->load();

    return 0.0f;
}

bool helpSwitchState (const PluginProcessor& processor, const juce::String& id)
{
    // A parameter with this id takes precedence; the extra entries are consulted only when there
    // is none.
    if (const auto* value = processor.parameters.getRawParameterValue (id))
        return value->load() >= 0.5f;

    const auto stored = processor.getExtraProperty (id, StateKeys::extraType);

    // Read as the controls that show these entries read them, so the hint names what is on
    // screen: only a stored 1 switches the meters to RMS, and a missing graph entry shows it.
    if (id == ControlOnlyIds::ioMeterMode)
        return stored.toString().getIntValue() != 1;

    if (id == ControlOnlyIds::plotter)
        return EditorSizeModel::graphShownFromEntry (stored);

    // A missing entry turns into empty text and so reads as 0, which ends here as off.
    if (stored.toString().getIntValue() < 1)
        return false;

    // Undoes the state + 1 storage: 2 becomes 1.0 and is on, 1 becomes 0.0 and is off.
    return (float) (stored.toString().getDoubleValue() - 1.0) >= 0.5f;
}

void refreshHelpSnapshot (const PluginProcessor& processor, PluginProcessor::HelpSnapshot& snapshot)
{
    // Both lists are emptied and refilled together, since a value belongs to the name at the same
    // index.
    snapshot.names.clearQuick();
    snapshot.values.clearQuick();

    for (const auto& entry : snapshotEntries())
    {
        snapshot.names.add (entry.id);
        snapshot.values.add (entry.isSwitch ? (helpSwitchState (processor, entry.id) ? 1.0f : 0.0f)
                                            : helpParameterValue (processor, entry.id));
    }
}

juce::String composeParameterHelp (PluginProcessor& processor, const juce::String& id)
{
    const auto topic = helpTopicForParameter (id);

    // Leaves before the refresh, so an id without a topic does not touch the snapshot.
    if (topic < 0)
        return {};

    refreshHelpSnapshot (processor, processor.helpSnapshot);
    return buildHelpTexts (processor.helpSnapshot, topic).join();
}
}
