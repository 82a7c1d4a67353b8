#pragma once

#include <juce_core/juce_core.h>

/** The shared vocabulary of the plug-in: chain names, parameter and control ids, state keys,
    product strings, the stepped-control tables and the two fixed shaper gains.

    Everything here is built when the plug-in file is loaded and never changes afterwards, so it
    can be read from any thread without a lock. Bands are indexed 0..3 (LB, LMB, HMB, HB).
*/
namespace ChainNames
{
    extern const juce::String main;  ///< "main": the audible chain
    extern const juce::String iir;   ///< "iir": the chain the response measurement runs
}

namespace ParameterIds
{
    constexpr int numBands = 4;

    extern const juce::String infoDump;
    extern const juce::String bypass;
    extern const juce::String polarity;
    extern const juce::String oversampling;
    extern const juce::String bandOn[numBands];
    extern const juce::String bandStepped[numBands];
    extern const juce::String bandFrequency[numBands];
    extern const juce::String bandGain[numBands];
    extern const juce::String hammerOn;
    extern const juce::String voicing;
    extern const juce::String highPassOn;
    extern const juce::String highPassStep;
    extern const juce::String lowPassOn;
    extern const juce::String lowPassStep;
    extern const juce::String tremorGain;
    extern const juce::String mainOut;
    extern const juce::String trim;
    extern const juce::String bandShape[numBands];
    extern const juce::String lowShelfOn;
    extern const juce::String lowShelfFrequency;
    extern const juce::String lowShelfGain;
    extern const juce::String highShelfOn;
    extern const juce::String highShelfFrequency;
    extern const juce::String highShelfGain;   ///< "zk_r958_lsgain_sldr": the id is historical
    extern const juce::String mix;
    extern const juce::String dualMono;
    extern const juce::String highPassPosition;

    /** All 42 ids in the order the parameters are created. */
    extern const juce::StringArray all;
}

namespace ControlOnlyIds
{
    extern const juce::String bandSteppedFrequency[ParameterIds::numBands];
    extern const juce::String tooltip;
    extern const juce::String plotter;
    extern const juce::String ioMeterMode;
}

/** The type of the parameter tree's records kept beside the parameters, and their keys. */
namespace StateKeys
{
    extern const juce::String extraType;   ///< "EXTRA"
    extern const juce::String paramType;   ///< "PARAM"
    extern const juce::String version;
    extern const juce::String redDotState;
    extern const juce::String windowWidth;
    extern const juce::String windowHeight;
    extern const juce::String presetName;
    extern const juce::String labels;
    extern const juce::String responseRange;
    extern const juce::String inputPlot;
    extern const juce::String outputPlot;
}

extern const juce::String StateType;          ///< "R958"
extern const juce::String ProductName;        ///< "R958 Zerafine"
extern const juce::String ProductFolderName;  ///< "R958 Zerafine"
extern const juce::String PresetExtension;    ///< ".R958Preset"
extern const juce::String MakerFolderName;    ///< "Kestrine Tavrel/"
extern const juce::String ProductVersion;     ///< "2.0.0"

/** 40 ids whose controls have a hint text; copies of the ids above. */
extern const juce::StringArray HintIds;

namespace StepTables
{
    /** Frequencies the processing uses for a band's steps (Hz). */
    extern const juce::Array<float> BandStepFrequencies[ParameterIds::numBands];
    /** Nominal frequencies of the same steps, as the panel shows them (Hz). */
    extern const juce::Array<float> BandPanelFrequencies[ParameterIds::numBands];
    /** Pairs of [lower, upper) gain edges in dB, one pair per range. */
    extern const juce::Array<float> BandGainRangeEdges[ParameterIds::numBands];
    /** Tolerance spread in percent for each gain range. */
    extern const juce::Array<float> BandGainSpreads[ParameterIds::numBands];

    extern const juce::StringArray HighPassStepLabels;
    extern const juce::Array<float> HighPassStepFrequencies;
    extern const juce::Array<float> HighPassStepQ;
    extern const juce::Array<float> HighPassStepSpreads;

    extern const juce::StringArray LowPassStepLabels;
    extern const juce::Array<float> LowPassStepFrequencies;
    extern const juce::Array<float> LowPassStepQ;
    extern const juce::Array<float> LowPassStepSpreads;
}

/** Output gain of the cubic soft clip: 10^-0.2 (-4 dB), computed in single precision. */
extern const float SoftClipOutputGain;
/** Output gain of the nested-sine shaper: 10^0.2 (+4 dB), computed in single precision. */
extern const float SineShaperOutputGain;
