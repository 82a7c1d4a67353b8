/*
 * Checks that replaceFileSafely ends in one of two ways: the target holds exactly the new bytes,
 * or the call returns false and the folder is as it was before. Failures are provoked for real, by
 * a limit on file size, empty or null data, and targets that are folders or have no parent folder.
 * Listing the folder afterwards also exposes any stray file.
 */
#include "engine/state/SafeFileWriter.h"
#include "tests/unit/state/StateTestSupport.h"

#include <gtest/gtest.h>

using statetest::fileBytes;
using statetest::relativeFileNames;
using statetest::ScopedFileSizeLimit;
using statetest::ScopedHome;

namespace
{
class SafeFileWriter : public ::testing::Test
{
protected:
    ScopedHome home;
    juce::File folder = home.home().getChildFile ("presets");
    juce::File target = folder.getChildFile ("Default.R958Preset");

    // The folder must exist beforehand, since replaceFileSafely refuses a target whose parent is
    // missing.
    void SetUp() override { folder.createDirectory(); }

    static juce::MemoryBlock block (const char* text) { return { text, std::strlen (text) }; }
};
} // namespace

TEST_F (SafeFileWriter, CreatesOrReplacesTheFileAndLeavesNothingElse)
{
    ASSERT_TRUE (replaceFileSafely (target, block ("first")));
    EXPECT_EQ (fileBytes (target), std::string ("first"));

    ASSERT_TRUE (replaceFileSafely (target, block ("second, longer")));
    EXPECT_EQ (fileBytes (target), std::string ("second, longer"));

    // Shorter than before, 1 byte after 14, so a tail left from the old content would show.
    ASSERT_TRUE (replaceFileSafely (target, block ("3")));
    EXPECT_EQ (fileBytes (target), std::string ("3"));

    EXPECT_EQ (relativeFileNames (folder), juce::StringArray ("Default.R958Preset"));
}

TEST_F (SafeFileWriter, FailedWritesReportFailureAndKeepTheTarget)
{
    // JUCE's replaceWithData would report success here and leave a cut-off file (size limit)
    // or delete the target (empty data).
    juce::MemoryBlock large (64 * 1024);
    large.fillWith (0x5a);

    ASSERT_TRUE (replaceFileSafely (target, block ("previous content")));

    {
        // 65536 bytes against a limit of 4096 make the write fail partway. The enclosing block
        // ends the limit before the checks that follow.
        ScopedFileSizeLimit limit (4096);
        EXPECT_FALSE (replaceFileSafely (target, large));
    }

    EXPECT_FALSE (replaceFileSafely (target, juce::MemoryBlock()));
    EXPECT_FALSE (replaceFileSafely (target, nullptr, 10));

    EXPECT_EQ (fileBytes (target), std::string ("previous content"));
    EXPECT_EQ (relativeFileNames (folder), juce::StringArray ("Default.R958Preset"));
}

TEST_F (SafeFileWriter, FailedFirstWriteCreatesNoFile)
{
    juce::MemoryBlock large (64 * 1024);

    {
        ScopedFileSizeLimit limit (4096);
        EXPECT_FALSE (replaceFileSafely (target, large));
    }

    EXPECT_FALSE (target.exists());
    EXPECT_TRUE (relativeFileNames (folder).isEmpty());
}

TEST_F (SafeFileWriter, RefusesTargetsItCannotReplace)
{
    const auto folderTarget = folder.getChildFile ("Folder.R958Preset");
    folderTarget.getChildFile ("inside.txt").create();
    EXPECT_FALSE (replaceFileSafely (folderTarget, block ("x")));
    EXPECT_TRUE (folderTarget.getChildFile ("inside.txt").existsAsFile());

    const auto emptyFolderTarget = folder.getChildFile ("Empty.R958Preset");
    // Separate from the folder with content because a plain delete can remove an empty folder,
    // which would clear the way for the file.
    emptyFolderTarget.createDirectory();
    EXPECT_FALSE (replaceFileSafely (emptyFolderTarget, block ("x")));
    EXPECT_TRUE (emptyFolderTarget.isDirectory());

    const auto missingFolderTarget = folder.getChildFile ("missing/Default.R958Preset");
    EXPECT_FALSE (replaceFileSafely (missingFolderTarget, block ("x")));
    EXPECT_FALSE (missingFolderTarget.getParentDirectory().exists());

    EXPECT_FALSE (replaceFileSafely (juce::File(), block ("x")));

    // Only files are listed, so Empty.R958Preset does not appear here.
    EXPECT_EQ (relativeFileNames (folder), juce::StringArray ("Folder.R958Preset/inside.txt"));
}
