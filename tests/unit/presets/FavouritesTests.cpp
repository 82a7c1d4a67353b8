/*
 * Exercises the list of favourite preset paths from its stored text up to the file on disk. The
 * first tests work on Favourites alone: splitting text, adding, removing, moving and three-way
 * merging. The next two check where the settings file is placed, by changing environment variables
 * for the length of a scope. The remaining tests connect an MListBoxModel to a
 * PresetBrowserSettings on a temporary file, let a second writer interfere, and read the result
 * back through a fresh juce::PropertiesFile. Order matters in them, because a change sits in
 * memory until the settings are saved or destroyed.
 */
#include "engine/platform/SettingsFolder.h"
#include "presets/Favourites.h"
#include "presets/PresetBrowserSettings.h"
#include "presets/list/MListBoxModel.h"
#include "tests/unit/presets/PresetTestSupport.h"

#include <gtest/gtest.h>

using presettest::PresetsFolder;

namespace
{
juce::StringArray paths (std::initializer_list<const char*> list)
{
    juce::StringArray result;

    for (auto* p : list)
        result.add (p);

    return result;
}

/** Sets an environment variable for the lifetime of the object. */
class ScopedVariable
{
public:
    // The old value is copied into a juce::String before the variable is changed, because setenv
    // and unsetenv may invalidate the pointer that getenv returned. A null value unsets the
    // variable, while an empty string sets it to empty.
    ScopedVariable (const char* n, const char* value) : name (n)
    {
        if (auto* old = std::getenv (n))
            previous = juce::String (old);

        if (value != nullptr)
            setenv (n, value, 1);
        else
            unsetenv (n);
    }

    ~ScopedVariable()
    {
        if (previous.has_value())
            setenv (name, previous->toRawUTF8(), 1);
        else
            unsetenv (name);
    }

private:
    // Held as a pointer and read again in the destructor, so the name must outlive the object; a
    // string literal does.
    const char* name;
    // Empty when the variable was not set at all. That differs from being set to an empty string,
    // and the destructor restores the two states differently.
    std::optional<juce::String> previous;
};
}

TEST (Favourites, StoredTextSplitsLinesDropsBlanksAndLaterCaseDuplicates)
{
    // The blank and the spaces-only line vanish, "\r\n" counts as one break, and "A" repeats "a"
    // in another case, so the first spelling stays.
    EXPECT_EQ (Favourites::fromStoredText ("a\n\n  \nb\r\nA").getPaths(), paths ({ "a", "b" }));
    EXPECT_EQ (Favourites::fromStoredText ("/p/x\r/p/y\n/P/X\n\r\n").getPaths(), paths ({ "/p/x", "/p/y" }));
    EXPECT_TRUE (Favourites::fromStoredText ("").getPaths().isEmpty());
}

TEST (Favourites, AddComparesExactlyRemoveIgnoresCaseAndTheTextHasNoTrailingNewline)
{
    Favourites f;
    EXPECT_TRUE (f.add ("/p/a"));
    EXPECT_FALSE (f.add ("/p/a"));
    EXPECT_TRUE (f.add ("/p/A"));
    EXPECT_TRUE (f.add ("/p/b"));
    // Both spellings can be in the list and its text, but reading that text back keeps just "/p/a"
    // of the two, since fromStoredText drops later case duplicates.
    EXPECT_EQ (f.toStoredText(), "/p/a\n/p/A\n/p/b");

    // One call takes out both "/p/a" and "/p/A", as each matches when case is ignored.
    f.remove ("/P/a");
    EXPECT_EQ (f.getPaths(), paths ({ "/p/b" }));
}

TEST (Favourites, APathWithALineBreakIsNeverAddedAndMovesRewriteWhatLiesInside)
{
    Favourites f;
    f.add ("/p/a");
    // Line breaks separate entries in the stored text, so such a path would come back as two. add
    // reports false and leaves the list as it was.
    EXPECT_FALSE (f.add ("/p/odd\nname"));
    EXPECT_FALSE (f.add ("/p/odd\rname"));
    f.add ("/p/sub/b");
    f.add ("/p/subway");
    EXPECT_EQ (f.toStoredText(), "/p/a\n/p/sub/b\n/p/subway");

    // The match has to end at a path separator: "/p/sub/b" lies inside "/p/sub" and becomes
    // "/p/new/b", while "/p/subway" merely starts with the same letters. The result tells whether
    // the list changed.
    EXPECT_TRUE (f.followMove (juce::File ("/p/sub"), juce::File ("/p/new")));
    EXPECT_EQ (f.getPaths(), paths ({ "/p/a", "/p/new/b", "/p/subway" }));
    EXPECT_FALSE (f.followMove (juce::File ("/q"), juce::File ("/r")));

    // Moved where a path can no longer be stored: it loses its star, the others stay.
    EXPECT_TRUE (f.followMove (juce::File ("/p/new"), juce::File ("/p/two\nlines")));
    EXPECT_EQ (f.getPaths(), paths ({ "/p/a", "/p/subway" }));
}

TEST (Favourites, AMergeKeepsWhatAnotherHostStoredAndAppliesOurChanges)
{
    // base is the list our changes started from, ours the list after them, and stored what the
    // file holds now. The merge takes stored, removes what is in base but not in ours, and appends
    // what is in ours but not in base. In the second row we removed a, so "a b c" becomes "b c".
    // In the last row we changed nothing, so their removal of a stands.
    const struct { const char* base; const char* ours; const char* stored; const char* merged; } cases[] = {
        { "", "a", "b", "b\na" },
        { "a\nb", "b", "a\nb\nc", "b\nc" },          // our removal and their addition
        { "a\nb", "a\nb\nc", "b", "b\nc" },          // their removal and our addition
        { "a", "x", "a", "x" },                        // a move: remove and add
        { "a", "a\nB", "a\nb", "a\nb" },             // the same entry twice in other letter case
        { "a", "a", "", "" },
    };

    // The three inputs go into the failure message because the rows share one expectation, which
    // alone would not tell which row failed.
    for (const auto& c : cases)
        EXPECT_EQ (Favourites::merge (Favourites::fromStoredText (c.base), Favourites::fromStoredText (c.ours),
                                      Favourites::fromStoredText (c.stored)).toStoredText(),
                   c.merged) << c.base << " | " << c.ours << " | " << c.stored;
}

TEST (SettingsFolder, FollowsXdgConfigHomeElseDotConfigInHome)
{
    PresetsFolder home;
    const auto homePath = home.home.home().getFullPathName();

    {
        // Each case has its own block, so the variable is back to its earlier value before the
        // next case sets it.
        ScopedVariable xdg ("XDG_CONFIG_HOME", "/somewhere/config");
        EXPECT_EQ (getUserSettingsFolder().getFullPathName(), "/somewhere/config");
    }
    {
        ScopedVariable xdg ("XDG_CONFIG_HOME", nullptr);
        EXPECT_EQ (getUserSettingsFolder().getFullPathName(), homePath + "/.config");
    }
    {
        // A relative value is ignored, as the XDG rules say.
        ScopedVariable xdg ("XDG_CONFIG_HOME", "relative/config");
        EXPECT_EQ (getUserSettingsFolder().getFullPathName(), homePath + "/.config");
    }
    {
        ScopedVariable xdg ("XDG_CONFIG_HOME", nullptr);
        ScopedVariable noHome ("HOME", "");
        // With neither variable usable the result is an empty File, not a path relative to the
        // working directory, so callers can test for it.
        EXPECT_EQ (getUserSettingsFolder(), juce::File());
    }
}

TEST (PresetBrowserSettings, LivesUnderTheSettingsFolderWithTheBrowserOptions)
{
    PresetsFolder home;
    // The pointer from toRawUTF8 dies with the temporary string at the end of this statement. That
    // is enough, because setenv copies the value inside the constructor.
    ScopedVariable xdg ("XDG_CONFIG_HOME", home.home.home().getChildFile ("cfg").getFullPathName().toRawUTF8());

    EXPECT_EQ (PresetBrowserSettings::getDefaultSettingsFile().getFullPathName(),
               home.home.home().getFullPathName() + "/cfg/Kestrine Tavrel/R958 Zerafine_Presets.settings");

    const auto options = PresetBrowserSettings::getOptions();
    EXPECT_EQ (options.millisecondsBeforeSaving, 200);
    EXPECT_EQ (options.storageFormat, juce::PropertiesFile::storeAsXML);
    EXPECT_FALSE (options.ignoreCaseOfKeyNames);
    // No lock between processes is configured, so keeping another host's entries depends on
    // merging, as the later tests check.
    EXPECT_EQ (options.processLock, nullptr);
}

//==============================================================================
struct FavouritesModelTest : public ::testing::Test
{
    // Must stay above settingsFile, whose initialiser uses it; members are initialised in
    // declaration order.
    PresetsFolder presets;
    juce::File settingsFile = presets.home.home().getChildFile ("cfg/Kestrine Tavrel/R958 Zerafine_Presets.settings");

    static juce::String storedValue (const juce::File& file)
    {
        // A new reader loads the file from disk, so a change still pending in a live settings
        // object does not show up here.
        juce::PropertiesFile reader (file, PresetBrowserSettings::getOptions());
        return reader.getValue (Favourites::settingsKey);
    }
};

TEST_F (FavouritesModelTest, ChangesReachTheFileWhenTheSettingsAreSavedAndLoadAgain)
{
    const auto a = presets.preset ("a").getFullPathName();
    const auto b = presets.preset ("sub/b").getFullPathName();

    {
        PresetBrowserSettings settings (settingsFile);
        MListBoxModel model;
        model.settings = &settings;
        model.loadFavourites();
        // The list goes a, then a b; the repeated a is refused; the upper-case path removes b; and
        // b is appended again, which leaves a b. No save is called, so the value has to reach the
        // file by the time the block destroys settings.
        model.addFavourite (a);
        model.addFavourite (b);
        model.addFavourite (a);
        model.removeFavourite (b.toUpperCase());
        model.addFavourite (b);
    }

    EXPECT_EQ (storedValue (settingsFile), a + "\n" + b);

    PresetBrowserSettings settings (settingsFile);
    MListBoxModel model;
    model.settings = &settings;
    model.loadFavourites();
    EXPECT_EQ (model.favourites.getPaths(), juce::StringArray (a, b));
}

TEST_F (FavouritesModelTest, TwoBrowsersInOneProcessKeepEachOthersFavourites)
{
    const auto a = presets.preset ("a").getFullPathName();
    const auto b = presets.preset ("b").getFullPathName();
    const auto c = presets.preset ("c").getFullPathName();

    {
        PresetBrowserSettings firstSettings (settingsFile), secondSettings (settingsFile);
        MListBoxModel first, second;
        first.settings = &firstSettings;
        second.settings = &secondSettings;
        first.loadFavourites();
        second.loadFavourites();

        // Both change within the save delay: neither may drop the other's entry.
        first.addFavourite (a);
        // The second list was loaded while the file was empty, and the first one's a is still
        // unsaved. Settings objects on the same file in one process therefore have to see each
        // other's pending value.
        second.addFavourite (b);
        first.addFavourite (c);
        EXPECT_EQ (first.favourites.getPaths(), juce::StringArray (a, b, c));

        // The first model still lists a here. Neither the save below nor the destruction of both
        // settings objects may bring it back.
        second.removeFavourite (a);
        firstSettings.saveIfNeeded();
    }

    EXPECT_EQ (storedValue (settingsFile), b + "\n" + c);
}

TEST_F (FavouritesModelTest, AChangeStartsFromWhatAnotherHostWroteMeanwhile)
{
    const auto a = presets.preset ("a").getFullPathName();
    const auto b = presets.preset ("b").getFullPathName();

    PresetBrowserSettings settings (settingsFile);
    MListBoxModel model;
    model.settings = &settings;
    model.addFavourite (a);
    settings.saveIfNeeded();

    {
        // Another process: its own object, not known to this one's siblings.
        juce::PropertiesFile other (settingsFile, PresetBrowserSettings::getOptions());
        // This replaces the whole value on disk, while settings still holds the text from its own
        // last save.
        other.setValue (Favourites::settingsKey, a + "\n" + b);
        other.saveIfNeeded();
    }

    const auto c = presets.preset ("c").getFullPathName();
    // The model's own list is just a at this point, so addFavourite has to take in b from the file
    // before it appends c.
    model.addFavourite (c);
    settings.saveIfNeeded();
    EXPECT_EQ (storedValue (settingsFile), a + "\n" + b + "\n" + c);
}

TEST_F (FavouritesModelTest, WithoutSettingsTheListWorksInMemoryOnly)
{
    MListBoxModel model;
    model.addFavourite ("/x/a" + PresetExtension);
    // Loading replaces the list with what is stored, and without settings that is nothing, so the
    // entry added in memory is gone.
    model.loadFavourites();
    EXPECT_TRUE (model.favourites.getPaths().isEmpty());
    EXPECT_FALSE (settingsFile.exists());
}

TEST_F (FavouritesModelTest, TheDelayedWriteKeepsWhatAnotherHostStoredMeanwhile)
{
    const auto a = presets.preset ("a").getFullPathName();
    const auto b = presets.preset ("b").getFullPathName();
    const auto c = presets.preset ("c").getFullPathName();

    PresetBrowserSettings settings (settingsFile);
    MListBoxModel model;
    model.settings = &settings;
    model.addFavourite (a);
    model.addFavourite (b);
    settings.saveIfNeeded();

    // Our change waits for the delay while another process writes its own.
    model.removeFavourite (a);
    {
        juce::PropertiesFile other (settingsFile, PresetBrowserSettings::getOptions());
        other.setValue (Favourites::settingsKey, a + "\n" + b + "\n" + c);
        other.saveIfNeeded();
    }

    // The save merges instead of overwriting: the base is a b, ours is b and the file now has a b
    // c, which gives b c.
    settings.saveIfNeeded();
    EXPECT_EQ (storedValue (settingsFile), b + "\n" + c);
}

TEST_F (FavouritesModelTest, AnUnreadableFileIsKeptBesideTheNewOneBeforeItIsReplaced)
{
    const auto a = presets.preset ("a").getFullPathName();
    // The text stops inside an attribute value, so it cannot be parsed as XML.
    const juce::String broken = "<?xml version=\"1.0\"?>\n<PROPERTIES>\n  <VALUE name=\"favoritePresets\" val=\"/x/one";

    // The second round proves that a new copy does not replace the first. The round number added
    // to the text makes the two contents differ.
    for (int round = 1; round <= 2; ++round)
    {
        settingsFile.getParentDirectory().createDirectory();
        // The line ending is passed explicitly because JUCE would otherwise write "\r\n", and the
        // kept copy is compared with this exact text.
        ASSERT_TRUE (settingsFile.replaceWithText (broken + juce::String (round), false, false, "\n"));

        {
            PresetBrowserSettings settings (settingsFile);
            MListBoxModel model;
            model.settings = &settings;
            model.loadFavourites();
            model.addFavourite (a);
        }

        const auto kept = PresetBrowserSettings::getUnreadableCopy (settingsFile, round);
        EXPECT_EQ (kept.loadFileAsString(), broken + juce::String (round)) << kept.getFullPathName();
        // The new file starts from an empty list: the path visible in the broken text is not
        // salvaged.
        EXPECT_EQ (storedValue (settingsFile), a);
    }

    EXPECT_EQ (PresetBrowserSettings::getUnreadableCopy (settingsFile, 2).getFileName(),
               "R958 Zerafine_Presets.settings.unreadable2");
}
