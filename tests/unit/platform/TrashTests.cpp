/*
 * Puts files and folders into the trash through moveToTrash on a real disk, then reads back what
 * lands in Trash/files and Trash/info. The fixture points XDG_DATA_HOME at a folder inside a fresh
 * home, so a test has to change that variable before the call it is meant to affect. The variable
 * belongs to the whole process and holds its value until the fixture's destructor puts the earlier
 * one back. The last two tests aim it at another file system, where a move has to become a copy
 * followed by a delete.
 */
#include "engine/platform/Trash.h"
#include "tests/unit/state/StateTestSupport.h"
#include "tests/unit/support/ScopedTmpfs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>

using namespace statetest;

namespace
{
/** A fresh home with $XDG_DATA_HOME below it; both put back afterwards. */
class Trash : public ::testing::Test
{
protected:
    Trash()
    {
        // The value is copied into a juce::String before setDataHome runs, because setenv may
        // invalidate the pointer that getenv returned.
        if (const char* previous = std::getenv ("XDG_DATA_HOME"))
            savedDataHome = juce::String (previous);

        setDataHome (dataHome.getFullPathName());
    }

    ~Trash() override
    {
        // savedDataHome is empty when the variable was unset or empty before the test, and in both
        // cases the variable is removed.
        if (savedDataHome.isNotEmpty())
            setDataHome (savedDataHome);
        else
            unsetenv ("XDG_DATA_HOME");
    }

    // The last argument makes setenv replace an existing value; with 0 a variable set earlier
    // would win.
    static void setDataHome (const juce::String& path) { setenv ("XDG_DATA_HOME", path.toRawUTF8(), 1); }

    juce::File makeFile (const juce::String& relativePath, const juce::String& content = "preset")
    {
        auto f = home.home().getChildFile (relativePath);
        writeRawFile (f, content);
        return f;
    }

    juce::File trashFiles() const { return dataHome.getChildFile ("Trash/files"); }
    juce::File trashInfo() const { return dataHome.getChildFile ("Trash/info"); }

    // Blank lines are dropped, so a trailing newline does not count and a test can address the
    // lines by index: 0 is the header, 1 the path, 2 the date.
    static juce::StringArray infoLines (const juce::File& info)
    {
        juce::StringArray lines;
        lines.addLines (info.loadFileAsString());
        lines.removeEmptyStrings();
        return lines;
    }

    // The order of these members matters: the initialiser of dataHome calls home.home(), so home
    // must be built first.
    ScopedHome home;
    juce::File dataHome = home.home().getChildFile ("data");
    juce::String savedDataHome;
};
} // namespace

TEST_F (Trash, MovesAFileAndRecordsWhereItCameFromAndWhen)
{
    // The name holds a space, a percent sign and a two-byte UTF-8 letter, so each needs escaping
    // in the info entry. CharPointer_UTF8 is needed because a plain char literal passed to
    // juce::String is taken as ASCII.
    const auto preset = makeFile (juce::CharPointer_UTF8 ("Documents/My Presets/Bass 50% \xc3\xa4.R958Preset"));
    const auto name = preset.getFileName();

    ASSERT_TRUE (moveToTrash (preset));

    EXPECT_FALSE (preset.exists());
    EXPECT_EQ (trashFiles().getChildFile (name).loadFileAsString(), "preset");

    const auto lines = infoLines (trashInfo().getChildFile (name + ".trashinfo"));
    ASSERT_EQ (lines.size(), 3);
    EXPECT_EQ (lines[0], "[Trash Info]");
    // Slashes stay as they are, while a space becomes %20, the percent sign %25 and the bytes c3
    // a4 become %C3%A4. In the home part just spaces are replaced, so this expects no other
    // special characters there.
    EXPECT_EQ (lines[1], "Path=" + home.home().getFullPathName().replace (" ", "%20")
                             + "/Documents/My%20Presets/Bass%2050%25%20%C3%A4.R958Preset");
    EXPECT_TRUE (std::regex_match (lines[2].toStdString(), std::regex ("DeletionDate=\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d")))
        << lines[2];
    // Decoding the path must give back the exact original, or the item could not be restored to
    // its place.
    EXPECT_EQ (juce::URL::removeEscapeChars (lines[1].fromFirstOccurrenceOf ("=", false, false)), preset.getFullPathName());
}

TEST_F (Trash, GivesClashingNamesNumbersAndKeepsEveryEntry)
{
    // A stale info entry without its file also holds its name.
    writeRawFile (trashInfo().getChildFile ("Bass.3.R958Preset.trashinfo"), "[Trash Info]\n");

    // The same path can be written in each round because the move before took the file away. Round
    // 0 keeps the plain name, round 1 gets .2, round 2 finds .3 held by the stale entry and gets
    // .4, and round 3 gets .5. The content is the round number, which shows which file went where.
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE (moveToTrash (makeFile ("Documents/Bass.R958Preset", juce::String (i))));

    EXPECT_EQ (trashFiles().getChildFile ("Bass.R958Preset").loadFileAsString(), "0");
    EXPECT_EQ (trashFiles().getChildFile ("Bass.2.R958Preset").loadFileAsString(), "1");
    EXPECT_FALSE (trashFiles().getChildFile ("Bass.3.R958Preset").exists());
    EXPECT_EQ (trashFiles().getChildFile ("Bass.4.R958Preset").loadFileAsString(), "2");
    EXPECT_EQ (trashFiles().getChildFile ("Bass.5.R958Preset").loadFileAsString(), "3");

    // Numbering changes the name in the trash, but the recorded path keeps the original name.
    for (auto* name : { "Bass.R958Preset", "Bass.2.R958Preset", "Bass.4.R958Preset", "Bass.5.R958Preset" })
        EXPECT_TRUE (infoLines (trashInfo().getChildFile (juce::String (name) + ".trashinfo"))[1].endsWith ("/Documents/Bass.R958Preset"))
            << name;
}

TEST_F (Trash, MovesAFolderWithItsContent)
{
    makeFile ("Documents/Pads/Warm.R958Preset");
    // A hidden file in a subfolder shows that the move takes nested and hidden content along.
    makeFile ("Documents/Pads/Deep/.hidden");
    const auto folder = home.home().getChildFile ("Documents/Pads");

    ASSERT_TRUE (moveToTrash (folder));

    EXPECT_FALSE (folder.exists());
    EXPECT_EQ (relativeFileNames (trashFiles().getChildFile ("Pads")), sorted ({ "Deep/.hidden", "Warm.R958Preset" }));
    EXPECT_TRUE (trashInfo().getChildFile ("Pads.trashinfo").existsAsFile());
}

TEST_F (Trash, FallsBackToTheHomeFolderWhenTheDataFolderIsNotAbsolute)
{
    // An empty value and a relative path both count as if the variable were not set.
    for (auto* value : { "", "relative/data" })
    {
        setDataHome (value);
        EXPECT_EQ (getHomeTrashFolder(), home.home().getChildFile (".local/share/Trash")) << value;
    }

    // The third case, no variable at all, goes through a real move, so the fallback folders must
    // also be created on demand.
    unsetenv ("XDG_DATA_HOME");
    ASSERT_TRUE (moveToTrash (makeFile ("Documents/A.R958Preset")));
    EXPECT_TRUE (home.home().getChildFile (".local/share/Trash/files/A.R958Preset").existsAsFile());
    EXPECT_TRUE (home.home().getChildFile (".local/share/Trash/info/A.R958Preset.trashinfo").existsAsFile());
}

TEST_F (Trash, LeavesTheItemWhereItWasWhenItCannotBeTrashed)
{
    const auto preset = makeFile ("Documents/A.R958Preset");

    // A missing file and an empty juce::File are refused with false.
    EXPECT_FALSE (moveToTrash (home.home().getChildFile ("Documents/missing.R958Preset")));
    EXPECT_FALSE (moveToTrash (juce::File()));

    // The trash cannot be made where a file stands.
    writeRawFile (dataHome.getChildFile ("Trash"), "not a folder");
    EXPECT_FALSE (moveToTrash (preset));
    EXPECT_TRUE (preset.existsAsFile());

    // Nor can the trash be put into itself.
    dataHome.getChildFile ("Trash").deleteFile();
    // dataHome contains the trash, so this move would put a folder inside itself. The file named
    // Trash was deleted just before, so the check below also shows that dataHome stayed in place
    // and now holds a real trash folder.
    EXPECT_FALSE (moveToTrash (dataHome));
    EXPECT_TRUE (dataHome.getChildFile ("Trash").isDirectory());
}

TEST_F (Trash, CopiesAcrossFileSystemsAndThenRemovesTheOriginal)
{
    // /dev/shm is another file system than the home folder here: rename cannot move there.
    const juce::File shm ("/dev/shm");

    if (! shm.isDirectory())
        GTEST_SKIP() << "no /dev/shm";

    const auto otherDevice = ScopedHome::makeUniqueFolder();
    // Just the unique name of otherDevice is borrowed, so that parallel runs do not share a folder
    // in /dev/shm.
    const auto elsewhere = juce::File (shm.getChildFile (otherDevice.getFileName()));
    ASSERT_TRUE (elsewhere.createDirectory().wasOk());
    setDataHome (elsewhere.getFullPathName());

    const auto preset = makeFile ("Documents/Bass.R958Preset", "bass");
    makeFile ("Documents/Pads/Warm.R958Preset", "warm");
    const auto folder = home.home().getChildFile ("Documents/Pads");

    EXPECT_TRUE (moveToTrash (preset));
    EXPECT_TRUE (moveToTrash (folder));

    EXPECT_FALSE (preset.exists());
    EXPECT_FALSE (folder.exists());
    EXPECT_EQ (elsewhere.getChildFile ("Trash/files/Bass.R958Preset").loadFileAsString(), "bass");
    EXPECT_EQ (elsewhere.getChildFile ("Trash/files/Pads/Warm.R958Preset").loadFileAsString(), "warm");
    EXPECT_TRUE (elsewhere.getChildFile ("Trash/info/Pads.trashinfo").existsAsFile());

    // Neither folder is inside the fixture's home, so the test removes them itself.
    elsewhere.deleteRecursively();
    otherDevice.deleteRecursively();
}

TEST_F (Trash, ANearlyFullTrashOnAnotherFileSystemTakesNothingAndLosesNothing)
{
    // The trash on a small file system with 16 KB left: a 64 KB preset cannot be copied whole.
    testsupport::ScopedTmpfs small (home.home().getChildFile ("small"), "size=256k,mode=0700");

    if (! small.ok())
        GTEST_SKIP() << small.whyNot();

    // The trash folders are made before the space is filled, so that the failure comes from
    // copying the content and not from creating folders.
    ASSERT_TRUE (small.getFolder().getChildFile ("Trash/files").createDirectory().wasOk());
    ASSERT_TRUE (small.getFolder().getChildFile ("Trash/info").createDirectory().wasOk());
    ASSERT_TRUE (small.fillLeaving (16 * 1024));
    setDataHome (small.getFolder().getFullPathName());

    juce::MemoryBlock big (64 * 1024);

    // The repeating alphabet makes a cut or zero-filled copy differ from the source.
    for (size_t i = 0; i < big.getSize(); ++i)
        big[i] = (char) ('a' + i % 26);

    const auto preset = home.home().getChildFile ("Documents/Big.R958Preset");
    preset.getParentDirectory().createDirectory();
    ASSERT_TRUE (preset.replaceWithData (big.getData(), big.getSize()));
    const auto folder = home.home().getChildFile ("Documents/Pads");
    // Warm is 4 bytes and would fit, while Deep/Big would not. The folder can therefore fail after
    // part of it was copied, and that part has to be cleared away again.
    makeFile ("Documents/Pads/Warm.R958Preset", "warm");
    ASSERT_TRUE (folder.getChildFile ("Deep/Big.R958Preset").create().wasOk());
    ASSERT_TRUE (folder.getChildFile ("Deep/Big.R958Preset").replaceWithData (big.getData(), big.getSize()));

    EXPECT_FALSE (moveToTrash (preset));
    EXPECT_FALSE (moveToTrash (folder));

    // Comparing inside EXPECT_TRUE keeps a failure from printing 64 KB of text.
    EXPECT_TRUE (fileBytes (preset) == asBytes (big));
    EXPECT_EQ (fileBytes (folder.getChildFile ("Warm.R958Preset")), "warm");
    EXPECT_TRUE (fileBytes (folder.getChildFile ("Deep/Big.R958Preset")) == asBytes (big));
    EXPECT_TRUE (relativeFileNames (small.getFolder().getChildFile ("Trash")).isEmpty()) << "no partial copy, no info entry";

    // With room again both go, whole.
    small.getFolder().getChildFile ("filler").deleteFile();
    // Two 64 KB files fit into 256 KB once the filler is gone. They arrive under their plain
    // names, so the failed attempts left no entry that holds a name.
    EXPECT_TRUE (moveToTrash (preset));
    EXPECT_TRUE (moveToTrash (folder));
    EXPECT_FALSE (preset.exists());
    EXPECT_FALSE (folder.exists());
    EXPECT_TRUE (fileBytes (small.getFolder().getChildFile ("Trash/files/Big.R958Preset")) == asBytes (big));
    EXPECT_TRUE (fileBytes (small.getFolder().getChildFile ("Trash/files/Pads/Deep/Big.R958Preset")) == asBytes (big));
}
