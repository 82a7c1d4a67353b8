/*
 * Runs the preset file operations against real files in a temporary home: naming, resolving,
 * writing, renaming, removing and identifying. The fixture builds a presets root, points the trash
 * into the same home and offers helpers that place files inside the root, outside it or behind
 * symbolic links. Most tests are tables whose rows start from a rebuilt folder, and they check the
 * returned result as well as what is left on disk. A recurring rule is that a refused operation
 * changes nothing, and that a link leading out of the root counts as outside.
 */
#include "presets/PresetOperations.h"
#include "engine/Identifiers.h"
#include "engine/state/StateBlob.h"
#include "tests/unit/state/StateTestSupport.h"
#include "tests/unit/support/ScopedTmpfs.h"

#include <gtest/gtest.h>

#include <unistd.h>

using namespace statetest;

namespace
{
// The R958 root tag is what lets readPreset accept this text. The same kind of file with an OTHER
// root is refused further down.
const juce::String stateText = R"(<R958><PARAM id="zk_r958_mix_sldr" value="10.0"/></R958>)";

/** A presets root in a fresh home, with the trash under it. */
class PresetFiles : public ::testing::Test
{
protected:
    PresetFiles()
    {
        // The trash location follows XDG_DATA_HOME, so this keeps removed files out of the user's
        // real trash and puts them where trashed() looks.
        setenv ("XDG_DATA_HOME", home.home().getChildFile ("data").getFullPathName().toRawUTF8(), 1);
        root.createDirectory();
    }

    juce::File file (const juce::String& relativePath) const { return root.getChildFile (relativePath); }

    juce::File preset (const juce::String& relativePath, const juce::String& xml = stateText) const
    {
        auto f = file (relativePath);
        writeStateFile (f, xml);
        return f;
    }

    // Writes a valid preset beside the presets root, so an operation that refuses it does so
    // because of its place and not its content.
    juce::File outside (const juce::String& relativePath) const
    {
        auto f = home.home().getChildFile ("elsewhere").getChildFile (relativePath);
        writeStateFile (f, stateText);
        return f;
    }

    // Returns void because ASSERT_EQ needs a function without a return value; a failure leaves
    // this helper but not the calling test. The target need not exist yet, but symlink fails if
    // linkFile already does.
    static void link (const juce::File& target, const juce::File& linkFile)
    {
        linkFile.getParentDirectory().createDirectory();
        ASSERT_EQ (::symlink (target.getFullPathName().toRawUTF8(), linkFile.getFullPathName().toRawUTF8()), 0);
    }

    juce::File trashed (const juce::String& name) const { return home.home().getChildFile ("data/Trash/files").getChildFile (name); }

    juce::StringArray names() const { return relativeFileNames (root); }

    // The order of these three members matters: root is computed from home, and operations from
    // root, and members are initialised in the order of declaration.
    ScopedHome home;
    juce::File root = home.presetsRoot();
    PresetOperations operations { root };
};
} // namespace

TEST (PresetNames, AreCleanedAsTyped)
{
    // Outer spaces and trailing dots go, while a dot inside a name stays. A name that begins with
    // a dot is refused whole, and this is judged after forbidden characters are removed: ":.bass"
    // loses its colon, then starts with a dot, and so gives an empty name.
    const struct { const char* typed; const char* clean; } cases[] = {
        { "  My:Preset.  ", "MyPreset" },
        { "a.b", "a.b" },
        { "Bass \"Fat\" <1>?", "Bass Fat 1" },
        { "Sub/Name\\x", "SubNamex" },
        { "Lead...", "Lead" },
        { "", "" },
        { "   ", "" },
        { ".hidden", "" },
        { "  .x", "" },
        { "...", "" },
        { ":.bass", "" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (sanitisePresetName (c.typed), juce::String (c.clean)) << c.typed;

    // Names are cut to 128 characters, so 200 typed ones lose the last 72.
    EXPECT_EQ (sanitisePresetName (juce::String::repeatedString ("x", 200)).length(), 128);
}

TEST_F (PresetFiles, KnowsTheDefaultPresetInAnySpelling)
{
    // Letter case is ignored in both the name and the extension, and subfolders count too. Only
    // the file's own name matters, so x in a folder called Defaults is an ordinary preset.
    const struct { const char* path; bool isDefault; } cases[] = {
        { "Default.R958Preset", true }, { "default.R958Preset", true }, { "Sub/DEFAULT.r958preset", true },
        { "Default2.R958Preset", false }, { "Defaults/x.R958Preset", false },
    };

    for (const auto& c : cases)
        EXPECT_EQ (isDefaultPreset (preset (c.path)), c.isDefault) << c.path;

    // The name alone is not enough: a folder spelled like the default preset, or a path where
    // nothing exists, is not the default preset.
    file ("Folder/Default.R958Preset").createDirectory();
    EXPECT_FALSE (isDefaultPreset (file ("Folder/Default.R958Preset")));
    EXPECT_FALSE (isDefaultPreset (file ("Missing/Default.R958Preset")));
}

TEST_F (PresetFiles, SaveAsNumbersNamesThatAreTaken)
{
    // A number already at the end of the typed name is counted up, so a taken "X(3)" leads to
    // "X(4)" and not "X(3)(2)". Taken names are compared without letter case: with "x(2)" and "X"
    // present, "X" and "X(2)" are both refused and "X(3)" is the result. A free "a.b" has its last
    // part replaced by the extension, but once "a" is taken the full "a.b" is kept.
    const struct { std::initializer_list<const char*> existing; const char* clean; const char* expected; } cases[] = {
        { {}, "X", "X.R958Preset" },
        { { "X" }, "X", "X(2).R958Preset" },
        { { "X", "X(2)" }, "X", "X(3).R958Preset" },
        { { "X(3)" }, "X(3)", "X(4).R958Preset" },
        { { "X(3)", "X(4)" }, "X(3)", "X(5).R958Preset" },
        { {}, "a.b", "a.R958Preset" },
        { { "a" }, "a.b", "a.b.R958Preset" },
        { { "a", "a.b" }, "a.b", "a.b(2).R958Preset" },
        { { "Bass" }, "bass", "bass(2).R958Preset" },
        { { "Default" }, "DEFAULT", "DEFAULT(2).R958Preset" },
        { { "x(2)", "X" }, "X", "X(3).R958Preset" },
    };

    for (const auto& c : cases)
    {
        const auto folder = file ("case");
        // Each row starts with an empty folder, as files left by an earlier row would shift the
        // numbers.
        folder.deleteRecursively();
        folder.createDirectory();

        for (auto* name : c.existing)
            writeStateFile (folder.getChildFile (juce::String (name) + ".R958Preset"), stateText);

        EXPECT_EQ (operations.saveAsTarget (folder, c.clean), folder.getChildFile (c.expected)) << c.clean;
    }

    // A folder that bears the preset's file name blocks it just as a file would. A target folder
    // that does not exist gives an empty File.
    file ("dir/Folder.R958Preset").createDirectory();
    EXPECT_EQ (operations.saveAsTarget (file ("dir"), "Folder"), file ("dir/Folder(2).R958Preset"));
    EXPECT_EQ (operations.saveAsTarget (file ("missing"), "X"), juce::File());
}

TEST_F (PresetFiles, StoredNamesResolveOnlyInsideTheRoot)
{
    preset ("Sub/Bass.R958Preset");
    outside ("Secret.R958Preset");
    // Three kinds of link: a folder link and a file link that lead out of the root, and a file
    // link that stays within it. Only the last may resolve, and it resolves to the link's own
    // path, not to Sub/Bass.
    link (home.home().getChildFile ("elsewhere"), file ("Out"));
    link (home.home().getChildFile ("elsewhere/Secret.R958Preset"), file ("Sub/Linked.R958Preset"));
    link (file ("Sub/Bass.R958Preset"), file ("Alias.R958Preset"));

    // Both kinds of slash separate folders, and the preset need not exist. Absolute paths, drive
    // letters, network paths and climbs above the root are refused. A tilde is a plain character
    // here and never stands for a home folder.
    const struct { const char* stored; const char* expected; } cases[] = {
        { "Default", "Default.R958Preset" },
        { "Sub\\Bass", "Sub/Bass.R958Preset" },
        { "Sub/Bass", "Sub/Bass.R958Preset" },
        { "-1", "-1.R958Preset" },
        { "New\\Not yet", "New/Not yet.R958Preset" },
        { "Alias", "Alias.R958Preset" },
        { "", nullptr },
        { "/etc/passwd", nullptr },
        { "\\\\server\\share\\x", nullptr },
        { "C:\\Presets\\x", nullptr },
        { "~/x", "~/x.R958Preset" },
        { "~root", "~root.R958Preset" },
        { "Sub\\~Pad", "Sub/~Pad.R958Preset" },
        { "a~b", "a~b.R958Preset" },
        { "..\\..\\..\\x", nullptr },
        { "Sub/../../x", nullptr },
        { "Out\\Secret", nullptr },
        { "Sub\\Linked", nullptr },
    };

    // The expected path is joined as text because getChildFile treats a name that starts with a
    // tilde as an absolute path and would leave the root.
    for (const auto& c : cases)
        EXPECT_EQ (operations.resolveStoredName (c.stored), c.expected == nullptr ? juce::File() : juce::File (root.getFullPathName() + "/" + c.expected)) << c.stored;

    // A name no file system could hold is refused before it is resolved; one that fits is not.
    const auto deep = juce::String::repeatedString ("a/", 2048);
    // 2048 times "a/" makes 4096 characters, which uses up the Linux path limit of 4096 bytes
    // before the root is even added.
    EXPECT_EQ (operations.resolveStoredName (deep + "x"), juce::File());
    // 200 characters plus the 11 of the extension fit the usual limit of 255 bytes per name. The
    // 128 character cut for typed names does not apply to stored ones.
    EXPECT_EQ (operations.resolveStoredName ("Sub\\" + juce::String::repeatedString ("x", 200)),
               file ("Sub/" + juce::String::repeatedString ("x", 200) + ".R958Preset"));

    // A sibling whose name starts like the root's is not inside it.
    EXPECT_FALSE (operations.isInsideRoot (juce::File (root.getFullPathName() + "2/x.R958Preset")));
    // An overlong path counts as outside even though its text begins with the root.
    EXPECT_FALSE (operations.isInsideRoot (juce::File (root.getFullPathName() + "/" + deep + "x.R958Preset")));

    // The reverse of resolving: the extension is dropped and folders are joined by a backslash,
    // whatever the platform's separator.
    EXPECT_EQ (operations.storedNameFor (file ("Sub/Bass.R958Preset")), "Sub\\Bass");
    EXPECT_EQ (operations.storedNameFor (file ("Default.R958Preset")), "Default");
    // Without a root there is nothing to resolve against, so even a plain name gives an empty
    // File.
    EXPECT_EQ (PresetOperations (juce::File()).resolveStoredName ("Default"), juce::File());
}

TEST_F (PresetFiles, WritesAndReadsOnlyWholePresetsInsideTheRoot)
{
    const auto blob = blobFromXmlText (stateText);
    const auto target = file ("Sub/New.R958Preset");
    file ("Sub").createDirectory();

    EXPECT_TRUE (operations.writePreset (target, blob));
    juce::MemoryBlock read;
    EXPECT_TRUE (operations.readPreset (target, read));
    EXPECT_EQ (asBytes (read), asBytes (blob));

    // An empty blob never replaces a preset.
    EXPECT_FALSE (operations.writePreset (target, {}));
    EXPECT_EQ (fileBytes (target), asBytes (blob));

    link (home.home().getChildFile ("elsewhere"), file ("Out"));
    const auto secret = outside ("Secret.R958Preset");
    const auto secretBytes = fileBytes (secret);
    // The same outside file is tried through the link and by its direct path. Its bytes were taken
    // beforehand, so a partial write would show as well.
    EXPECT_FALSE (operations.writePreset (file ("Out/Secret.R958Preset"), blob));
    EXPECT_FALSE (operations.writePreset (secret, blob));
    EXPECT_EQ (fileBytes (secret), secretBytes);
    EXPECT_FALSE (operations.readPreset (file ("Out/Secret.R958Preset"), read));
    // The block still held the preset read above, so a refused read has to clear it; otherwise a
    // caller could go on with old data.
    EXPECT_TRUE (read.isEmpty());

    // Three different ways to fail: bytes that are no state at all, a readable state with a
    // foreign root tag, and no file.
    writeRawFile (file ("Garbage.R958Preset"), "not a state");
    preset ("Foreign.R958Preset", "<OTHER/>");
    for (auto* name : { "Garbage.R958Preset", "Foreign.R958Preset", "Missing.R958Preset" })
        EXPECT_FALSE (operations.readPreset (file (name), read)) << name;
}

TEST_F (PresetFiles, RenamesPresetsWithoutReplacingAnything)
{
    using R = PresetOperations::RenameResult;
    // Typed names are cleaned first, so " bass " becomes "bass", and ".Bass" becomes empty and
    // changes nothing. Clashes ignore letter case, but a preset does not clash with itself, which
    // is why "Bass" may become "bass". The default preset cannot be renamed, nor can another
    // preset take its name.
    const struct { const char* from; const char* typed; R result; const char* expected; } cases[] = {
        { "Bass.R958Preset", "Deep Bass", R::renamed, "Deep Bass.R958Preset" },
        { "Bass.R958Preset", " bass ", R::renamed, "bass.R958Preset" },
        { "Bass.R958Preset", "Lead", R::nameTaken, nullptr },
        { "Bass.R958Preset", "LEAD", R::nameTaken, nullptr },
        { "Bass.R958Preset", "default", R::nameTaken, nullptr },
        { "Bass.R958Preset", "Bass", R::unchanged, nullptr },
        { "Bass.R958Preset", "", R::unchanged, nullptr },
        { "Bass.R958Preset", ".Bass", R::unchanged, nullptr },
        { "Default.R958Preset", "Other", R::unchanged, nullptr },
        { "Missing.R958Preset", "Other", R::unchanged, nullptr },
    };

    for (const auto& c : cases)
    {
        root.deleteRecursively();
        // The marker value tells this preset from Lead, so the check after a rename proves that
        // the content moved and was not swapped for another file's.
        const auto bass = preset ("Bass.R958Preset", R"(<R958><EXTRA id="x" value="bass"/></R958>)");
        preset ("Lead.R958Preset");
        preset ("Default.R958Preset");
        const auto before = names();

        juce::File renamed;
        EXPECT_EQ (operations.renamePreset (file (c.from), c.typed, renamed), c.result) << c.typed;

        if (c.expected != nullptr)
        {
            EXPECT_EQ (renamed, file (c.expected));
            EXPECT_TRUE (renamed.existsAsFile());
            // The old path may still exist only if it is the same path as the new one.
            EXPECT_FALSE (bass.existsAsFile() && bass != renamed);
            EXPECT_EQ (readStateFile (renamed)->getChildByName ("EXTRA")->getStringAttribute ("value"), "bass");
            EXPECT_EQ (names().size(), before.size());
        }
        else
        {
            EXPECT_EQ (renamed, juce::File());
            EXPECT_EQ (names(), before) << c.typed;
        }
    }
}

TEST_F (PresetFiles, RenamesFoldersButNeverTheRootOrOntoAnotherEntry)
{
    using R = PresetOperations::RenameResult;
    // Presets and folders share one set of names, so the file Lead.R958Preset blocks a folder of
    // that name. An empty first column stands for the root itself, which must not be renamed.
    const struct { const char* from; const char* typed; R result; const char* expected; } cases[] = {
        { "Pads", "Soft Pads", R::renamed, "Soft Pads" },
        { "Pads", "Keys", R::nameTaken, nullptr },
        { "Pads", "Lead.R958Preset", R::nameTaken, nullptr },
        { "Pads", "Pads", R::unchanged, nullptr },
        { "Pads", "  ", R::unchanged, nullptr },
        { "Pads", ".Pads", R::unchanged, nullptr },
        { "", "Renamed root", R::unchanged, nullptr },
    };

    for (const auto& c : cases)
    {
        root.deleteRecursively();
        preset ("Pads/Warm.R958Preset");
        file ("Keys").createDirectory();
        preset ("Lead.R958Preset");
        const auto before = names();

        juce::File renamed;
        const auto from = juce::String (c.from).isEmpty() ? root : file (c.from);
        EXPECT_EQ (operations.renameFolder (from, c.typed, renamed), c.result) << c.typed;

        if (c.expected != nullptr)
        {
            EXPECT_EQ (renamed, file (c.expected));
            // The preset inside has to travel with its folder.
            EXPECT_TRUE (renamed.getChildFile ("Warm.R958Preset").existsAsFile());
        }
        else
        {
            EXPECT_EQ (names(), before) << c.typed;
            EXPECT_TRUE (root.isDirectory());
        }
    }
}

TEST_F (PresetFiles, RemovesPresetsAndFoldersIntoTheTrash)
{
    const auto bass = preset ("Bass.R958Preset");
    preset ("Pads/Warm.R958Preset");
    const auto defaultPreset = preset ("default.R958Preset");

    EXPECT_TRUE (operations.removeItem (bass));
    EXPECT_FALSE (bass.exists());
    EXPECT_TRUE (trashed ("Bass.R958Preset").existsAsFile());

    EXPECT_TRUE (operations.removeItem (file ("Pads")));
    // The folder arrives in the trash as one item with its content, not as separate files.
    EXPECT_TRUE (trashed ("Pads/Warm.R958Preset").existsAsFile());

    // The default preset is protected even in lower case, the root can never be removed, and a
    // missing file counts as a failure.
    EXPECT_FALSE (operations.removeItem (defaultPreset));
    EXPECT_FALSE (operations.removeItem (root));
    EXPECT_FALSE (operations.removeItem (file ("Missing.R958Preset")));
    EXPECT_TRUE (defaultPreset.existsAsFile());
    EXPECT_TRUE (root.isDirectory());
}

TEST_F (PresetFiles, RemovesNothingOutsideTheRoot)
{
    const auto secret = outside ("Secret.R958Preset");
    link (home.home().getChildFile ("elsewhere"), file ("Out"));

    EXPECT_FALSE (operations.removeItem (secret));
    EXPECT_FALSE (operations.removeItem (file ("Out/Secret.R958Preset")));
    EXPECT_TRUE (secret.existsAsFile());

    // Nor a linked folder that leads out of it.
    EXPECT_FALSE (operations.removeItem (file ("Out")));
    EXPECT_TRUE (secret.existsAsFile());
}

TEST_F (PresetFiles, DeletesWhatTheTrashCannotTake)
{
    // A plain file at this path prevents the trash folder from being created, so each removal
    // below has to fall back to deleting.
    writeRawFile (home.home().getChildFile ("data/Trash"), "a file where the trash should be");
    const auto bass = preset ("Bass.R958Preset");
    // Nested two levels deep, so the fallback must delete recursively.
    preset ("Pads/Deep/Warm.R958Preset");

    EXPECT_TRUE (operations.removeItem (bass));
    EXPECT_TRUE (operations.removeItem (file ("Pads")));
    EXPECT_FALSE (bass.exists());
    EXPECT_FALSE (file ("Pads").exists());
}

TEST_F (PresetFiles, AFolderTheTrashCannotTakeIsDeletedWholeOrKeepsWhatIsLeft)
{
    writeRawFile (home.home().getChildFile ("data/Trash"), "a file where the trash should be");

    // A folder that is a mount point cannot be moved aside: nothing in it is deleted.
    testsupport::ScopedTmpfs mounted (file ("Mounted"), "size=64k");

    // Mounting needs rights that an ordinary test run may lack, so the test is then skipped and
    // not failed.
    if (! mounted.ok())
        GTEST_SKIP() << mounted.whyNot();

    preset ("Mounted/Bass.R958Preset");
    preset ("Mounted/Deep/Lead.R958Preset");
    EXPECT_FALSE (operations.removeItem (file ("Mounted")));
    // Both files must still be listed: a removal that deleted content before trying to move the
    // folder would have lost them.
    EXPECT_EQ (relativeFileNames (file ("Mounted")), sorted ({ "Bass.R958Preset", "Deep/Lead.R958Preset" }));

    // A folder that is emptied only in part: what is left stays under the folder's name.
    preset ("Pads/Warm.R958Preset");
    file ("Pads/Locked").createDirectory();
    {
        testsupport::ScopedTmpfs readOnly (file ("Pads/Locked"), "size=64k");
        ASSERT_TRUE (readOnly.ok()) << readOnly.whyNot();
        preset ("Pads/Locked/Inner.R958Preset");
        // The remount comes after Inner is written, because nothing can be created or deleted on
        // the mount once it is read-only.
        ASSERT_EQ (::mount (nullptr, file ("Pads/Locked").getFullPathName().toRawUTF8(), nullptr,
                            MS_REMOUNT | MS_RDONLY, nullptr), 0);

        // Pads itself is not a mount point, so unlike Mounted it can be moved aside. Warm can then
        // be deleted but Inner cannot, so the call reports failure and the remainder must be back
        // under Pads.
        EXPECT_FALSE (operations.removeItem (file ("Pads")));
        EXPECT_TRUE (file ("Pads/Locked/Inner.R958Preset").existsAsFile());
        EXPECT_EQ (names(), sorted ({ "Mounted/Bass.R958Preset", "Mounted/Deep/Lead.R958Preset", "Pads/Locked/Inner.R958Preset" }))
            << "nothing left aside under another name";
    }

    // Once nothing holds it, the same folder goes whole.
    EXPECT_TRUE (operations.removeItem (file ("Pads")));
    EXPECT_FALSE (file ("Pads").exists());
}

TEST_F (PresetFiles, CreatesNumberedNewFoldersInsideTheRootOnly)
{
    // The first folder has no number and the next one starts at (2). Missing parents, as in
    // Made/Now, are created along the way.
    EXPECT_EQ (operations.createNewFolder (root), file ("New Folder"));
    EXPECT_EQ (operations.createNewFolder (root), file ("New Folder (2)"));
    EXPECT_EQ (operations.createNewFolder (root), file ("New Folder (3)"));
    EXPECT_EQ (operations.createNewFolder (file ("Made/Now")), file ("Made/Now/New Folder"));

    writeRawFile (file ("Blocked"), "a file");
    // A file where the parent folder should be, directly or higher up the path, gives an empty
    // File.
    EXPECT_EQ (operations.createNewFolder (file ("Blocked")), juce::File());
    EXPECT_EQ (operations.createNewFolder (file ("Blocked/Below")), juce::File());

    link (home.home().getChildFile ("elsewhere"), file ("Out"));
    // The link's target is created so that the refusal comes from its place outside the root and
    // not from a dangling link.
    home.home().getChildFile ("elsewhere").createDirectory();
    EXPECT_EQ (operations.createNewFolder (file ("Out")), juce::File());
    EXPECT_EQ (operations.createNewFolder (home.home()), juce::File());
    EXPECT_FALSE (home.home().getChildFile ("elsewhere/New Folder").exists());
}

TEST_F (PresetFiles, IdentityTellsAFileFromOneThatTookItsName)
{
    const auto bass = preset ("Bass.R958Preset");
    const auto first = PresetOperations::getIdentity (bass);
    ASSERT_TRUE (first.isNotEmpty());
    EXPECT_EQ (PresetOperations::getIdentity (bass), first);

    bass.moveFileTo (file ("Moved.R958Preset"));
    EXPECT_EQ (PresetOperations::getIdentity (file ("Moved.R958Preset")), first) << "the same file under another name";
    EXPECT_EQ (PresetOperations::getIdentity (bass), juce::String());

    // A file system may give a new file the inode number that was just freed, so an identity built
    // on that number alone could repeat. Several rounds make such a reuse more likely to show.
    for (int i = 0; i < 5; ++i)
    {
        file ("Moved.R958Preset").deleteFile();
        preset ("Moved.R958Preset");
        EXPECT_NE (PresetOperations::getIdentity (file ("Moved.R958Preset")), first) << i;
    }

    file ("Pads").createDirectory();
    const auto folder = PresetOperations::getIdentity (file ("Pads"));
    preset ("Pads/Warm.R958Preset");
    // Adding a file changes the folder's modification time, so the identity must not depend on it.
    EXPECT_EQ (PresetOperations::getIdentity (file ("Pads")), folder) << "new content keeps the folder the same";
}

TEST_F (PresetFiles, LookAlikeNamesAndTheFavouritesNameAreTaken)
{
    // The two strings look alike but differ in bytes, so a Linux file system would accept both
    // side by side. The check has to come from the name comparison, not from whether the exact
    // path exists.
    const auto nfc = juce::String (juce::CharPointer_UTF8 ("Caf\xc3\xa9"));
    const auto nfd = juce::String (juce::CharPointer_UTF8 ("Cafe\xcc\x81"));
    preset (nfc + PresetExtension);
    const auto lead = preset ("Lead.R958Preset");
    file ("Pads/Sub").createDirectory();
    file ("Pads/Sub2").createDirectory();
    file ("Keys").createDirectory();
    file ("new folder").createDirectory();

    // The result keeps the spelling that was typed; normalising serves the comparison only.
    EXPECT_EQ (operations.saveAsTarget (root, nfd), file (nfd + "(2)" + PresetExtension));

    juce::File renamed;
    EXPECT_EQ (operations.renamePreset (lead, nfd.toUpperCase(), renamed), PresetOperations::RenameResult::nameTaken);

    using R = PresetOperations::RenameResult;
    // These rows share one set of folders without a reset, so the rows that rename come last: Keys
    // must still exist under that name for the fifth.
    const struct { const char* from; const char* typed; R result; } cases[] = {
        { "Keys", "pads", R::nameTaken },
        { "Keys", "FAV", R::nameTaken },
        { "Keys", "fav", R::nameTaken },
        { "Pads/Sub", "FAV", R::renamed },     // only the root's "FAV" is the Favorites node
        { "Keys", "KEYS", R::renamed },        // a new spelling of its own name
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (operations.renameFolder (file (c.from), c.typed, renamed), c.result) << c.from << " -> " << c.typed;
        // After a success the new path is a folder; after a refusal the old one must still be
        // there.
        EXPECT_TRUE (c.result == R::renamed ? renamed.isDirectory() : file (c.from).isDirectory());
    }

    // The existing "new folder" differs only in letter case, so the unnumbered name is taken and
    // (2) is next.
    EXPECT_EQ (PresetOperations::newFolderTarget (root), file ("New Folder (2)"));
    // No folder called "Fav" exists in the root, so this refusal comes from the reserved name and
    // not from a clash.
    EXPECT_FALSE (PresetOperations::isFolderNameFree (root, "Fav", root));
    EXPECT_TRUE (PresetOperations::isFolderNameFree (file ("Pads/Sub2"), "Fav", root));
}
