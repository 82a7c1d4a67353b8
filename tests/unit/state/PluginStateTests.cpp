/*
 * Checks that a PluginProcessor's state survives the trip through getStateInformation and
 * setStateInformation, and that damaged or foreign data leaves the instance unchanged. Most tests
 * fill a source, take its blob with stateOf and load it, or an altered version, into a target.
 * They then compare parameter texts, EXTRA entries or the bytes of a fresh blob. The last tests
 * cover values that are not numbers, the rules for EXTRA entries, and a second thread copying the
 * state while entries are written.
 */
#include "engine/PluginProcessor.h"
#include "tests/unit/state/StateTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>

using namespace statetest;

namespace
{
class PluginState : public ::testing::Test
{
protected:
    // Set up before a test body runs, so the default preset that a new processor reads or creates
    // lies below this scratch home.
    ScopedHome home;

    static juce::MemoryBlock stateOf (PluginProcessor& p)
    {
        juce::MemoryBlock blob;
        p.getStateInformation (blob);
        return blob;
    }

    // Lists the display texts in the order of ParameterIds::all, so two instances can be compared
    // as whole lists.
    static juce::StringArray parameterTexts (PluginProcessor& p)
    {
        juce::StringArray texts;

        for (auto& id : ParameterIds::all)
            texts.add (p.parameters.getParameter (id)->getCurrentValueAsText());

        return texts;
    }

    /** Moves every parameter off its default, to a spot that differs per parameter. */
    static void setUnusualValues (PluginProcessor& p)
    {
        // Index 0 gets 0.00, 1 gets 0.37, 2 gets 0.74 and 3 gets 0.11, as 111 % 100 is 11. Since
        // 37 and 100 share no factor, the normalised values don't repeat within the first 100
        // parameters.
        for (int i = 0; i < ParameterIds::all.size(); ++i)
            p.parameters.getParameter (ParameterIds::all[i])->setValueNotifyingHost ((float) ((i * 37) % 100) / 100.0f);
    }

    static float mixOf (PluginProcessor& p) { return p.parameters.getRawParameterValue (ParameterIds::mix)->load(); }
};
} // namespace

TEST_F (PluginState, BlobIsJucesBinaryXmlOfTheTree)
{
    PluginProcessor processor;
    const auto blob = stateOf (processor);
    const auto* bytes = static_cast<const unsigned char*> (blob.getData());

    // Four magic bytes, four length bytes and a closing zero make 9 bytes around the text. The
    // check also keeps the reads below inside the blob.
    ASSERT_GT (blob.getSize(), 9u);
    EXPECT_EQ (std::memcmp (bytes, "VC2!", 4), 0);

    const auto length = juce::ByteOrder::littleEndianInt (bytes + 4);
    // The length counts the text alone, without header or closing zero: 100 bytes of text make a
    // blob of 109.
    EXPECT_EQ ((size_t) length, blob.getSize() - 9);
    EXPECT_EQ (bytes[blob.getSize() - 1], 0);

    const juce::String text (juce::CharPointer_UTF8 ((const char*) bytes + 8), (size_t) length);
    EXPECT_TRUE (text.startsWith (R"(<?xml version="1.0" encoding="UTF-8"?> <R958>)")) << text.substring (0, 80);
    EXPECT_FALSE (text.containsAnyOf ("\r\n"));

    const auto xml = juce::parseXML (text);
    ASSERT_NE (xml, nullptr);
    int params = 0;

    for (auto* child : xml->getChildIterator())
    {
        // The tree is flat: PARAM and EXTRA entries sit directly below the root.
        EXPECT_EQ (child->getNumChildElements(), 0);
        params += child->getTagName() == "PARAM" ? 1 : 0;
    }

    EXPECT_EQ (params, ParameterIds::all.size());
}

TEST_F (PluginState, SecondInstanceGetsEveryParameterAndEntryAsStrings)
{
    PluginProcessor source;
    setUnusualValues (source);
    source.setExtraProperty (1, "zk_r958_reddotstate", "EXTRA");
    source.setExtraProperty (1092.0, "zk_r958_wwidth", "EXTRA");
    source.setExtraProperty ("2.0.0", "zk_r958_version", "EXTRA");

    PluginProcessor target;
    // Equal texts at the end prove nothing unless the two instances differ at the start.
    ASSERT_NE (parameterTexts (target), parameterTexts (source));
    const auto blob = stateOf (source);
    target.setStateInformation (blob.getData(), (int) blob.getSize());

    EXPECT_EQ (parameterTexts (target), parameterTexts (source));

    // The integer 1, the double 1092.0 and the text come back as strings, since XML attributes
    // carry no type. The preset name was never set here; it comes from the default preset the
    // source started on.
    for (const auto& [key, text] : { std::pair { "zk_r958_reddotstate", "1" }, std::pair { "zk_r958_wwidth", "1092.0" },
                                     std::pair { "zk_r958_version", "2.0.0" }, std::pair { "zk_r958_presetname", "Default" } })
    {
        const auto value = target.getExtraProperty (key, "EXTRA");
        EXPECT_TRUE (value.isString()) << key;
        EXPECT_EQ (value.toString(), text) << key;
    }

    // Saving again gives the same bytes, so loading changes neither the order of the entries nor
    // the way numbers are written.
    EXPECT_EQ (asBytes (stateOf (target)), asBytes (blob));
}

// The name ends in a literal "&amp;", which has to be stored as "&amp;amp;" and decoded only once.
// The two multi-byte characters and character 1 cover text beyond printable ASCII.
TEST_F (PluginState, EntriesWithEveryCharacterJuceEscapesComeBack)
{
    // The reader accepts only the references JUCE writes; it must accept all of them.
    const juce::String name = juce::String ("a&b<c>d\"e'f\tg\nh\ri ") + juce::String::fromUTF8 ("\xc3\xa9\xe4\xb8\xad")
                            + juce::String::charToString (1) + "&amp;";
    PluginProcessor source;
    source.setExtraProperty (name, "zk_r958_presetname", "EXTRA");
    const auto blob = stateOf (source);

    PluginProcessor target;
    target.setStateInformation (blob.getData(), (int) blob.getSize());
    EXPECT_EQ (target.getExtraProperty ("zk_r958_presetname", "EXTRA").toString(), name);
}

TEST_F (PluginState, RootInOtherLetterCaseIsAcceptedAndKeepsTheTreeType)
{
    PluginProcessor source;
    setUnusualValues (source);
    // Skips the 8 header bytes; no length is passed because the blob's closing zero ends the
    // string.
    auto xml = juce::parseXML (juce::String::fromUTF8 ((const char*) stateOf (source).getData() + 8));
    ASSERT_NE (xml, nullptr);
    xml->setTagName ("r958");
    const auto blob = blobFromXmlText (xml->toString (juce::XmlElement::TextFormat().singleLine()));

    PluginProcessor target;
    target.setStateInformation (blob.getData(), (int) blob.getSize());

    EXPECT_EQ (parameterTexts (target), parameterTexts (source));
    // Only the incoming spelling is lenient. The tree keeps "R958", so the next save writes the
    // usual root name.
    EXPECT_EQ (target.parameters.state.getType().toString(), "R958");
}

TEST_F (PluginState, BlobsThatAreNotThisStateChangeNothing)
{
    PluginProcessor source;
    setUnusualValues (source);
    const auto good = stateOf (source);

    PluginProcessor target;
    // Gives the target an entry of its own, so a blob that clears or replaces the state shows up
    // as a change from before.
    target.setExtraProperty ("kept", "zk_r958_presetname", "EXTRA");
    const auto before = stateOf (target);

    auto withBytes = [] (const char* text, size_t n) { return juce::MemoryBlock (text, n); };
    auto prefix = [&good] (size_t n) { return juce::MemoryBlock (good.getData(), n); };

    // Builds a blob around the text, with the length field set to whatever the caller claims.
    // "hello" with 5 gives 4 + 4 + 5 + 1 = 14 bytes; a larger claim promises text that isn't
    // there.
    auto withHeader = [] (const std::string& text, size_t claimedLength)
    {
        juce::MemoryBlock b;
        juce::MemoryOutputStream out (b, false);
        out.write ("VC2!", 4);
        out.writeInt ((int) claimedLength);
        out.write (text.data(), text.size());
        out.writeByte (0);
        return b;
    };

    // JUCE's parser steps over a lead byte's missing continuation and out of its string...
    const std::string entryStart = R"(<R958><EXTRA id="zk_r958_presetname" value="x)";
    // The first two bytes of a three-byte UTF-8 character, with nothing after them.
    const std::string leadAtEnd = entryStart + "\xe2\x82";
    // The explicit length of 3 keeps the two zeros, as a string built from the plain literal would
    // stop at the first one.
    const std::string leadBeforeZero = entryStart + std::string ("\xe2\0\0", 3) + "\"/></R958>";
    // ... and one character past a malformed character reference.
    const std::string referenceAtEnd = entryStart + "&#x2";
    // A processing instruction followed by text inside an element loops JUCE's parser forever.
    const std::string instructionThenText = R"(<R958><?x y?> text<PARAM id="zk_r958_mix_sldr" value="50.0"/></R958>)";
    // An entity JUCE does not know is parsed again from its own name, past that string's end;
    // a document type may define entities and even name a file to read them from.
    const std::string entityNamedLikeAnElement = R"(<R958>x&<R958>=EXTRA id b;<PARAM id="zk_r958_mix_sldr" value="50.0"/></R958>)";
    const std::string unknownEntity = R"(<R958><EXTRA id="zk_r958_presetname" value="&foo;"/></R958>)";
    const std::string definedEntity = R"(<?xml version="1.0"?><!DOCTYPE R958 [<!ENTITY n "x">]><R958><EXTRA id="zk_r958_presetname" value="&n;"/></R958>)";
    // Well formed and with a usable mix entry, so only its document type can be the reason to
    // refuse it.
    const std::string emptyDocumentType = R"(<!DOCTYPE R958><R958><PARAM id="zk_r958_mix_sldr" value="50.0"/></R958>)";
    const std::string referenceWithoutEnd = R"(<R958><EXTRA id="zk_r958_presetname" value="a &amp b"/></R958>)";
    // One past the last Unicode character, 0x10FFFF.
    const std::string referenceOutOfRange = R"(<R958><EXTRA id="zk_r958_presetname" value="&#x110000;"/></R958>)";
    // Decoded, this zero would end the string after "a".
    const std::string referenceToZero = R"(<R958><EXTRA id="zk_r958_presetname" value="a&#0;b"/></R958>)";
    // 55296 is 0xD800, the first surrogate, which is no character by itself.
    const std::string referenceToSurrogate = R"(<R958><EXTRA id="zk_r958_presetname" value="&#55296;"/></R958>)";
    const std::string referenceWithoutDigits = R"(<R958><EXTRA id="zk_r958_presetname" value="&#x;"/></R958>)";

    // The prefix cases keep the length field of the full blob and so claim more than they hold. 50
    // bytes are the header, the 38 characters of the declaration, a space and three characters of
    // the root tag. Cutting 4 bytes removes the closing zero and the end of the root's closing
    // tag. Clearing bytes 4 and 5 zeroes the low half of the little-endian length, which is all of
    // it for text below 65536 bytes. The last case holds a proper R958 element, but not as the
    // root.
    const struct { const char* label; juce::MemoryBlock blob; } cases[] = {
        { "empty", {} },
        { "three bytes", withBytes ("VC2", 3) },
        { "magic only", withBytes ("VC2!", 4) },
        { "header only", prefix (8) },
        { "cut after the declaration", prefix (50) },
        { "cut in half", prefix (good.getSize() / 2) },
        { "cut before the root closes", prefix (good.getSize() - 4) },
        { "length beyond the data", withHeader (leadAtEnd, leadAtEnd.size() + 64) },
        { "text ends inside a character", withHeader (leadAtEnd, leadAtEnd.size()) },
        { "zero inside a character", withHeader (leadBeforeZero, leadBeforeZero.size()) },
        { "character reference cut at the end", withHeader (referenceAtEnd, referenceAtEnd.size()) },
        { "processing instruction inside the root", withHeader (instructionThenText, instructionThenText.size()) },
        { "entity named like an element", withHeader (entityNamedLikeAnElement, entityNamedLikeAnElement.size()) },
        { "unknown entity", withHeader (unknownEntity, unknownEntity.size()) },
        { "entity defined by a document type", withHeader (definedEntity, definedEntity.size()) },
        { "empty document type", withHeader (emptyDocumentType, emptyDocumentType.size()) },
        { "reference without its semicolon", withHeader (referenceWithoutEnd, referenceWithoutEnd.size()) },
        { "character beyond Unicode", withHeader (referenceOutOfRange, referenceOutOfRange.size()) },
        { "character zero", withHeader (referenceToZero, referenceToZero.size()) },
        { "surrogate character", withHeader (referenceToSurrogate, referenceToSurrogate.size()) },
        { "character reference without digits", withHeader (referenceWithoutDigits, referenceWithoutDigits.size()) },
        { "wrong magic", [&] { auto b = good; static_cast<char*> (b.getData())[0] = 'W'; return b; }() },
        { "zero length", [&] { auto b = good; static_cast<char*> (b.getData())[4] = 0; static_cast<char*> (b.getData())[5] = 0; return b; }() },
        { "plain XML", withBytes ("<R958/>", 7) },
        { "not XML", withHeader ("hello", 5) },
        { "foreign root", blobFromXmlText (R"(<R612><PARAM id="zk_r958_mix_sldr" value="50.0"/></R612>)") },
        { "foreign root containing ours", blobFromXmlText (R"(<State><R958><PARAM id="zk_r958_mix_sldr" value="50.0"/></R958></State>)") },
    };

    // One target goes through all the cases, and its state is compared after each, so the label in
    // the trace names the first blob that changed something.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.label);
        target.setStateInformation (c.blob.getData(), (int) c.blob.getSize());
        EXPECT_EQ (asBytes (stateOf (target)), asBytes (before));
    }

    target.setStateInformation (nullptr, 0);
    // The pointer is good but the size is negative; converted to an unsigned type, -1 would become
    // a huge length.
    target.setStateInformation (good.getData(), -1);
    EXPECT_EQ (asBytes (stateOf (target)), asBytes (before));
}

TEST_F (PluginState, ParameterValuesThatAreNotNumbersAreNotRestored)
{
    PluginProcessor processor;
    processor.parameters.getParameter (ParameterIds::mix)->setValueNotifyingHost (0.25f);
    const auto mixBefore = mixOf (processor);

    const auto blob = blobFromXmlText (R"(<R958><PARAM id="zk_r958_mix_sldr" value="nan"/>)"
                                       R"(<PARAM id="zk_r958_trimout_s" value="-inf"/></R958>)");
    processor.setStateInformation (blob.getData(), (int) blob.getSize());

    // Exact equality is meant: the value must be left untouched, not recomputed.
    EXPECT_EQ (mixOf (processor), mixBefore);

    for (auto& id : ParameterIds::all)
    {
        const auto value = processor.parameters.getParameter (id)->getValue();
        // Comparisons with NaN are false, so this range check catches a NaN as well as an
        // infinity.
        EXPECT_TRUE (value >= 0.0f && value <= 1.0f) << id << " " << value;
    }
}

TEST_F (PluginState, ExtraPropertiesAreSetOnceAndFoundIgnoringCase)
{
    // An AAX instance starts without the default preset's entries, which the empty start and the
    // count of one below rely on.
    const ScopedWrapperType aax (juce::AudioProcessor::wrapperType_AAX);
    PluginProcessor processor;

    EXPECT_FALSE (processor.stateHasExtraChild());
    EXPECT_EQ (processor.getExtraProperty ("zk_r958_wwidth", "EXTRA").toString(), "-1");

    processor.setExtraProperty (800, "zk_r958_wwidth", "EXTRA");
    processor.setExtraProperty (900, "zk_r958_wwidth", "EXTRA");
    // Differs from the first key only in letter case, so it must replace the value and not add a
    // second entry.
    processor.setExtraProperty (1000, "ZK_R958_WWIDTH", "EXTRA");

    EXPECT_TRUE (processor.stateHasExtraChild());
    EXPECT_EQ ((int) processor.getExtraProperty ("zk_r958_wwidth", "EXTRA"), 1000);
    EXPECT_EQ ((int) processor.getExtraProperty ("Zk_R958_WWidth", "EXTRA"), 1000);
    EXPECT_EQ (processor.getExtraProperty ("zk_r958_wheight", "EXTRA").toString(), "-1");

    int entries = 0;

    for (const auto& child : processor.parameters.state)
        entries += child.hasType ("EXTRA") ? 1 : 0;

    EXPECT_EQ (entries, 1);

    const auto xml = juce::AudioProcessor::getXmlFromBinary (stateOf (processor).getData(), (int) stateOf (processor).getSize());
    ASSERT_NE (xml, nullptr);
    // This lookup is case sensitive, so it also shows that the entry keeps the spelling it was
    // created with, not that of the last write.
    const auto* entry = xml->getChildByAttribute ("id", "zk_r958_wwidth");
    ASSERT_NE (entry, nullptr);
    // The order matters to the blob's text: id comes first, then value.
    EXPECT_EQ (entry->getAttributeName (0), "id");
    EXPECT_EQ (entry->getAttributeName (1), "value");
}

TEST_F (PluginState, StressHostCopiesWhileEntriesAreWrittenStayWhole)
{
    // A host may copy the state on its own thread while the editor writes entries.
    PluginProcessor processor;
    std::atomic<bool> done { false };
    std::atomic<int> unreadable { 0 }, copies { 0 };

    std::thread host ([&]
    {
        // Runs until the writer is finished and at least 20 copies exist, so a writer that is done
        // early still leaves a useful number of copies.
        while (! done.load() || copies.load() < 20)
        {
            juce::MemoryBlock blob;
            processor.getStateInformation (blob);
            const auto xml = juce::AudioProcessor::getXmlFromBinary (blob.getData(), (int) blob.getSize());
            // A copy taken in the middle of a write would fail to parse or lack its root. The
            // thread only counts such copies; the check follows after the join.
            unreadable += (xml == nullptr || xml->getTagName() != "R958") ? 1 : 0;
            ++copies;
        }
    });

    // The first 40 rounds add key0 to key39 and grow the tree while it is copied; later rounds
    // overwrite them, so round 299 writes key19.
    for (int i = 0; i < 300; ++i)
    {
        processor.setExtraProperty (i, "zk_r958_wwidth", "EXTRA");
        processor.setExtraProperty (i, "key" + juce::String (i % 40), "EXTRA");
        (void) processor.getExtraProperty ("key" + juce::String (i % 40), "EXTRA");
    }

    done = true;
    // The thread uses the processor and the counters by reference, so it has to end before they
    // are checked and destroyed.
    host.join();

    EXPECT_EQ (unreadable.load(), 0);
    EXPECT_EQ ((int) processor.getExtraProperty ("zk_r958_wwidth", "EXTRA"), 299);
}
