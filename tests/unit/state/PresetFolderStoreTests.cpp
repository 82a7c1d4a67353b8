/*
 * Runs PresetFolderStore against real files in a throwaway home folder: how it lists presets,
 * removes hidden leftovers, looks up an entry in the Default preset, and writes entries to that
 * preset or through the tree. Tests mostly lay out files under root, build a store, call it, and
 * then read the disk back without the store's help. Parsed XML shows what an edit changed, while
 * raw bytes show that a file was not rewritten at all, which parsing would hide. Lists of file
 * names show that nothing was added or lost.
 */
#include "engine/state/PresetFolderStore.h"
#include "engine/state/SafeFileWriter.h"
#include "tests/unit/state/StateTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace statetest;

namespace
{
class PresetStore : public ::testing::Test
{
protected:
    // Has to be declared before root: members are initialised in order, and root is computed from
    // the folder this object creates. It also has to exist before a store is built, because it
    // redirects HOME.
    ScopedHome home;
    juce::File root = home.presetsRoot();

    juce::File file (const juce::String& relativePath) const { return root.getChildFile (relativePath); }
};

const juce::String entriesAB = R"(<R958><PARAM id="zk_r958_mix_sldr" value="10.0"/><EXTRA id="a" value="1"/><EXTRA id="b" value="2"/></R958>)";
} // namespace

TEST_F (PresetStore, RootIsTheProductFolderInTheDocumentsFolder)
{
    PresetFolderStore store;
    EXPECT_EQ (store.presetsRoot, root);
    EXPECT_FALSE (root.exists()) << "building the store writes nothing";
}

TEST_F (PresetStore, ListsEveryPresetAndDeletesOnlyHiddenLeftovers)
{
    // The names pair each rule with its near misses. A leading dot together with the preset
    // extension, in any case, marks a leftover, even without a _temp part as in .x.R958Preset;
    // .hidden.txt has the dot but not the extension and stays. A hidden folder is still searched,
    // so F inside .hiddenfolder is listed while .y beside it is deleted.
    for (auto* name : { "Default.R958Preset", "A.R958Preset", "b.r958preset", "Sub/C.R958Preset", "Sub/Deep/D.R958PRESET",
                        "notes.txt", "E.R958Preset.bak", ".hidden.txt",
                        ".A_temp1f.R958Preset", "Sub/.x.R958Preset", "Sub/Deep/.Default_temp2.r958preset",
                        ".hiddenfolder/.y.R958Preset", ".hiddenfolder/F.R958Preset" })
        writeRawFile (file (name), "content");

    getHiddenTemporaryFile (file ("Default.R958Preset"), 0xbeefu).replaceWithText ("left over");
    file ("Sub/Folder.R958Preset").createDirectory();

    PresetFolderStore store;
    juce::StringArray listed;

    for (auto& f : store.listPresetFiles())
        listed.add (f.getRelativePathFrom (root));

    listed.sort (false);
    EXPECT_EQ (listed, sorted ({ ".hiddenfolder/F.R958Preset", "A.R958Preset", "b.r958preset", "Default.R958Preset",
                                            "Sub/C.R958Preset", "Sub/Deep/D.R958PRESET" }));

    // Read after listPresetFiles has run, since the leftovers need only be gone by then.
    EXPECT_EQ (relativeFileNames (root),
               sorted ({ ".hidden.txt", ".hiddenfolder/F.R958Preset", "A.R958Preset", "b.r958preset",
                                    "Default.R958Preset", "E.R958Preset.bak", "notes.txt", "Sub/C.R958Preset",
                                    "Sub/Deep/D.R958PRESET" }));

    juce::StringArray rootOnly;

    for (auto& f : store.listRootPresetFiles())
        rootOnly.add (f.getFileName());

    rootOnly.sort (false);
    EXPECT_EQ (rootOnly, sorted ({ "A.R958Preset", "b.r958preset", "Default.R958Preset" }));
}

TEST_F (PresetStore, ListingStaysInsideTheTreeAndSurvivesLinkCycles)
{
    const auto outside = home.home().getChildFile ("outside");
    writeRawFile (outside.getChildFile ("Out.R958Preset"), "x");
    // Looks exactly like a leftover; a walk that followed the link would delete it outside the
    // preset tree.
    writeRawFile (outside.getChildFile (".keep.R958Preset"), "x");
    writeRawFile (file ("Own.R958Preset"), "x");
    file ("Sub").createDirectory();

    ASSERT_TRUE (outside.createSymbolicLink (file ("Outside"), true));
    // Points back at root. Following it would reach Own.R958Preset again as
    // Sub/Loop/Own.R958Preset, and so on, which the size of 1 rules out.
    ASSERT_TRUE (root.createSymbolicLink (file ("Sub/Loop"), true));

    PresetFolderStore store;
    const auto listed = store.listPresetFiles();

    ASSERT_EQ (listed.size(), 1);
    EXPECT_EQ (listed[0], file ("Own.R958Preset"));
    EXPECT_TRUE (outside.getChildFile (".keep.R958Preset").existsAsFile());
}

namespace
{
struct ReadCase
{
    const char* label;
    const char* fileName;  // below the root; null for no file
    const char* content;   // XML text, or raw bytes after "raw:"
    const char* key;
    const char* type;
    const char* expected;
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// ReadCase. It puts the label in failure messages in place of a dump of the struct's bytes.
void PrintTo (const ReadCase& c, std::ostream* os) { *os << c.label; }

class GlobalPreferenceReads : public PresetStore, public ::testing::WithParamInterface<ReadCase> {};

const char* const oneEntry = R"(<R958><PARAM id="zk_r958_mix_sldr" value="0.0"/><EXTRA id="zk_r958_wheight" value="689.0"/></R958>)";
} // namespace

TEST_P (GlobalPreferenceReads, AnswersTheEntryOrInvalidTree)
{
    const auto& c = GetParam();

    if (c.fileName != nullptr)
    {
        const juce::String content (c.content);

        if (content.startsWith ("raw:"))
            writeRawFile (file (c.fileName), content.substring (4));
        else
            writeStateFile (file (c.fileName), content);
    }

    PresetFolderStore store;
    const auto answer = store.getGlobalPreference (c.key, c.type);
    // Checked apart from the text, because toString would also turn a number into matching text. A
    // failed lookup has to answer with a string as well, not with a void var.
    EXPECT_TRUE (answer.isString());
    EXPECT_EQ (answer.toString(), juce::String (c.expected));
}

// Two rows fix how the value is found: with other="x" before value="v" the answer is v, so the
// attribute name counts; with only id and other it is x, so the second attribute is the fallback.
// Types and the root tag match in any case, keys only exactly. Tests are named by index, since
// GoogleTest names allow no spaces or apostrophes, which the labels contain.
INSTANTIATE_TEST_SUITE_P (
    Cases, GlobalPreferenceReads,
    ::testing::Values (
        ReadCase { "present", "Default.R958Preset", oneEntry, "zk_r958_wheight", "EXTRA", "689.0" },
        ReadCase { "type in other case", "Default.R958Preset", oneEntry, "zk_r958_wheight", "extra", "689.0" },
        ReadCase { "root tag in other case", "Default.R958Preset", R"(<r958><EXTRA id="k" value="v"/></r958>)", "k", "EXTRA", "v" },
        ReadCase { "file name in other case", "DEFAULT.r958preset", oneEntry, "zk_r958_wheight", "EXTRA", "689.0" },
        ReadCase { "value not second", "Default.R958Preset", R"(<R958><EXTRA id="k" other="x" value="v"/></R958>)", "k", "EXTRA", "v" },
        ReadCase { "second attribute without a value", "Default.R958Preset", R"(<R958><EXTRA id="k" other="x"/></R958>)", "k", "EXTRA", "x" },
        ReadCase { "missing key", "Default.R958Preset", oneEntry, "zk_r958_wwidth", "EXTRA", "InvalidTree" },
        ReadCase { "key compared exactly", "Default.R958Preset", oneEntry, "ZK_R958_WHEIGHT", "EXTRA", "InvalidTree" },
        ReadCase { "wrong type", "Default.R958Preset", oneEntry, "zk_r958_mix_sldr", "EXTRA", "InvalidTree" },
        ReadCase { "no Default preset", nullptr, nullptr, "zk_r958_wheight", "EXTRA", "InvalidTree" },
        ReadCase { "only a sub-folder's Default", "User/Default.R958Preset", oneEntry, "zk_r958_wheight", "EXTRA", "InvalidTree" },
        ReadCase { "other preset only", "Other.R958Preset", oneEntry, "zk_r958_wheight", "EXTRA", "InvalidTree" },
        ReadCase { "not a state blob", "Default.R958Preset", "raw:<R958><EXTRA id=\"k\" value=\"v\"/></R958>", "k", "EXTRA", "InvalidTree" },
        ReadCase { "empty file", "Default.R958Preset", "raw:", "k", "EXTRA", "InvalidTree" },
        ReadCase { "foreign root", "Default.R958Preset", R"(<R612><EXTRA id="k" value="v"/></R612>)", "k", "EXTRA", "InvalidTree" }),
    [] (const auto& info) { return std::to_string (info.index); });

TEST_F (PresetStore, DefaultSpelledTwiceIsChosenTheSameWayForReadsAndWrites)
{
    // Needs a case-sensitive file system, as the two names differ only in case.
    writeStateFile (file ("default.R958Preset"), R"(<R958><EXTRA id="k" value="lower"/></R958>)");
    writeStateFile (file ("DEFAULT.R958Preset"), R"(<R958><EXTRA id="k" value="upper"/></R958>)");
    const auto lowerBytes = fileBytes (file ("default.R958Preset"));

    PresetFolderStore store;
    EXPECT_EQ (store.getGlobalPreference ("k", "EXTRA").toString(), "upper");

    store.setGlobalPreference ("changed", "k", "EXTRA");
    EXPECT_EQ (store.getGlobalPreference ("k", "EXTRA").toString(), "changed");
    EXPECT_EQ (fileBytes (file ("default.R958Preset")), lowerBytes);

    // In byte order DEFAULT comes before Default, so the answer "exact" shows that the exact
    // spelling outranks the others and is not just first in a sort. The same store sees the new
    // file, so its choice is not kept from earlier calls.
    writeStateFile (file ("Default.R958Preset"), R"(<R958><EXTRA id="k" value="exact"/></R958>)");
    EXPECT_EQ (store.getGlobalPreference ("k", "EXTRA").toString(), "exact");
}

TEST_F (PresetStore, SetGlobalPreferenceEditsOrAppendsInTheRootDefaultOnly)
{
    writeStateFile (file ("Default.R958Preset"), entriesAB);
    writeStateFile (file ("User/Default.R958Preset"), entriesAB);
    const auto userDefaultBytes = fileBytes (file ("User/Default.R958Preset"));

    PresetFolderStore store;
    // b exists and is changed in place, c does not and is appended: 3 children become 4. The
    // numbers are stored as text, 9 as "9" and 2.5 as "2.5".
    store.setGlobalPreference (9, "b", "EXTRA");
    store.setGlobalPreference (2.5, "c", "EXTRA");

    const auto xml = readStateFile (file ("Default.R958Preset"));
    ASSERT_NE (xml, nullptr);
    ASSERT_EQ (xml->getNumChildElements(), 4);
    EXPECT_EQ (entryValue (*xml, "PARAM", "zk_r958_mix_sldr"), "10.0");
    EXPECT_EQ (entryValue (*xml, "EXTRA", "a"), "1");
    EXPECT_EQ (entryValue (*xml, "EXTRA", "b"), "9");
    EXPECT_EQ (countEntries (*xml, "EXTRA", "b"), 1);

    const auto* appended = xml->getChildElement (3);
    EXPECT_EQ (appended->getTagName(), "EXTRA");
    ASSERT_EQ (appended->getNumAttributes(), 2);
    // Attribute order matters, not just the names: value in second place also satisfies a reader
    // that goes by position.
    EXPECT_EQ (appended->getAttributeName (0), "id");
    EXPECT_EQ (appended->getAttributeValue (0), "c");
    EXPECT_EQ (appended->getAttributeName (1), "value");
    EXPECT_EQ (appended->getAttributeValue (1), "2.5");

    EXPECT_EQ (fileBytes (file ("User/Default.R958Preset")), userDefaultBytes);
    EXPECT_EQ (relativeFileNames (root), sorted ({ "Default.R958Preset", "User/Default.R958Preset" }));
}

TEST_F (PresetStore, SetGlobalPreferenceLeavesMissingOrUnreadableDefaultsAlone)
{
    struct Case { const char* label; const char* content; };

    for (const auto& c : { Case { "not a blob", "raw:garbage" },
                           Case { "foreign root", R"(<R612><EXTRA id="k" value="v"/></R612>)" },
                           Case { "none", nullptr } })
    {
        SCOPED_TRACE (c.label);
        // Starts each case from nothing, so no Default is carried over; the write helpers create
        // the folder again.
        root.deleteRecursively();
        writeStateFile (file ("Other.R958Preset"), entriesAB);

        if (c.content != nullptr && juce::String (c.content).startsWith ("raw:"))
            writeRawFile (file ("Default.R958Preset"), juce::String (c.content).substring (4));
        else if (c.content != nullptr)
            writeStateFile (file ("Default.R958Preset"), c.content);

        // With no Default both snapshots are empty strings, so there it is the list of names that
        // shows none was created.
        const auto before = fileBytes (file ("Default.R958Preset"));
        const auto namesBefore = relativeFileNames (root);

        PresetFolderStore store;
        store.setGlobalPreference (2, "k", "EXTRA");

        EXPECT_EQ (fileBytes (file ("Default.R958Preset")), before);
        EXPECT_EQ (relativeFileNames (root), namesBefore);
    }
}

TEST_F (PresetStore, SetGlobalPreferenceValueTouchesOnlyFilesWithEntriesOfTheType)
{
    writeStateFile (file ("Default.R958Preset"), entriesAB);
    writeStateFile (file ("HasKey.R958Preset"), R"(<R958><EXTRA id="zk_r958_glbl_btn" value="1"/><EXTRA id="x" value="y"/></R958>)");
    // The lower-case tag is enough to qualify the file, yet the entry added must be spelled EXTRA,
    // since entryValue compares tags exactly.
    writeStateFile (file ("Sub/Nested.R958Preset"), R"(<R958><extra id="q" value="1"/></R958>)");
    writeStateFile (file ("ParamsOnly.R958Preset"), R"(<R958><PARAM id="zk_r958_mix_sldr" value="1.0"/></R958>)");
    writeStateFile (file ("Foreign.R958Preset"), R"(<R612><EXTRA id="a" value="1"/></R612>)");
    writeRawFile (file ("Garbage.R958Preset"), "garbage");

    // Each is skipped for another reason: no entry of the type, the wrong root tag, no readable
    // state.
    juce::StringArray untouched { "ParamsOnly.R958Preset", "Foreign.R958Preset", "Garbage.R958Preset" };
    std::vector<std::string> untouchedBytes;

    for (auto& name : untouched)
        untouchedBytes.push_back (fileBytes (file (name)));

    PresetFolderStore store;
    store.setGlobalPreferenceValue (2, "zk_r958_glbl_btn", "EXTRA");

    for (auto* name : { "Default.R958Preset", "HasKey.R958Preset", "Sub/Nested.R958Preset" })
    {
        SCOPED_TRACE (name);
        const auto xml = readStateFile (file (name));
        ASSERT_NE (xml, nullptr);
        EXPECT_EQ (entryValue (*xml, "EXTRA", "zk_r958_glbl_btn"), "2");
        EXPECT_EQ (countEntries (*xml, "EXTRA", "zk_r958_glbl_btn"), 1);
    }

    EXPECT_EQ (entryValue (*readStateFile (file ("HasKey.R958Preset")), "EXTRA", "x"), "y");
    EXPECT_EQ (readStateFile (file ("HasKey.R958Preset"))->getNumChildElements(), 2);

    for (int i = 0; i < untouched.size(); ++i)
        EXPECT_EQ (fileBytes (file (untouched[i])), untouchedBytes[(size_t) i]) << untouched[i];
}

TEST_F (PresetStore, RewritesDropTextThatAStateNeverHolds)
{
    // JUCE's one-line writer dereferences a null line break for an element that follows text.
    const juce::String withText = R"(<R958>note<EXTRA id="a" value="1"/>more<EXTRA id="b" value="2">inner<x/></EXTRA></R958>)";
    // Default goes through both setters, so the second finds it already stripped; Sub/Other is
    // changed by setGlobalPreferenceValue alone and shows that this call drops text by itself.
    writeStateFile (file ("Default.R958Preset"), withText);
    writeStateFile (file ("Sub/Other.R958Preset"), withText);

    PresetFolderStore store;
    store.setGlobalPreference (5, "a", "EXTRA");
    store.setGlobalPreferenceValue (6, "b", "EXTRA");

    for (auto* name : { "Default.R958Preset", "Sub/Other.R958Preset" })
    {
        SCOPED_TRACE (name);
        const auto xml = readStateFile (file (name));
        ASSERT_NE (xml, nullptr);
        EXPECT_EQ (xml->getAllSubText(), "");
        EXPECT_EQ (entryValue (*xml, "EXTRA", "b"), "6");
        // Only text goes; child elements stay. The first EXTRA is a, the next is b, and b must
        // still hold x.
        EXPECT_NE (xml->getChildByName ("EXTRA")->getNextElement()->getChildByName ("x"), nullptr);
    }

    EXPECT_EQ (store.getGlobalPreference ("a", "EXTRA").toString(), "5");
}
