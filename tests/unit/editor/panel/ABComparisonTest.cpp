/*
 * Checks the A/B switch on a real processor: setMix plays the user's change, and ab moves whole
 * settings between the live state and two slots in the processor. Slot abStateOff belongs to side
 * A and abStateOn to side B, while abSwitchOn tells which side is live. The last two tests make a
 * capture fail or fill a slot with unreadable bytes, and check what has to stay unchanged.
 */
#include "editor/panel/ABComparison.h"
#include "engine/PluginProcessor.h"
#include "tests/unit/state/StateTestSupport.h"

#include <gtest/gtest.h>

namespace
{
/** A processor whose state capture can be made to fail, as a broken tree would. */
struct CaptureFailingProcessor : public PluginProcessor
{
    void getStateInformation (juce::MemoryBlock& dest) override
    {
        // A failed capture leaves dest as it was passed in. The method returns nothing, so the
        // caller can only judge by the block.
        if (! failCapture)
            PluginProcessor::getStateInformation (dest);
    }

    bool failCapture = false;
};

struct ABFixture : public ::testing::Test
{
    statetest::ScopedHome home;
    CaptureFailingProcessor processor;
    ABComparison ab { processor };

    float mix() const { return processor.parameters.getRawParameterValue (ParameterIds::mix)->load(); }
    void setMix (float percent)
    {
        auto* p = processor.parameters.getParameter (ParameterIds::mix);
        // The host side works with 0 to 1, so the percentage is converted first; mix() reads the
        // plain value back.
        p->setValueNotifyingHost (p->convertTo0to1 (percent));
    }
};
} // namespace

TEST_F (ABFixture, FirstSwitchToBKeepsTheLiveSettingAndRoundTripsRestoreEachSide)
{
    setMix (30.0f);
    ASSERT_TRUE (ab.switchTo (true));
    EXPECT_EQ (processor.abSwitchOn, 1);
    EXPECT_FLOAT_EQ (mix(), 30.0f);          // B was never filled: nothing is loaded
    EXPECT_FALSE (processor.abStateOff.isEmpty());

    setMix (70.0f);                          // B changes
    // B's 70 has to be stored before A's 30 is loaded over it, or the next switch could not bring
    // it back.
    ASSERT_TRUE (ab.switchTo (false));
    EXPECT_EQ (processor.abSwitchOn, 0);
    EXPECT_FLOAT_EQ (mix(), 30.0f);          // A is back

    ASSERT_TRUE (ab.switchTo (true));
    EXPECT_FLOAT_EQ (mix(), 70.0f);          // and B's change returns
}

TEST_F (ABFixture, CopyMakesTheOtherSideEqualToTheLiveOne)
{
    setMix (20.0f);
    ab.switchTo (true);
    setMix (80.0f);
    ASSERT_TRUE (ab.copyToOther());          // B copied over A

    ab.switchTo (false);
    EXPECT_FLOAT_EQ (mix(), 80.0f);
    // The copy filled slot A and leaving B filled slot B, so both hold a capture of the same
    // setting.
    EXPECT_EQ (processor.abStateOn.getSize(), processor.abStateOff.getSize());

    setMix (10.0f);
    ab.copyToOther();                        // A copied over B
    ab.switchTo (true);
    EXPECT_FLOAT_EQ (mix(), 10.0f);
}

TEST_F (ABFixture, SwitchCarriesTheExtraEntriesOfEachSide)
{
    processor.setExtraProperty ("A preset", StateKeys::presetName, StateKeys::extraType);
    ab.switchTo (true);
    processor.setExtraProperty ("B preset", StateKeys::presetName, StateKeys::extraType);
    ab.switchTo (false);
    EXPECT_EQ (processor.getExtraProperty (StateKeys::presetName, StateKeys::extraType).toString(), "A preset");
    ab.switchTo (true);
    EXPECT_EQ (processor.getExtraProperty (StateKeys::presetName, StateKeys::extraType).toString(), "B preset");
}

TEST_F (ABFixture, FailedCaptureChangesNeitherSideNorSlot)
{
    setMix (30.0f);
    ab.switchTo (true);
    setMix (70.0f);
    // A copy of the bytes, so the comparisons below would notice a slot that was changed in place.
    const auto slotA = processor.abStateOff;

    processor.failCapture = true;
    // Going on without a capture would lose the 70, which exists only in the live state at this
    // point.
    EXPECT_FALSE (ab.switchTo (false));
    EXPECT_EQ (processor.abSwitchOn, 1);
    EXPECT_FLOAT_EQ (mix(), 70.0f);
    EXPECT_TRUE (processor.abStateOff == slotA);

    EXPECT_FALSE (ab.copyToOther());
    EXPECT_TRUE (processor.abStateOff == slotA);

    // The same call now succeeds, so the failed attempts left nothing behind that blocks a switch.
    processor.failCapture = false;
    ASSERT_TRUE (ab.switchTo (false));
    EXPECT_FLOAT_EQ (mix(), 30.0f);
}

TEST_F (ABFixture, UnreadableSlotLeavesTheLiveSettingAlone)
{
    setMix (40.0f);
    // Seven bytes without a terminator. The slot is not empty, so this differs from a side that
    // was never filled, yet the switch still has to succeed.
    processor.abStateOn.replaceAll ("garbage", 7);
    ASSERT_TRUE (ab.switchTo (true));
    EXPECT_FLOAT_EQ (mix(), 40.0f);
    EXPECT_EQ (processor.abSwitchOn, 1);
}
