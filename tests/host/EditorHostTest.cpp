// The plug-in's own window through the real VST3 bundle, as a DAW opens, resizes and closes it.
#include "tests/host/HostWindowSupport.h"
#include "tests/host/PluginHost.h"
#include "tests/unit/state/StateTestSupport.h"

#include <gtest/gtest.h>

// JUCE's own step of the Linux message loop (external linkage): runs one waiting message.
namespace juce::detail
{
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
}

namespace
{
/** The plug-in's own state blob inside JUCE's host state. */
std::unique_ptr<juce::XmlElement> pluginXmlOf (juce::AudioPluginInstance& plugin)
{
    juce::MemoryBlock hostState, component;
    plugin.getStateInformation (hostState);

    if (auto xml = juce::AudioProcessor::getXmlFromBinary (hostState.getData(), (int) hostState.getSize()))
        if (auto* part = xml->getChildByName ("IComponent"))
            component.fromBase64Encoding (part->getAllSubText());

    return juce::AudioProcessor::getXmlFromBinary (component.getData(), (int) component.getSize());
}

juce::String extraEntry (const juce::XmlElement& xml, const juce::String& key)
{
    for (auto* child : xml.getChildIterator())
        if (child->getTagName() == "EXTRA" && child->getStringAttribute ("id") == key)
            return child->getStringAttribute ("value");

    return {};
}

/** Lets both sides run what the host's calls posted. JUCE's host-side embedding posts a call
    that touches the window on every resize of the plug-in's window and does not check that the
    window still exists when it runs: give the server time to report each resize before a
    window is closed. */
void runMessages (int milliseconds)
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) milliseconds;

    while (juce::Time::getMillisecondCounter() < end)
        if (! juce::detail::dispatchNextMessageOnSystemQueue (true))
            juce::Thread::sleep (1);

    // What the last events posted is delivered now: JUCE's window embedding posts calls that
    // would otherwise reach a window destroyed in the meantime (seen on a loaded machine).
    for (int i = 0; i < 10000 && juce::detail::dispatchNextMessageOnSystemQueue (true); ++i)
    {
    }
}

class HostEditor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE (r958host::bundlePath().isDirectory());
        (void) r958host::description();
        r958host::createWindowManagerAtoms();
        home = std::make_unique<statetest::ScopedHome>();
    }

    void TearDown() override { home.reset(); }

    std::unique_ptr<statetest::ScopedHome> home;
};
} // namespace

TEST_F (HostEditor, OpensAtTheDesignSizeResizesInProportionAndStoresItsSize)
{
    auto plugin = r958host::createInstance();
    ASSERT_TRUE (plugin->hasEditor());
    int grownWidth = 0;

    {
        std::unique_ptr<juce::AudioProcessorEditor> window (plugin->createEditorIfNeeded());
        ASSERT_NE (window, nullptr);
        EXPECT_EQ (window->getWidth(), 1092);
        EXPECT_EQ (window->getHeight(), 689);

        window->addToDesktop (0);
        window->setVisible (true);
        runMessages (50);
        ASSERT_NE (window->getPeer(), nullptr);

        window->setSize (1400, 760);   // not in proportion: the plug-in corrects it
        runMessages (400);

        EXPECT_NEAR ((double) window->getWidth() / window->getHeight(), 1092.0 / 689.0, 0.01)
            << window->getWidth() << " x " << window->getHeight();
        EXPECT_GT (window->getWidth(), 1092) << "the window grew";
        EXPECT_GT (window->getHeight(), 689);
        grownWidth = window->getWidth();

    }

    runMessages (20);
    const auto xml = pluginXmlOf (*plugin);
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (extraEntry (*xml, "zk_r958_wwidth").getIntValue(), grownWidth);
    EXPECT_GT (extraEntry (*xml, "zk_r958_wheight").getIntValue(), 689);
    EXPECT_EQ (extraEntry (*xml, "zk_r612_plotter_btn"), "2");
    EXPECT_EQ (extraEntry (*xml, "zk_r958_version"), "2.0.0");
}

TEST_F (HostEditor, ReopenedWindowKeepsTheSizeItWasClosedAt)
{
    auto plugin = r958host::createInstance();
    int closedWidth = 0, closedHeight = 0;

    {
        std::unique_ptr<juce::AudioProcessorEditor> window (plugin->createEditorIfNeeded());
        window->addToDesktop (0);
        window->setVisible (true);
        runMessages (50);
        window->setSize (1300, 820);
        runMessages (400);
        closedWidth = window->getWidth();
        closedHeight = window->getHeight();
    }

    runMessages (20);
    std::unique_ptr<juce::AudioProcessorEditor> again (plugin->createEditorIfNeeded());
    EXPECT_NEAR (again->getWidth(), closedWidth, 1);
    EXPECT_NEAR (again->getHeight(), closedHeight, 1);
}
