#include "presets/Favourites.h"
#include "presets/PresetBrowserSettings.h"
#include "tests/unit/state/StateTestSupport.h"

#include <gtest/gtest.h>

namespace
{
/** The names of the files in the settings folder. */
juce::StringArray namesIn (const juce::File& folder)
{
    juce::StringArray names;

    for (const auto& f : folder.findChildFiles (juce::File::findFiles, false, "*"))
        names.add (f.getFileName());

    names.sort (false);
    return names;
}
}

// The settings file comes from disk like a preset: JUCE's parser must never see text it would
// not write itself. Such a file reads as empty and is kept beside, under a name that says so.
TEST (PresetBrowserSettingsRead, TextJuceNeverWritesIsRefusedBeforeParsingAndKept)
{
    statetest::ScopedHome home;
    const auto folder = home.home().getChildFile (".config/Kestrine Tavrel");
    ASSERT_TRUE (folder.createDirectory().wasOk());
    const auto settings = folder.getChildFile ("R958 Zerafine_Presets.settings");
    const auto secret = folder.getChildFile ("entities.txt");

    const std::string head ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");

    const struct { const char* label; std::string text; } cases[] = {
        { "entity named like an element", head + "<PROPERTIES><VALUE name=\"favoritePresets\" val=\"x\"/>&<VALUE>=x;</PROPERTIES>" },
        { "unknown entity", head + "<PROPERTIES><VALUE name=\"favoritePresets\" val=\"&stolen;\"/></PROPERTIES>" },
        { "document type naming a file", head + "<!DOCTYPE PROPERTIES SYSTEM \"entities.txt\"><PROPERTIES>"
                                                 "<VALUE name=\"favoritePresets\" val=\"&stolen;\"/></PROPERTIES>" },
        { "processing instruction inside", head + "<PROPERTIES><?x y?> t<VALUE name=\"favoritePresets\" val=\"x\"/></PROPERTIES>" },
        { "lead byte without its continuation", head + "<PROPERTIES><VALUE name=\"favoritePresets\" val=\"x\xc3\"/></PROPERTIES>" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.label);

        for (const auto& f : folder.findChildFiles (juce::File::findFiles, false, "*"))
            f.deleteFile();

        secret.replaceWithText ("<!ENTITY stolen \"/outside/secret.R958Preset\">");
        const juce::MemoryBlock bytes (c.text.data(), c.text.size());
        ASSERT_TRUE (settings.replaceWithData (bytes.getData(), bytes.getSize()));

        {
            PresetBrowserSettings read (settings);
            EXPECT_EQ (read.getValue (Favourites::settingsKey), juce::String());
        }

        const auto aside = settings.getSiblingFile (settings.getFileName() + ".unreadable");
        EXPECT_EQ (namesIn (folder).joinIntoString ("|"), "R958 Zerafine_Presets.settings.unreadable|entities.txt");
        EXPECT_EQ (statetest::fileBytes (aside), c.text);
        aside.deleteFile();

        // Read again later (another host wrote it meanwhile): refused the same way.
        PresetBrowserSettings live (settings);
        ASSERT_TRUE (settings.replaceWithData (bytes.getData(), bytes.getSize()));
        EXPECT_EQ (live.readFreshValue (Favourites::settingsKey), juce::String());
        EXPECT_FALSE (settings.existsAsFile());
    }

    // What JUCE writes, escapes included, still reads.
    settings.replaceWithText (head + "<PROPERTIES><VALUE name=\"favoritePresets\" val=\"/p/a &amp; b.R958Preset\"/></PROPERTIES>");
    PresetBrowserSettings read (settings);
    EXPECT_EQ (read.getValue (Favourites::settingsKey), "/p/a & b.R958Preset");
}
