/*
 * Pins the step tables, the id lists and the product constants to literal copies, so an edit to
 * any checked value has to be made here too. The table contents are compared row by row through
 * tableCases; the other tests check how tables and lists relate to each other, such as edges to
 * spreads and hint ids to parameter ids.
 */
#include <gtest/gtest.h>

#include "engine/Identifiers.h"

namespace
{
// Points at the real table instead of copying it. The literals stay double, so the rounding to
// float happens in the comparison and not on the way into this struct.
struct TableCase
{
    const char* name;
    const juce::Array<float>* table;
    std::vector<double> literals;
};

// Literals as written in the design tables; each element must be the nearest float to them.
const std::vector<TableCase>& tableCases()
{
    using namespace StepTables;
    // Rows that belong together have equal lengths and are read by the same index. Each band has
    // as many steps as panel values: LB index 0 is 21.213 in the steps and 20 on the panel. The
    // three HP rows have 13 values each and the three LP rows 9, as many as their labels.
    static const std::vector<TableCase> cases {
        { "LB steps", &BandStepFrequencies[0], { 21.213, 30, 42, 49, 59.113, 69, 81.457, 99, 117.015, 144, 173.601, 191, 298, 420 } },
        { "LMB steps", &BandStepFrequencies[1], { 71, 81.01, 91.601, 124, 145, 182, 196.726, 239.601, 245.601, 290.601, 382.651, 510, 690, 990 } },
        { "HMB steps", &BandStepFrequencies[2], { 800, 1100, 1600, 1956.528, 2460, 3150, 4980, 8200, 9500, 11500 } },
        { "HB steps", &BandStepFrequencies[3], { 2520, 3770, 5020, 6240, 6693, 8924, 11898, 14950, 18500 } },
        { "LB panel", &BandPanelFrequencies[0], { 20, 30, 40, 50, 60, 70, 80, 100, 120, 150, 180, 200, 300, 400 } },
        { "LMB panel", &BandPanelFrequencies[1], { 70, 80, 90, 125, 150, 180, 200, 240, 250, 290, 400, 500, 700, 1000 } },
        { "HMB panel", &BandPanelFrequencies[2], { 800, 1000, 1500, 2000, 2500, 3000, 5000, 8000, 9500, 11500 } },
        { "HB panel", &BandPanelFrequencies[3], { 2500, 4000, 5000, 6000, 7000, 9000, 12000, 15000, 18000 } },
        { "LB edges", &BandGainRangeEdges[0], { -100, 3, 3, 6, 6, 9, 9, 100 } },
        { "LMB edges", &BandGainRangeEdges[1], { -100, 6, 6, 9, 9, 100 } },
        { "HMB edges", &BandGainRangeEdges[2], { -100, 9, 9, 11, 11, 100 } },
        { "HB edges", &BandGainRangeEdges[3], { -100, 3, 3, 4, 4, 7, 7, 9, 9, 10, 10, 11, 11, 100 } },
        { "LB spreads", &BandGainSpreads[0], { 0.35, 0.25, 0.15, 0.1 } },
        { "LMB spreads", &BandGainSpreads[1], { 0.25, 0.35, 0.4 } },
        { "HMB spreads", &BandGainSpreads[2], { 0.4, 0.5, 0.65 } },
        { "HB spreads", &BandGainSpreads[3], { 0.63, 2, 4.5, 4.8, 6, 7, 8 } },
        { "HP frequencies", &HighPassStepFrequencies, { 0, 20, 32, 41, 51, 70, 79.03, 92.5, 124, 157.181, 187.793, 248.725, 392 } },
        { "HP Q", &HighPassStepQ, { 0.707, 1.016, 1.01, 0.97, 0.86, 0.82, 0.82, 0.8025, 0.78, 0.7275, 0.715, 0.715, 0.7077 } },
        { "HP spreads", &HighPassStepSpreads, { 0, 1.99, 1.99, 1.55, 1.55, 1.55, 1.55, 1.55, 0.99, 0.99, 0.901, 0.901, 0.901 } },
        { "LP frequencies", &LowPassStepFrequencies, { 815.803, 3547.531, 5040.357, 5972.597, 7850, 9849.112, 15100.415, 19850.21, 20000 } },
        { "LP Q", &LowPassStepQ, { 0.7114, 0.7135, 0.71, 0.7077, 0.7077, 0.709, 0.709, 0.6965, 0.707 } },
        { "LP spreads", &LowPassStepSpreads, { 1.99, 1.99, 1.99, 1.99, 1.55, 1.55, 0.99, 0.99, 0.99 } },
    };
    return cases;
}
} // namespace

TEST (StepTables, HoldTheFloatImageOfEveryLiteral)
{
    for (const auto& c : tableCases())
    {
        SCOPED_TRACE (c.name);
        // Has to be an ASSERT: the loop reads with getUnchecked, which does no range check in
        // release builds, so a table that is too short must end the test here.
        ASSERT_EQ (c.table->size(), (int) c.literals.size());

        for (size_t i = 0; i < c.literals.size(); ++i)
            EXPECT_EQ (c.table->getUnchecked ((int) i), (float) c.literals[i]) << "index " << i;
    }

    // The stored value is the float nearest the literal, not the literal itself.
    EXPECT_NE ((double) StepTables::BandStepFrequencies[0][0], 21.213);
    // Floats between 16 and 32 lie about 1.9e-6 apart, so rounding moves a literal by up to about
    // 1e-6. Here the stored value is roughly 7e-7 below 21.213.
    EXPECT_NEAR ((double) StepTables::BandStepFrequencies[0][0], 21.2129993, 1e-6);
}

// Each spread takes two edges, a lower and an upper one. LB has 8 edges for 4 spreads: -100 to 3,
// 3 to 6, 6 to 9 and 9 to 100. Adding a range therefore means adding two edges and one spread.
TEST (StepTables, EdgeTablesPairUpWithSpreads)
{
    for (int b = 0; b < ParameterIds::numBands; ++b)
        EXPECT_EQ (StepTables::BandGainRangeEdges[b].size(), 2 * StepTables::BandGainSpreads[b].size()) << "band " << b;
}

// OFF sits at opposite ends: index 0 for the high-pass and the last index, 8, for the low-pass.
// The high-pass step holds zeros for frequency and spread, while the low-pass one keeps ordinary
// values, so a zero frequency can't serve as the test for OFF in both.
TEST (StepTables, LabelsAndOffSteps)
{
    const juce::StringArray hp { "OFF", "20", "30", "40", "50", "70", "80", "90", "125", "160", "190", "250", "400" };
    const juce::StringArray lp { "800", "3.5K", "5K", "6K", "8K", "10K", "15K", "20K", "OFF" };
    EXPECT_EQ (StepTables::HighPassStepLabels, hp);
    EXPECT_EQ (StepTables::LowPassStepLabels, lp);

    EXPECT_EQ (StepTables::HighPassStepFrequencies[0], 0.0f);
    EXPECT_EQ (StepTables::HighPassStepSpreads[0], 0.0f);
    EXPECT_EQ (StepTables::LowPassStepFrequencies[8], 20000.0f);
    EXPECT_EQ (StepTables::LowPassStepQ[8], 0.707f);
}

TEST (Identifiers, ParameterIdsInCreationOrderAreDistinct)
{
    const auto& ids = ParameterIds::all;
    // Stops the test before the fixed indices below are read from a list of another length.
    ASSERT_EQ (ids.size(), 42);
    EXPECT_EQ (ids[0], "zk_r958_infodump_btn");
    EXPECT_EQ (ids[16], "zk_r958_eq1gain_sldr");
    EXPECT_EQ (ids[38], "zk_r958_lsgain_sldr");   // the high shelf's gain
    EXPECT_EQ (ids[35], "zk_r958_lsfgain_sldr");  // the low shelf's gain
    EXPECT_EQ (ids[41], "zk_r958_hpfpos_btn");

    // Works on a copy because removeDuplicates changes the array in place. With false, upper and
    // lower case count as different.
    juce::StringArray unique (ids);
    unique.removeDuplicates (false);
    EXPECT_EQ (unique.size(), 42);

    for (auto& id : ids)
        EXPECT_TRUE (id.startsWith ("zk_r958_")) << id;
}

TEST (Identifiers, HintIdsAreCopiesOfKnownIds)
{
    ASSERT_EQ (HintIds.size(), 40);
    EXPECT_EQ (HintIds[0], ParameterIds::dualMono);
    EXPECT_EQ (HintIds[34], "zk_r958_iometermode_btn");
    EXPECT_EQ (HintIds[39], "zk_r612_plotter_btn");

    // The last hint id starts with zk_r612_, which no parameter id does, so it passes only as a
    // control-only id. The prefix rule of the parameter ids must not be applied to this list.
    for (auto& id : HintIds)
        EXPECT_TRUE (ParameterIds::all.contains (id) || id == ControlOnlyIds::ioMeterMode || id == ControlOnlyIds::plotter) << id;

    // These must stay out of the hints although the first of them is a parameter id, so HintIds
    // can't be built by copying the whole parameter list.
    for (auto* missing : { "zk_r958_infodump_btn", "zk_r958_bypass_btn", "zk_r958_lsactv_btn", "zk_r958_hsactv_btn" })
        EXPECT_FALSE (HintIds.contains (missing)) << missing;
}

TEST (Identifiers, ProductStringsAndShaperGains)
{
    // The host state tests spell out the root tag R958 and the file name Default.R958Preset
    // themselves, so a change to the type or the extension has to be made there as well.
    EXPECT_EQ (StateType, "R958");
    EXPECT_EQ (ProductName, "R958 Zerafine");
    EXPECT_EQ (ProductFolderName, "R958 Zerafine");
    EXPECT_EQ (PresetExtension, ".R958Preset");
    // The two gains are reciprocals: 0.63095737 times 1.5848932 is 1 within float precision.
    EXPECT_FLOAT_EQ (SoftClipOutputGain, 0.63095737f);
    EXPECT_FLOAT_EQ (SineShaperOutputGain, 1.5848932f);
}
