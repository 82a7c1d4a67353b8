/*
 * Checks how getCommonDocumentsFolder finds the documents folder from $HOME and the user-dirs
 * file, and that PresetFolderStore stays idle when there is no usable home. The parameterised
 * cases build a scratch home, write the optional user-dirs line and compare paths. The last test
 * sets unusable homes while the working directory is an empty scratch folder, so a stray write
 * through a relative path would show up there.
 */
#include "engine/state/DocumentsFolder.h"
#include "engine/state/PresetFolderStore.h"
#include "tests/unit/state/StateTestSupport.h"

#include <gtest/gtest.h>

#include <unistd.h>

using statetest::ScopedHome;

namespace
{
struct DocumentsCase
{
    const char* label;
    const char* userDirsLine;    // written to ~/.config/user-dirs.dirs when not null
    const char* makeFolder;      // created below home first, when not null
    const char* expectedBelowHome;
};

// GoogleTest finds this through the argument's namespace and prints the label; without it the
// output would be the raw bytes of the struct, pointers included.
void PrintTo (const DocumentsCase& c, std::ostream* os) { *os << c.label; }

class DocumentsFolderCases : public ::testing::TestWithParam<DocumentsCase> {};
} // namespace

TEST_P (DocumentsFolderCases, FollowsTheUserDirsFileElseDocumentsInHome)
{
    const auto& c = GetParam();
    ScopedHome home;

    if (c.makeFolder != nullptr)
        home.home().getChildFile (c.makeFolder).createDirectory();

    if (c.userDirsLine != nullptr)
    {
        home.home().getChildFile (".config").createDirectory();
        home.home().getChildFile (".config/user-dirs.dirs").replaceWithText (juce::String (c.userDirsLine) + "\n");
    }

    EXPECT_EQ (getCommonDocumentsFolder().getFullPathName(),
               home.home().getChildFile (c.expectedBelowHome).getFullPathName());
    // The result must not be JUCE's own common documents folder, despite the similar name.
    EXPECT_NE (getCommonDocumentsFolder(), juce::File::getSpecialLocation (juce::File::commonDocumentsDirectory));
}

// A folder named in the file counts only if it exists: "Papers" is created and used, while "Gone"
// falls back to "Documents". The fallback itself needn't exist, as the first case creates nothing.
// Tests are named by index because the labels contain spaces.
INSTANTIATE_TEST_SUITE_P (
    Cases, DocumentsFolderCases,
    ::testing::Values (
        DocumentsCase { "no user-dirs file", nullptr, nullptr, "Documents" },
        DocumentsCase { "user-dirs names an existing folder", "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"", "Papers", "Papers" },
        DocumentsCase { "user-dirs names a missing folder", "XDG_DOCUMENTS_DIR=\"$HOME/Gone\"", nullptr, "Documents" },
        DocumentsCase { "user-dirs without a documents line", "XDG_MUSIC_DIR=\"$HOME/Music\"", "Music", "Documents" }),
    [] (const auto& info) { return std::to_string (info.index); });

TEST (DocumentsFolder, UnusableHomeGivesNoFolderAndTheStoreWritesNothing)
{
    // A relative or empty $HOME would otherwise put the presets below the working directory
    // or at the file system's root.
    ScopedHome scratch;
    // Worked out while $HOME is still good; the File keeps its absolute path when the loop changes
    // $HOME.
    const auto workingDir = scratch.home().getChildFile ("cwd");
    workingDir.createDirectory();
    const auto previousWorkingDir = juce::File::getCurrentWorkingDirectory();
    // Without this switch the final checks would look at a folder that relative paths never reach.
    ASSERT_TRUE (workingDir.setAsCurrentWorkingDirectory());

    for (const char* badHome : { "", "relative/home", "." })
    {
        SCOPED_TRACE (badHome);
        ScopedHome::setHome (badHome);

        EXPECT_EQ (getCommonDocumentsFolder(), juce::File());

        PresetFolderStore store;
        EXPECT_EQ (store.presetsRoot, juce::File());
        EXPECT_TRUE (store.listPresetFiles().isEmpty());
        EXPECT_EQ (store.getGlobalPreference ("zk_r958_wheight", "EXTRA").toString(), "InvalidTree");
        // Both setters are called without a presets folder and must do nothing; the checks after
        // the loop look for what they might have left.
        store.setGlobalPreference (2, "zk_r958_tooltip_b", "EXTRA");
        store.setGlobalPreferenceValue (2, "zk_r958_glbl_btn", "EXTRA");
    }

    EXPECT_TRUE (statetest::relativeFileNames (workingDir).isEmpty());
    // Counts folders too, so even an empty directory created on the way to a preset fails the
    // test.
    EXPECT_EQ (workingDir.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 0);
    // The working directory belongs to the whole process, so later tests need the old one back.
    previousWorkingDir.setAsCurrentWorkingDirectory();
}
