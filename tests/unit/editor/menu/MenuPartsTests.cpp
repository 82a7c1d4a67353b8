/*
 * Tests the parts behind the settings menu one by one: its items and texts, the guide paths and
 * the item numbers that select them, the stored switches, the default window size, and the launch
 * of outside programs. Tests that touch presets or guides create a ScopedHome first and work below
 * the folders it names, so a write can be checked by reading the file back. The two launch tests
 * put a script named xdg-open first on PATH and poll for the record it leaves, because it runs in
 * a process of its own.
 */
#include "editor/menu/DefaultSizeWriter.h"
#include "editor/menu/ExternalOpener.h"
#include "editor/menu/GlobalSwitchPreference.h"
#include "editor/menu/SettingsMenu.h"
#include "editor/menu/UserGuides.h"
#include "engine/PluginProcessor.h"
#include "engine/platform/OpenWithSystem.h"
#include "tests/unit/state/StateTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

using namespace statetest;

// The parts of the settings menu that need no editor: its items, the guide files, the stored
// switches, "Set Default Size" and the opener that never goes through a shell.
namespace
{
/** The menu as text: "id:text" per item, sub-menus as "text[...]", disabled or ticked marked. */
juce::String describe (const juce::PopupMenu& menu)
{
    juce::StringArray parts;

    // Recursion turns a sub-menu into its bracketed items and leaves out its own id. A separator
    // would come out as a bare "0:", so one added to the menu would break the comparison too.
    for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
    {
        const auto& item = it.getItem();
        juce::String text = item.subMenu != nullptr ? item.text + "[" + describe (*item.subMenu) + "]"
                                                    : juce::String (item.itemID) + ":" + item.text;

        if (! item.isEnabled) text << "(disabled)";
        if (item.isTicked) text << "(ticked)";

        parts.add (text);
    }

    return parts.joinIntoString (", ");
}

// A minimal state: the root tag, one parameter and the preset's name. Callers add only the size
// entries they are about.
juce::String defaultPresetXml (const juce::String& extraEntries)
{
    return "<R958><PARAM id=\"zk_r958_mix_sldr\" value=\"0.0\"/><EXTRA id=\"zk_r958_presetname\" value=\"Default\"/>"
           + extraEntries + "</R958>";
}
} // namespace

TEST (SettingsMenu, HasItsItemsInOrderWithTheSwitchTexts)
{
    const char* const guides = "About, Manuals[9:Quick Guides, EN[6:Dark, 3:Print], DE[7:Dark, 4:Print], JA[8:Dark, 5:Print]]";

    for (const auto [labels, tooltip, rest] : { std::tuple { true, true, "11:Labels are ON, 12:Tooltip is ON" },
                                                std::tuple { false, true, "11:Labels are OFF, 12:Tooltip is ON" },
                                                std::tuple { true, false, "11:Labels are ON, 12:Tooltip is OFF" },
                                                std::tuple { false, false, "11:Labels are OFF, 12:Tooltip is OFF" } })
    {
        const auto menu = SettingsMenu::build (labels, tooltip, nullptr);
        EXPECT_EQ (describe (menu), juce::String ("1:") + guides + ", " + rest + ", 10:Set Default Size");
    }
}

TEST (UserGuides, SixFilesInTheMakersFolderOfTheDocumentsFolder)
{
    ScopedHome home;
    const auto folder = home.documents().getChildFile ("Kestrine Tavrel/R958 Zerafine/User Guides");
    // The order matters: dark guides at 0 to 2, print guides at 3 to 5, each as EN, DE, JA. The
    // item mapping below returns these indices, so reordering one without the other would open the
    // wrong guide.
    const juce::StringArray expected {
        folder.getChildFile ("R958 Zerafine User Guide-EN_D.pdf").getFullPathName(),
        folder.getChildFile ("R958 Zerafine User Guide-DE_D.pdf").getFullPathName(),
        folder.getChildFile ("R958 Zerafine User Guide-JA_D.pdf").getFullPathName(),
        folder.getChildFile ("R958 Zerafine User Guide-EN.pdf").getFullPathName(),
        folder.getChildFile ("R958 Zerafine User Guide-DE.pdf").getFullPathName(),
        folder.getChildFile ("R958 Zerafine User Guide-JA.pdf").getFullPathName()
    };

    EXPECT_EQ (UserGuides::buildGuidePaths(), expected);

    // Items 3 to 8 open the print guides EN, DE, JA, then the dark ones.
    const std::vector<std::pair<int, int>> items { { 3, 3 }, { 4, 4 }, { 5, 5 }, { 6, 0 }, { 7, 1 }, { 8, 2 },
                                                   { 0, -1 }, { 1, -1 }, { 9, -1 }, { 10, -1 }, { 11, -1 }, { 12, -1 } };

    // Ids outside 3 to 8 must give -1, which can't be mistaken for entry 0, the dark English
    // guide.
    for (const auto& [item, entry] : items)
        EXPECT_EQ (UserGuides::guideEntryForItem (item), entry) << item;
}

TEST (UserGuides, NoPathsWithoutADocumentsFolder)
{
    ScopedHome home;
    // A relative home yields no documents folder. The list still has six entries, all empty, so an
    // index from guideEntryForItem stays in range.
    ScopedHome::setHome ("relative/home");

    const auto paths = UserGuides::buildGuidePaths();
    ASSERT_EQ (paths.size(), 6);

    for (const auto& path : paths)
        EXPECT_TRUE (path.isEmpty()) << path;
}

TEST (GlobalSwitchPreference, ReadsTheDefaultPresetElseTheLiveState)
{
    ScopedHome home;
    PluginProcessor processor;
    const auto key = StateKeys::labels;

    EXPECT_EQ (GlobalSwitchPreference::read (processor, key), -1);

    // Stored choices count from 1 and the result from 0, so "2" reads as 1. A stored "0" becomes
    // -1, the same answer as before anything was stored, and "5" becomes 4, so the result isn't
    // limited to two states.
    for (const auto& [stored, expected] : { std::pair { "1", 0 }, std::pair { "2", 1 }, std::pair { "5", 4 }, std::pair { "0", -1 } })
    {
        processor.setGlobalPreference (stored, key, "EXTRA");
        EXPECT_EQ (GlobalSwitchPreference::read (processor, key), expected) << stored;
    }

    // A stored value wins over the live state.
    processor.setExtraProperty (2, key, "EXTRA");
    // The two sources hold different values, 2 live and 1 stored, so the result shows which one
    // was read: 0 from the preset, and 1 once the file is gone.
    processor.setGlobalPreference (1, key, "EXTRA");
    EXPECT_EQ (GlobalSwitchPreference::read (processor, key), 0);

    // Without a readable "Default" preset the live state answers.
    ASSERT_TRUE (home.presetsRoot().getChildFile ("Default.R958Preset").deleteFile());
    EXPECT_EQ (GlobalSwitchPreference::read (processor, key), 1);
    processor.setExtraProperty (1, key, "EXTRA");
    EXPECT_EQ (GlobalSwitchPreference::read (processor, key), 0);
}

TEST (DefaultSizeWriter, SizesAreWrittenWithoutNeedlessDecimals)
{
    for (const auto& [value, text] : { std::pair { 1092.0f, "1092" }, std::pair { 689.5f, "689.5" }, std::pair { 1638.0f, "1638" },
                                       std::pair { 372.25f, "372.25" } })
        EXPECT_EQ (DefaultSizeWriter::sizeText (value), text);
}

TEST (DefaultSizeWriter, SetsTheHeightAndAppendsTheMissingWidth)
{
    ScopedHome home;
    const auto file = home.presetsRoot().getChildFile ("Default.R958Preset");
    // Only the height is present, so one write takes both paths: replacing 689.0 and appending a
    // new width entry.
    writeStateFile (file, defaultPresetXml ("<EXTRA id=\"zk_r958_wheight\" value=\"689.0\"/>"));
    const PresetFolderStore store;

    ASSERT_TRUE (DefaultSizeWriter::write (store, 1638.0f, 1034.0f));

    const auto xml = readStateFile (file);
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (entryValue (*xml, "EXTRA", "zk_r958_wheight"), "1034");
    EXPECT_EQ (entryValue (*xml, "EXTRA", "zk_r958_wwidth"), "1638");
    // Counting the entries catches a writer that appends a second one instead of replacing the
    // first; the file list at the end shows that no temporary file was left behind.
    EXPECT_EQ (countEntries (*xml, "EXTRA", "zk_r958_wwidth"), 1);
    EXPECT_EQ (countEntries (*xml, "EXTRA", "zk_r958_wheight"), 1);
    EXPECT_EQ (entryValue (*xml, "PARAM", "zk_r958_mix_sldr"), "0.0");
    EXPECT_EQ (relativeFileNames (home.presetsRoot()), juce::StringArray ("Default.R958Preset"));
}

TEST (DefaultSizeWriter, ChangesOnlyTheDefaultPresetOfTheRoot)
{
    ScopedHome home;
    const auto rootDefault = home.presetsRoot().getChildFile ("Default.R958Preset");
    // The same name apart from its capital, one folder down. Its bytes are compared rather than
    // its values, so a mere re-encoding of it would fail as well.
    const auto userDefault = home.presetsRoot().getChildFile ("Vocals/default.R958Preset");
    writeStateFile (rootDefault, defaultPresetXml ("<EXTRA id=\"zk_r958_wwidth\" value=\"372\"/>"));
    writeStateFile (userDefault, defaultPresetXml ("<EXTRA id=\"zk_r958_wwidth\" value=\"500\"/>"));
    const auto userBytes = fileBytes (userDefault);

    ASSERT_TRUE (DefaultSizeWriter::write (PresetFolderStore(), 1092.0f, 689.0f));

    const auto xml = readStateFile (rootDefault);
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (entryValue (*xml, "EXTRA", "zk_r958_wwidth"), "1092");
    EXPECT_EQ (entryValue (*xml, "EXTRA", "zk_r958_wheight"), "689");
    EXPECT_EQ (fileBytes (userDefault), userBytes);
}

TEST (DefaultSizeWriter, LeavesFilesAloneWhenThereIsNoUsableDefault)
{
    struct Case
    {
        const char* label;
        const char* content; // null: no file
    };

    for (const auto& c : { Case { "no Default preset", nullptr }, Case { "not a state blob", "just text" },
                           Case { "another root tag", "<Other><EXTRA id=\"zk_r958_wwidth\" value=\"1\"/></Other>" } })
    {
        SCOPED_TRACE (c.label);
        ScopedHome home;
        const auto file = home.presetsRoot().getChildFile ("Default.R958Preset");
        home.presetsRoot().createDirectory();

        if (c.content != nullptr)
        {
            // Text that begins like XML is written as a proper state file, so that row is refused
            // for its root tag; the other goes in raw and is no state at all.
            if (juce::String (c.content).startsWith ("<"))
                writeStateFile (file, c.content);
            else
                writeRawFile (file, c.content);
        }

        const auto before = relativeFileNames (home.presetsRoot());
        const auto bytes = fileBytes (file);

        EXPECT_FALSE (DefaultSizeWriter::write (PresetFolderStore(), 1092.0f, 689.0f));
        EXPECT_EQ (relativeFileNames (home.presetsRoot()), before);
        EXPECT_EQ (fileBytes (file), bytes);
    }
}

TEST (ExternalOpener, ReplacementsNestAndRestore)
{
    juce::StringArray outer, inner;
    {
        const ExternalOpener::ScopedReplacement a ([&] (const juce::String& s) { outer.add (s); return true; });
        ExternalOpener::open ("one");
        {
            // The inner replacement takes over until its block ends, and its return value becomes
            // the result of open: false for "two", then true again from the outer one, which is
            // back in force.
            const ExternalOpener::ScopedReplacement b ([&] (const juce::String& s) { inner.add (s); return false; });
            EXPECT_FALSE (ExternalOpener::open ("two"));
        }
        EXPECT_TRUE (ExternalOpener::open ("three"));
    }

    EXPECT_EQ (outer, juce::StringArray ("one", "three"));
    EXPECT_EQ (inner, juce::StringArray ("two"));
}

TEST (OpenWithSystem, PassesAnAwkwardPathAsOneArgumentWithoutAShell)
{
    // A stand-in xdg-open first on PATH records its arguments, one per line.
    ScopedHome home;
    const auto bin = home.home().getChildFile ("bin");
    const auto record = home.home().getChildFile ("args.txt");
    bin.createDirectory();
    const auto fake = bin.getChildFile ("xdg-open");
    // The script fills a .part file and renames it at the end, so the record appears in one piece
    // and the polling loop can't catch it half written.
    fake.replaceWithText ("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> \"" + record.getFullPathName() + ".part\"; done\n"
                          "mv \"" + record.getFullPathName() + ".part\" \"" + record.getFullPathName() + "\"\n",
                          false, false, "\n");
    ASSERT_TRUE (fake.setExecutePermission (true));

    const juce::String previousPath (std::getenv ("PATH"));
    setenv ("PATH", (bin.getFullPathName() + ":" + previousPath).toRawUTF8(), 1);

    // Spaces, both kinds of quote, a variable, backticks and a semicolon: a shell would split,
    // expand or run parts of this, and the recorded text would no longer match.
    const juce::String awkward = home.home().getChildFile ("a \"quoted\" $HOME `id` 'x'; guide.pdf").getFullPathName();
    const auto started = openWithSystem (awkward);
    // Put back before the assertion, which leaves the function on failure and would keep the
    // altered PATH for later tests.
    setenv ("PATH", previousPath.toRawUTF8(), 1);
    ASSERT_TRUE (started);

    // The stand-in runs on its own; give it a bounded time to finish.
    for (int i = 0; i < 3000 && ! record.existsAsFile(); ++i)
        juce::Thread::sleep (10);

    EXPECT_EQ (record.loadFileAsString(), awkward + "\n");
    EXPECT_FALSE (openWithSystem (""));
}

namespace
{
/** The states ("R", "S", "Z" ...) of the processes whose parent is this one. */
juce::StringArray childStates()
{
    juce::StringArray states;
    const auto self = (int) getpid();

    for (const auto& entry : juce::RangedDirectoryIterator (juce::File ("/proc"), false, "*", juce::File::findDirectories))
    {
        const auto stat = entry.getFile().getChildFile ("stat").loadFileAsString();
        juce::StringArray fields;   // after the name: state, parent, ...
        // The name field may hold spaces and brackets, so the cut is made after the last closing
        // one: "42 (a (b) c) S 7" leaves "S 7", state first, parent second. Folders that aren't
        // processes, or whose process has just ended, give too few fields and are passed over.
        fields.addTokens (stat.fromLastOccurrenceOf (")", false, false).trim(), " ", {});

        if (fields.size() > 1 && fields[1].getIntValue() == self)
            states.add (fields[0]);
    }

    return states;
}
} // namespace

TEST (OpenWithSystem, TheOpenerNeitherInheritsOurFilesNorStaysAsAZombie)
{
    // The stand-in lists the files it holds open, then ends.
    ScopedHome home;
    const auto bin = home.home().getChildFile ("bin");
    const auto record = home.home().getChildFile ("fds.txt");
    bin.createDirectory();
    const auto fake = bin.getChildFile ("xdg-open");
    fake.replaceWithText ("#!/bin/sh\nfor f in /proc/$$/fd/*; do readlink \"$f\"; done > \"" + record.getFullPathName() + ".part\"\n"
                          "mv \"" + record.getFullPathName() + ".part\" \"" + record.getFullPathName() + "\"\n",
                          false, false, "\n");
    ASSERT_TRUE (fake.setExecutePermission (true));

    // A descriptor of the host's without close-on-exec, as many hosts hold.
    const auto hostFile = home.home().getChildFile ("host-session.dat");
    ASSERT_TRUE (hostFile.replaceWithText ("session"));
    // Opened without O_CLOEXEC, the descriptor survives an exec unless it is closed on the way,
    // and its path would then turn up in the script's list.
    const int hostFd = ::open (hostFile.getFullPathName().toRawUTF8(), O_RDONLY);
    ASSERT_GE (hostFd, 0);

    const juce::String previousPath (std::getenv ("PATH"));
    setenv ("PATH", (bin.getFullPathName() + ":" + previousPath).toRawUTF8(), 1);
    const auto started = openWithSystem (home.home().getChildFile ("guide.pdf").getFullPathName());
    setenv ("PATH", previousPath.toRawUTF8(), 1);
    ASSERT_TRUE (started);

    // Generous bounds: a loaded machine may take seconds to start a shell.
    for (int i = 0; i < 3000 && ! record.existsAsFile(); ++i)
        juce::Thread::sleep (10);

    ASSERT_TRUE (record.existsAsFile());
    EXPECT_FALSE (record.loadFileAsString().contains (hostFile.getFullPathName())) << record.loadFileAsString();
    ::close (hostFd);

    // Once the opener has ended nothing of it is left in this process's table.
    auto running = [] { auto s = childStates(); s.removeString ("Z"); return ! s.isEmpty(); };

    // Zombies are taken out of the list, so the loop waits only for children that still run. An
    // ended child that nobody waited for would stay as Z and fail the last check.
    for (int i = 0; i < 3000 && running(); ++i)
        juce::Thread::sleep (10);

    EXPECT_FALSE (childStates().contains ("Z")) << childStates().joinIntoString (" ");
}

