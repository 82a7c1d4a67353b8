/*
 * Defines the constant strings, id lists and number tables that Identifiers.h declares. The single
 * ids come first, then the lists that copy them, then the tables, which are parallel arrays read
 * by a shared band or step index. Strings and tables are built at run time during loading, so a
 * global in another source file that reads them from its own initialiser may run before they
 * exist.
 */
#include "Identifiers.h"

#include <cmath>

// Definitions stay in this one file so that their order of construction is fixed: the hint ids
// are copied from the parameter ids and must be built after them.

namespace ChainNames
{
    // A const at namespace scope is local to its file unless declared extern first. The
    // declarations in Identifiers.h are what let other files link to these, so a new constant
    // needs one there too.
    const juce::String main { "main" };
    const juce::String iir { "iir" };
}

namespace ParameterIds
{
    const juce::String infoDump { "zk_r958_infodump_btn" };
    const juce::String bypass { "zk_r958_bypass_btn" };
    const juce::String polarity { "zk_r958_pol_btn" };
    const juce::String oversampling { "zk_r958_os_btn" };
    // Position in the braces is the band index. Raising numBands still compiles with four texts
    // here, and the extra element becomes an empty id, so every per-band array has to be extended
    // by hand.
    const juce::String bandOn[numBands] { "zk_r958_eq1act_btn", "zk_r958_eq2act_btn", "zk_r958_eq3act_btn", "zk_r958_eq4act_btn" };
    // These texts name the bands lb, lmb, mhb, hb where the arrays around them count eq1 to eq4.
    // Index 2 is therefore both eq3 and mhb.
    const juce::String bandStepped[numBands] { "zk_r958_lbstp_btn", "zk_r958_lmbstp_btn", "zk_r958_mhbstp_btn", "zk_r958_hbstp_btn" };
    const juce::String bandFrequency[numBands] { "zk_r958_eq1freq_sldr", "zk_r958_eq2freq_sldr", "zk_r958_eq3freq_sldr", "zk_r958_eq4freq_sldr" };
    const juce::String bandGain[numBands] { "zk_r958_eq1gain_sldr", "zk_r958_eq2gain_sldr", "zk_r958_eq3gain_sldr", "zk_r958_eq4gain_sldr" };
    const juce::String hammerOn { "zk_r958_hammeractv_btn" };
    const juce::String voicing { "zk_r958_voicing_sldr" };
    const juce::String highPassOn { "zk_r958_hpactv_btn" };
    const juce::String highPassStep { "zk_r958_hpf_sldr" };
    const juce::String lowPassOn { "zk_r958_lpactv_btn" };
    const juce::String lowPassStep { "zk_r958_lpf_btn" };
    const juce::String tremorGain { "zk_r958_trgain_btn" };
    const juce::String mainOut { "zk_r958_outgain_btn" };
    const juce::String trim { "zk_r958_trimout_s" };
    const juce::String bandShape[numBands] { "zk_r958_lbtype_sldr", "zk_r958_lmbtype_sldr", "zk_r958_mhbtype_sldr", "zk_r958_hbtype_sldr" };
    const juce::String lowShelfOn { "zk_r958_lsactv_btn" };
    const juce::String lowShelfFrequency { "zk_r958_lsfreq_sldr" };
    const juce::String lowShelfGain { "zk_r958_lsfgain_sldr" };
    const juce::String highShelfOn { "zk_r958_hsactv_btn" };
    const juce::String highShelfFrequency { "zk_r958_hsfreq_sldr" };
    // One letter f separates this text from the one for lowShelfGain. They are two distinct ids,
    // so match them by constant and not by reading the text.
    const juce::String highShelfGain { "zk_r958_lsgain_sldr" };
    const juce::String mix { "zk_r958_mix_sldr" };
    const juce::String dualMono { "zk_r958_dualmono_btn" };
    const juce::String highPassPosition { "zk_r958_hpfpos_btn" };

    // The array holds copies, so it has to stay below the ids it lists. Bands are written out one
    // by one, and a new id is not picked up until it is added here. A host that addresses
    // parameters by index depends on this order.
    const juce::StringArray all {
        infoDump, bypass, polarity, oversampling,
        bandOn[0], bandOn[1], bandOn[2], bandOn[3],
        bandStepped[0], bandStepped[1], bandStepped[2], bandStepped[3],
        bandFrequency[0], bandFrequency[1], bandFrequency[2], bandFrequency[3],
        bandGain[0], bandGain[1], bandGain[2], bandGain[3],
        hammerOn, voicing, highPassOn, highPassStep, lowPassOn, lowPassStep,
        tremorGain, mainOut, trim,
        bandShape[0], bandShape[1], bandShape[2], bandShape[3],
        lowShelfOn, lowShelfFrequency, lowShelfGain,
        highShelfOn, highShelfFrequency, highShelfGain,
        mix, dualMono, highPassPosition
    };
}

namespace ControlOnlyIds
{
    // Absent from ParameterIds::all, so looking these up among the parameters finds nothing. They
    // differ from the bandFrequency ids only by the letters stp.
    const juce::String bandSteppedFrequency[ParameterIds::numBands] { "zk_r958_eq1stpfreq_sldr", "zk_r958_eq2stpfreq_sldr",
                                                                       "zk_r958_eq3stpfreq_sldr", "zk_r958_eq4stpfreq_sldr" };
    const juce::String tooltip { "zk_r958_tooltip_b" };
    const juce::String plotter { "zk_r612_plotter_btn" };
    const juce::String ioMeterMode { "zk_r958_iometermode_btn" };
}

namespace StateKeys
{
    // The texts below are what stored records are matched by. Renaming a constant is harmless, but
    // changing its text leaves values saved under the old key unread.
    const juce::String extraType { "EXTRA" };
    const juce::String paramType { "PARAM" };
    const juce::String version { "zk_r958_version" };
    const juce::String redDotState { "zk_r958_reddotstate" };
    const juce::String windowWidth { "zk_r958_wwidth" };
    const juce::String windowHeight { "zk_r958_wheight" };
    const juce::String presetName { "zk_r958_presetname" };
    // This key and the next end like control ids but are not in ParameterIds::all.
    const juce::String labels { "zk_r958_glbl_btn" };
    const juce::String responseRange { "zk_r958_iirrange_sldr" };
    const juce::String inputPlot { "zk_r612_inplot_btn" };
    const juce::String outputPlot { "zk_r612_outplot_btn" };
}

const juce::String StateType { "R958" };
// Name and folder name are separate constants with equal text, so changing one leaves the other as
// it was.
const juce::String ProductName { "R958 Zerafine" };
const juce::String ProductFolderName { "R958 Zerafine" };
// The dot is part of the text; a file pattern needs only an asterisk in front.
const juce::String PresetExtension { ".R958Preset" };
// Ends in a slash, so a folder name can be appended directly.
const juce::String MakerFolderName { "Kestrine Tavrel/" };
const juce::String ProductVersion { "2.0.0" };

// Copies from both id namespaces, so it must follow both. It takes 38 of the 42 parameters,
// leaving out infoDump, bypass, lowShelfOn and highShelfOn, and adds two control-only ids.
const juce::StringArray HintIds {
    ParameterIds::dualMono, ParameterIds::voicing, ParameterIds::tremorGain, ParameterIds::hammerOn,
    ParameterIds::highPassOn, ParameterIds::highPassStep, ParameterIds::highPassPosition, ParameterIds::lowPassOn,
    ParameterIds::lowPassStep, ParameterIds::lowShelfFrequency, ParameterIds::highShelfGain, ParameterIds::lowShelfGain,
    ParameterIds::highShelfFrequency,
    ParameterIds::bandOn[0], ParameterIds::bandFrequency[0], ParameterIds::bandGain[0], ParameterIds::bandShape[0],
    ParameterIds::bandOn[1], ParameterIds::bandFrequency[1], ParameterIds::bandGain[1], ParameterIds::bandShape[1],
    ParameterIds::bandOn[2], ParameterIds::bandFrequency[2], ParameterIds::bandGain[2], ParameterIds::bandShape[2],
    ParameterIds::bandOn[3], ParameterIds::bandFrequency[3], ParameterIds::bandGain[3], ParameterIds::bandShape[3],
    ParameterIds::mix, ParameterIds::mainOut, ParameterIds::trim, ParameterIds::oversampling, ParameterIds::polarity,
    ControlOnlyIds::ioMeterMode,
    ParameterIds::bandStepped[0], ParameterIds::bandStepped[1], ParameterIds::bandStepped[2], ParameterIds::bandStepped[3],
    ControlOnlyIds::plotter
};

namespace StepTables
{
    // The bands have 14, 14, 10 and 9 steps, so a step index valid for one band may be past the
    // end for another. juce::Array answers such an index with 0 instead of failing.
    const juce::Array<float> BandStepFrequencies[ParameterIds::numBands] {
        { 21.213f, 30.0f, 42.0f, 49.0f, 59.113f, 69.0f, 81.457f, 99.0f, 117.015f, 144.0f, 173.601f, 191.0f, 298.0f, 420.0f },
        { 71.0f, 81.01f, 91.601f, 124.0f, 145.0f, 182.0f, 196.726f, 239.601f, 245.601f, 290.601f, 382.651f, 510.0f, 690.0f, 990.0f },
        { 800.0f, 1100.0f, 1600.0f, 1956.528f, 2460.0f, 3150.0f, 4980.0f, 8200.0f, 9500.0f, 11500.0f },
        { 2520.0f, 3770.0f, 5020.0f, 6240.0f, 6693.0f, 8924.0f, 11898.0f, 14950.0f, 18500.0f }
    };

    // Each row needs as many entries as its row above, in the same order. Band 0, step 4 shows 60
    // Hz here and is processed at 59.113 Hz.
    const juce::Array<float> BandPanelFrequencies[ParameterIds::numBands] {
        { 20.0f, 30.0f, 40.0f, 50.0f, 60.0f, 70.0f, 80.0f, 100.0f, 120.0f, 150.0f, 180.0f, 200.0f, 300.0f, 400.0f },
        { 70.0f, 80.0f, 90.0f, 125.0f, 150.0f, 180.0f, 200.0f, 240.0f, 250.0f, 290.0f, 400.0f, 500.0f, 700.0f, 1000.0f },
        { 800.0f, 1000.0f, 1500.0f, 2000.0f, 2500.0f, 3000.0f, 5000.0f, 8000.0f, 9500.0f, 11500.0f },
        { 2500.0f, 4000.0f, 5000.0f, 6000.0f, 7000.0f, 9000.0f, 12000.0f, 15000.0f, 18000.0f }
    };

    // Range r has its edges at positions 2r and 2r + 1. Each inner edge is written twice, as the
    // end of one range and the start of the next, so no gap is left between them. The outer edges
    // of -100 and 100 take in whatever lies beyond the inner ones.
    const juce::Array<float> BandGainRangeEdges[ParameterIds::numBands] {
        { -100.0f, 3.0f, 3.0f, 6.0f, 6.0f, 9.0f, 9.0f, 100.0f },
        { -100.0f, 6.0f, 6.0f, 9.0f, 9.0f, 100.0f },
        { -100.0f, 9.0f, 9.0f, 11.0f, 11.0f, 100.0f },
        { -100.0f, 3.0f, 3.0f, 4.0f, 4.0f, 7.0f, 7.0f, 9.0f, 9.0f, 10.0f, 10.0f, 11.0f, 11.0f, 100.0f }
    };

    // Each row holds half as many values as its row of edges. For band 3, a gain of 5 dB lies in
    // [4, 7), which is range 2, and gives 4.5 percent.
    const juce::Array<float> BandGainSpreads[ParameterIds::numBands] {
        { 0.35f, 0.25f, 0.15f, 0.1f },
        { 0.25f, 0.35f, 0.4f },
        { 0.4f, 0.5f, 0.65f },
        { 0.63f, 2.0f, 4.5f, 4.8f, 6.0f, 7.0f, 8.0f }
    };

    // The four high-pass tables share one index and need 13 entries each. OFF is step 0, and its 0
    // Hz and zero spread keep the other steps aligned. Step 3 is labelled 40 and stands for 41 Hz
    // with a Q of 0.97 and a spread of 1.55.
    const juce::StringArray HighPassStepLabels { "OFF", "20", "30", "40", "50", "70", "80", "90", "125", "160", "190", "250", "400" };
    const juce::Array<float> HighPassStepFrequencies { 0.0f, 20.0f, 32.0f, 41.0f, 51.0f, 70.0f, 79.03f, 92.5f, 124.0f, 157.181f, 187.793f, 248.725f, 392.0f };
    const juce::Array<float> HighPassStepQ { 0.707f, 1.016f, 1.01f, 0.97f, 0.86f, 0.82f, 0.82f, 0.8025f, 0.78f, 0.7275f, 0.715f, 0.715f, 0.7077f };
    const juce::Array<float> HighPassStepSpreads { 0.0f, 1.99f, 1.99f, 1.55f, 1.55f, 1.55f, 1.55f, 1.55f, 0.99f, 0.99f, 0.901f, 0.901f, 0.901f };

    // Nine entries in each of the four low-pass tables. Here OFF is the last step, 8, not the
    // first, and its row holds an ordinary 20000 Hz, so the frequency alone does not tell that the
    // filter is off.
    const juce::StringArray LowPassStepLabels { "800", "3.5K", "5K", "6K", "8K", "10K", "15K", "20K", "OFF" };
    const juce::Array<float> LowPassStepFrequencies { 815.803f, 3547.531f, 5040.357f, 5972.597f, 7850.0f, 9849.112f, 15100.415f, 19850.21f, 20000.0f };
    const juce::Array<float> LowPassStepQ { 0.7114f, 0.7135f, 0.71f, 0.7077f, 0.7077f, 0.709f, 0.709f, 0.6965f, 0.707f };
    const juce::Array<float> LowPassStepSpreads { 1.99f, 1.99f, 1.99f, 1.99f, 1.55f, 1.55f, 0.99f, 0.99f, 0.99f };
}

// About 0.631. Both arguments are floats, which selects the float overload of std::pow; a double
// literal could change the last bit of the result.
const float SoftClipOutputGain = std::pow (10.0f, -0.2f);
// About 1.585, the reciprocal of the gain above apart from rounding.
const float SineShaperOutputGain = std::pow (10.0f, 0.2f);
