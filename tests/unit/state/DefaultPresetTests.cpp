/*
 * Checks what constructing a PluginProcessor does with the "Default" preset: load the stored one,
 * create it when missing, or leave the folder alone. Each test first prepares the files below a
 * ScopedHome, then constructs the processor, because the work under test happens in its
 * constructor. The results are read from two sides, the files on disk and the parameters and EXTRA
 * entries of the instance. Stored presets carry a mix value and the name "Stored", which tells a
 * loaded preset from a newly created one.
 */
#include "engine/PluginProcessor.h"
#include "tests/unit/state/StateTestSupport.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace statetest;

// A new instance starts on the "Default" preset of the presets root, creating it when missing.
namespace
{
class DefaultPreset : public ::testing::Test
{
protected:
    // Must stay the first member: members are initialised in declaration order, and root is
    // computed from home and defaultFile from root.
    ScopedHome home;
    juce::File root = home.presetsRoot();
    juce::File defaultFile = root.getChildFile ("Default.R958Preset");

    // Reads the value in the parameter's own units, not the normalised 0 to 1, so it compares
    // directly with the number in the preset text.
    static float mixOf (PluginProcessor& p) { return p.parameters.getRawParameterValue (ParameterIds::mix)->load(); }

    /** A stored preset that sets only "Mix", with a name entry. */
    static juce::String presetWithMix (int mix)
    {
        // The number is written with a decimal, so 50 becomes value="50.0".
        return "<R958><PARAM id=\"zk_r958_mix_sldr\" value=\"" + juce::String (mix)
               + ".0\"/><EXTRA id=\"zk_r958_presetname\" value=\"Stored\"/></R958>";
    }
};
} // namespace

TEST_F (DefaultPreset, FreshFolderGetsADefaultWithTheCurrentParametersAndTwoEntries)
{
    // Has to exist before the processor, whose constructor picks up the wrapper type.
    const ScopedWrapperType vst3 (juce::AudioProcessor::wrapperType_VST3);
    PluginProcessor processor;

    EXPECT_EQ (processor.wrapperTypeName, "VST3");
    ASSERT_TRUE (defaultFile.existsAsFile());
    EXPECT_EQ (relativeFileNames (root), juce::StringArray ("Default.R958Preset"));

    const auto xml = readStateFile (defaultFile);
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getTagName(), "R958");

    // Exactly one entry per id rules out both gaps and duplicates, and the stored text must parse
    // back to the live value.
    for (auto& id : ParameterIds::all)
    {
        SCOPED_TRACE (id);
        ASSERT_EQ (countEntries (*xml, "PARAM", id), 1);
        EXPECT_FLOAT_EQ (entryValue (*xml, "PARAM", id).getFloatValue(),
                         processor.parameters.getRawParameterValue (id)->load());
    }

    EXPECT_EQ (entryValue (*xml, "EXTRA", "zk_r958_presetname"), "Default");
    EXPECT_EQ (entryValue (*xml, "EXTRA", "zk_r958_wheight"), "689.0");
    // Together with the checks above, this leaves no room for further children: one PARAM per id
    // plus the name and height entries.
    EXPECT_EQ (xml->getNumChildElements(), ParameterIds::all.size() + 2);

    // The instance ends on the file's state: its entries came back as strings.
    for (const auto& [key, text] : { std::pair { "zk_r958_presetname", "Default" }, std::pair { "zk_r958_wheight", "689.0" } })
    {
        const auto value = processor.getExtraProperty (key, "EXTRA");
        EXPECT_TRUE (value.isString()) << key;
        EXPECT_EQ (value.toString(), text) << key;
    }
}

TEST_F (DefaultPreset, StoredDefaultIsLoadedAndLeftByteIdentical)
{
    writeStateFile (defaultFile, presetWithMix (50));
    const auto before = fileBytes (defaultFile);

    // Both instances are alive together and read the same file, so neither may rewrite it for the
    // other.
    PluginProcessor first;
    PluginProcessor second;

    for (auto* p : { &first, &second })
    {
        EXPECT_FLOAT_EQ (mixOf (*p), 50.0f);
        EXPECT_EQ (p->getExtraProperty ("zk_r958_presetname", "EXTRA").toString(), "Stored");
    }

    EXPECT_EQ (fileBytes (defaultFile), before);
    EXPECT_EQ (relativeFileNames (root), juce::StringArray ("Default.R958Preset"));
}

TEST_F (DefaultPreset, DefaultInOtherLetterCaseIsUsedAndNoOtherIsCreated)
{
    struct Case
    {
        const char* label;
        std::vector<std::pair<const char*, int>> filesWithMix;
        int expectedMix;
    };

    // These cases need a file system that tells letter case apart, as the second one keeps three
    // spellings side by side. There the exact name gives 20 although "DEFAULT.R958PRESET" sorts
    // before it. In the last case 'D' sorts before 'd', so "DEFAULT.R958Preset" wins with 10
    // although it is written second.
    const Case cases[] = {
        { "one other spelling", { { "default.r958preset", 10 } }, 10 },
        { "exact spelling wins", { { "DEFAULT.R958PRESET", 10 }, { "Default.R958Preset", 20 }, { "default.R958Preset", 30 } }, 20 },
        { "else the first name in code order", { { "default.R958Preset", 30 }, { "DEFAULT.R958Preset", 10 } }, 10 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.label);
        // Clears the files of the previous case, which would otherwise take part in the choice.
        root.deleteRecursively();

        for (const auto& [name, mix] : c.filesWithMix)
            writeStateFile (root.getChildFile (name), presetWithMix (mix));

        const auto filesBefore = relativeFileNames (root);
        PluginProcessor processor;

        EXPECT_FLOAT_EQ (mixOf (processor), (float) c.expectedMix);
        EXPECT_EQ (relativeFileNames (root), filesBefore);
    }
}

TEST_F (DefaultPreset, SubFolderDefaultIsNotTheDefault)
{
    const auto userDefault = root.getChildFile ("User/Default.R958Preset");
    writeStateFile (userDefault, presetWithMix (70));
    const auto before = fileBytes (userDefault);

    PluginProcessor processor;

    // Only tells something while 70 isn't the mix a new instance starts with; the same holds for
    // 50 in the AAX test.
    EXPECT_NE (mixOf (processor), 70.0f);
    EXPECT_TRUE (defaultFile.existsAsFile());
    EXPECT_EQ (fileBytes (userDefault), before);
}

TEST_F (DefaultPreset, UnreadableDefaultStaysAsItIsAndNothingIsLoaded)
{
    // The second text has the four magic bytes of JUCE's binary XML and then ends inside the
    // length field.
    for (const juce::String content : { "not a preset", "VC2!\x10" })
    {
        SCOPED_TRACE (content);
        writeRawFile (defaultFile, content);
        const auto before = fileBytes (defaultFile);

        PluginProcessor processor;

        EXPECT_EQ (fileBytes (defaultFile), before);
        EXPECT_EQ (relativeFileNames (root), juce::StringArray ("Default.R958Preset"));
        // No entries at all means that neither the file was loaded nor the entries of a new
        // default were added.
        EXPECT_FALSE (processor.stateHasExtraChild());
    }
}

TEST_F (DefaultPreset, FailedWriteLeavesNoEmptyDefaultAndKeepsTheEntriesInMemory)
{
    // Held by pointer because the processor has to outlive the block that limits the file size.
    std::unique_ptr<PluginProcessor> processor;

    {
        ScopedFileSizeLimit limit (64);
        processor = std::make_unique<PluginProcessor>();
    }

    EXPECT_TRUE (root.isDirectory());
    EXPECT_FALSE (defaultFile.exists());
    EXPECT_TRUE (relativeFileNames (root).isEmpty());
    EXPECT_EQ (processor->getExtraProperty ("zk_r958_presetname", "EXTRA").toString(), "Default");
    // A number here shows that the entry set in memory is still in place; after a successful write
    // and reload it would be the string "689.0".
    EXPECT_TRUE (processor->getExtraProperty ("zk_r958_wheight", "EXTRA").isDouble());
    EXPECT_EQ ((double) processor->getExtraProperty ("zk_r958_wheight", "EXTRA"), 689.0);

    // The next instance, with room to write, creates it.
    processor.reset();
    PluginProcessor next;
    EXPECT_TRUE (defaultFile.existsAsFile());
}

TEST_F (DefaultPreset, AaxInstanceLeavesTheFolderAlone)
{
    {
        // The block ends this wrapper type and its processor before the second half stores a
        // preset and sets the type anew.
        const ScopedWrapperType aax (juce::AudioProcessor::wrapperType_AAX);
        PluginProcessor processor;

        EXPECT_EQ (processor.wrapperTypeName, "AAX");
        EXPECT_FALSE (home.documents().exists());
        EXPECT_FALSE (processor.stateHasExtraChild());
    }

    writeStateFile (defaultFile, presetWithMix (50));
    const auto before = fileBytes (defaultFile);

    const ScopedWrapperType aax (juce::AudioProcessor::wrapperType_AAX);
    PluginProcessor processor;

    EXPECT_NE (mixOf (processor), 50.0f);
    // "-1" is the answer for an entry that doesn't exist, so the stored name wasn't taken over.
    EXPECT_EQ (processor.getExtraProperty ("zk_r958_presetname", "EXTRA").toString(), "-1");
    EXPECT_EQ (fileBytes (defaultFile), before);
    EXPECT_EQ (relativeFileNames (root), juce::StringArray ("Default.R958Preset"));
}
