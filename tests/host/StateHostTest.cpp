// State and the "Default" preset through the real VST3 bundle, as a DAW stores and restores them.
#include "tests/host/PluginHost.h"
#include "tests/unit/state/StateTestSupport.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace statetest;

namespace
{
using Entries = std::vector<std::pair<juce::String, juce::String>>;

/** The plug-in's own part of JUCE's host state: the VST3 component state (the plug-in's blob
    followed by the wrapper's trailer). */
juce::MemoryBlock componentStateOf (const juce::MemoryBlock& hostState)
{
    juce::MemoryBlock component;

    // Bytes that are not JUCE's binary XML, or that have no IComponent child, leave the block
    // empty. Parsing an empty block gives null in turn, so pluginXmlOf reports both cases as a
    // null pointer.
    if (auto xml = juce::AudioProcessor::getXmlFromBinary (hostState.getData(), (int) hostState.getSize()))
        if (auto* part = xml->getChildByName ("IComponent"))
            component.fromBase64Encoding (part->getAllSubText());

    return component;
}

/** Host state that hands the given bytes to the plug-in as its component state. */
juce::MemoryBlock hostStateWithComponentState (const juce::MemoryBlock& component)
{
    // The inverse of componentStateOf. The text is MemoryBlock's own base64 form, which starts
    // with the byte count and is not the standard one, so both directions have to go through
    // MemoryBlock.
    juce::XmlElement state ("VST3PluginState");
    state.createNewChildElement ("IComponent")->addTextElement (component.toBase64Encoding());
    juce::MemoryBlock blob;
    juce::AudioProcessor::copyXmlToBinary (state, blob);
    return blob;
}

// Asks the instance for its host state, unwraps the component part and parses the plug-in's blob
// at its start. The blob's header holds the length of its text, so the wrapper's trailer behind it
// is not read as XML. Null if either layer can't be read.
std::unique_ptr<juce::XmlElement> pluginXmlOf (juce::AudioPluginInstance& plugin)
{
    juce::MemoryBlock hostState;
    plugin.getStateInformation (hostState);
    const auto component = componentStateOf (hostState);
    return juce::AudioProcessor::getXmlFromBinary (component.getData(), (int) component.getSize());
}

// Keeps file order and repeated ids, so comparing two results also checks the order of the entries
// and that none was written twice.
Entries extraEntriesOf (const juce::XmlElement& xml)
{
    Entries entries;

    for (auto* child : xml.getChildIterator())
        if (child->getTagName() == "EXTRA")
            entries.emplace_back (child->getStringAttribute ("id"), child->getStringAttribute ("value"));

    return entries;
}

// One "name=text" string per parameter, in the host's order. Comparing these ignores value
// differences too small to show in the displayed text.
juce::StringArray parameterTexts (juce::AudioPluginInstance& plugin)
{
    juce::StringArray texts;

    for (auto* p : plugin.getParameters())
        texts.add (p->getName (64) + "=" + p->getCurrentValueAsText());

    return texts;
}

// The first parameter with exactly this name, or null, so callers have to assert before they use
// it.
juce::AudioProcessorParameter* parameterNamed (juce::AudioPluginInstance& plugin, const juce::String& name)
{
    for (auto* p : plugin.getParameters())
        if (p->getName (64) == name)
            return p;

    return nullptr;
}

/** One block, so that parameter changes reach the plug-in's processing side. */
void processOneBlock (juce::AudioPluginInstance& plugin)
{
    plugin.prepareToPlay (48000.0, 64);
    juce::AudioBuffer<float> buffer (2, 64);
    buffer.clear();
    juce::MidiBuffer midi;
    plugin.processBlock (buffer, midi);
}

// Gives each test a home folder of its own, so a preset stored by one test can't become the
// starting state of another. Tests create their instances themselves, after SetUp, and therefore
// inside that home.
class HostState : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE (r958host::bundlePath().isDirectory());
        (void) r958host::description();   // the scan builds an instance of its own: before the fresh home
        home = std::make_unique<ScopedHome>();
    }

    // The instances are locals of the test bodies, so they are already destroyed when the home
    // goes.
    void TearDown() override { home.reset(); }

    juce::File defaultPreset() const { return home->presetsRoot().getChildFile ("Default.R958Preset"); }

    std::unique_ptr<ScopedHome> home;
};
} // namespace

TEST_F (HostState, FirstInstanceOnAFreshFolderCreatesTheDefaultPreset)
{
    // Without this check, a preset left from before would let the test pass with nothing created.
    ASSERT_FALSE (home->documents().exists());
    auto plugin = r958host::createInstance();

    ASSERT_TRUE (defaultPreset().existsAsFile());
    const auto xml = readStateFile (defaultPreset());
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getTagName(), "R958");

    int params = 0;

    for (auto* child : xml->getChildIterator())
        params += child->getTagName() == "PARAM" ? 1 : 0;

    // Compares the counts only: one PARAM per parameter that the host sees, whatever its id or
    // value.
    EXPECT_EQ (params, plugin->getParameters().size());
    EXPECT_EQ (extraEntriesOf (*xml), (Entries { { "zk_r958_presetname", "Default" }, { "zk_r958_wheight", "689.0" } }));
}

TEST_F (HostState, StoredDefaultStartsEveryInstanceAndStaysByteIdentical)
{
    // Much smaller than a file the plug-in writes itself: one PARAM and no zk_r958_wheight entry.
    // If an instance filled in the rest and saved it, the byte comparison at the end would show
    // it.
    writeStateFile (defaultPreset(), R"(<R958><PARAM id="zk_r958_mix_sldr" value="50.0"/>)"
                                     R"(<EXTRA id="zk_r958_presetname" value="Default"/></R958>)");
    const auto before = fileBytes (defaultPreset());

    auto first = r958host::createInstance();
    auto second = r958host::createInstance();

    // Both are alive at the same time, so the second one reads the preset while the first still
    // exists.
    for (auto* plugin : { first.get(), second.get() })
    {
        auto* mix = parameterNamed (*plugin, "Mix");
        ASSERT_NE (mix, nullptr);
        EXPECT_EQ (mix->getCurrentValueAsText(), "50%D");
    }

    EXPECT_EQ (fileBytes (defaultPreset()), before);
    EXPECT_EQ (relativeFileNames (home->presetsRoot()), juce::StringArray ("Default.R958Preset"));
}

TEST_F (HostState, SecondInstanceRestoresEveryParameterTextAndEntry)
{
    auto source = r958host::createInstance();
    const auto& params = source->getParameters();

    // Spreads the values without randomness: parameters 0, 1, 2 and 3 get 0.0, 0.37, 0.74 and
    // 0.11. As 37 and 100 share no factor, no value repeats within 100 parameters, so values
    // restored to the wrong neighbour are likely to show in the texts.
    for (int i = 0; i < params.size(); ++i)
        params[i]->setValueNotifyingHost ((float) ((i * 37) % 100) / 100.0f);

    processOneBlock (*source);

    // Entries that only the editor and the browser write, put in through the host's own path.
    auto xml = pluginXmlOf (*source);
    ASSERT_NE (xml, nullptr);

    // Appended behind the entries already present, which is why they come last, in this order, in
    // the expected list below.
    for (const auto& [key, value] : Entries { { "zk_r958_version", "2.0.0" }, { "zk_r958_wwidth", "1092.0" }, { "zk_r958_reddotstate", "1" } })
    {
        auto* entry = xml->createNewChildElement ("EXTRA");
        entry->setAttribute ("id", key);
        entry->setAttribute ("value", value);
    }

    const auto withEntries = hostStateWithComponentState (blobFromXmlText (xml->toString (juce::XmlElement::TextFormat().singleLine())));
    source->setStateInformation (withEntries.getData(), (int) withEntries.getSize());

    juce::MemoryBlock hostState;
    source->getStateInformation (hostState);

    auto target = r958host::createInstance();
    // A fresh instance must differ first; otherwise the equality after the restore would prove
    // nothing.
    ASSERT_NE (parameterTexts (*target), parameterTexts (*source));
    target->setStateInformation (hostState.getData(), (int) hostState.getSize());

    EXPECT_EQ (parameterTexts (*target), parameterTexts (*source));

    const auto sourceXml = pluginXmlOf (*source);
    const auto targetXml = pluginXmlOf (*target);
    ASSERT_NE (sourceXml, nullptr);
    ASSERT_NE (targetXml, nullptr);

    // Source and target could both have lost the same entry and still agree, so the list is also
    // checked against literals.
    EXPECT_EQ (extraEntriesOf (*targetXml), extraEntriesOf (*sourceXml));
    EXPECT_EQ (extraEntriesOf (*targetXml), (Entries { { "zk_r958_presetname", "Default" }, { "zk_r958_wheight", "689.0" },
                                                       { "zk_r958_version", "2.0.0" }, { "zk_r958_wwidth", "1092.0" },
                                                       { "zk_r958_reddotstate", "1" } }));
}

TEST_F (HostState, GarbageAndForeignStateChangeNothing)
{
    auto plugin = r958host::createInstance();
    const auto& params = plugin->getParameters();

    // Same scheme as above with another step: 0.0, 0.53, 0.06, 0.59 and so on. The values should
    // be far from the defaults, so that a reset to the preset would be noticed.
    for (int i = 0; i < params.size(); ++i)
        params[i]->setValueNotifyingHost ((float) ((i * 53) % 100) / 100.0f);

    processOneBlock (*plugin);

    // Taken after the block, so that changes still on their way to the processing side don't look
    // like an effect of the bad state.
    const auto textsBefore = parameterTexts (*plugin);
    const auto xmlBefore = pluginXmlOf (*plugin);
    ASSERT_NE (xmlBefore, nullptr);

    juce::MemoryBlock good;
    plugin->getStateInformation (good);
    const auto goodComponent = componentStateOf (good);

    // The text is 18 bytes without its terminator, and the fixed seed gives the same random bytes
    // on each run. The foreign root carries a real parameter id and another preset name, so
    // reading it by mistake would show up. The truncated case keeps the start of a good state, so
    // a check of the first bytes alone would not reject it.
    const struct { const char* label; juce::MemoryBlock component; } cases[] = {
        { "text", juce::MemoryBlock ("not a state at all", 18) },
        { "random bytes", [] { juce::MemoryBlock b (3000); juce::Random r (958); r.fillBitsRandomly (b.getData(), b.getSize()); return b; }() },
        { "foreign root", blobFromXmlText (R"(<R612><PARAM id="zk_r958_mix_sldr" value="50.0"/><EXTRA id="zk_r958_presetname" value="x"/></R612>)") },
        { "truncated", juce::MemoryBlock (goodComponent.getData(), goodComponent.getSize() / 2) },
    };

    // The same instance goes through all cases and is compared with the same baseline, so damage
    // done by one case can also make the later ones fail. The first label reported is the one to
    // look at.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.label);
        const auto hostState = hostStateWithComponentState (c.component);
        plugin->setStateInformation (hostState.getData(), (int) hostState.getSize());

        EXPECT_EQ (parameterTexts (*plugin), textsBefore);
        const auto xmlAfter = pluginXmlOf (*plugin);
        ASSERT_NE (xmlAfter, nullptr);
        // With false, the order of attributes counts as well.
        EXPECT_TRUE (xmlAfter->isEquivalentTo (xmlBefore.get(), false));
    }
}
