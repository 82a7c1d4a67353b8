// Arbitrary bytes as the stored "Default" preset and as another preset in a sub-folder, read
// and rewritten through the global preferences: nothing may crash, and a readable "Default"
// must stay readable and take the entry written to it.
#include "engine/state/PresetFolderStore.h"
#include "engine/state/StateBlob.h"
#include "tests/fuzz/FuzzSupport.h"

#include <cstdint>
#include <cstring>

namespace
{
// Set once at initialisation and reused by each input to find the two preset files.
juce::File presetsRoot;

void writeRaw (const juce::File& file, const void* data, size_t size)
{
    // FileOutputStream starts at the end of an existing file, so without the delete this input
    // would be appended to the previous one.
    file.deleteFile();
    juce::FileOutputStream out (file);

    if (! out.openedOk() || ! out.write (data, size))
        fuzzsupport::fail ("cannot write the input file");
}
}

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    fuzzsupport::makePrivateHome();
    fuzzsupport::startJuce();

    // Created only after the home folder is redirected, so the folder it reports belongs to this
    // run.
    PresetFolderStore store;
    presetsRoot = store.presetsRoot;

    if (presetsRoot == juce::File() || ! presetsRoot.getChildFile ("Sub").createDirectory().wasOk())
        fuzzsupport::fail ("no presets folder");

    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    // Inputs above 1 MiB (1,048,576 bytes) are skipped; one of exactly that size still runs.
    if (size > (std::size_t) 1 << 20)
        return 0;

    const auto defaultPreset = presetsRoot.getChildFile ("Default.R958Preset");
    writeRaw (defaultPreset, data, size);
    writeRaw (presetsRoot.getChildFile ("Sub/Other.R958Preset"), data, size);

    PresetFolderStore store;
    // This lookup comes before the writes, so it meets the raw bytes.
    const auto before = store.getGlobalPreference ("zk_r958_wheight", "EXTRA");

    if (! before.isString())
        fuzzsupport::fail ("the answer is not a string");

    // Readability is judged from the input itself, independently of what the store made of the
    // file.
    const auto original = StateBlob::read (data, size);
    const bool readable = original != nullptr && StateBlob::hasStateRoot (*original);

    store.setGlobalPreference (2, "zk_r958_tooltip_b", "EXTRA");
    store.setGlobalPreferenceValue (3, "zk_r958_glbl_btn", "EXTRA");

    if (readable && store.getGlobalPreference ("zk_r958_tooltip_b", "EXTRA").toString() != "2")
        fuzzsupport::fail ("a readable Default lost the entry written to it");

    // Both setters must leave an unreadable Default byte for byte as it was. Sizes are compared
    // first, so memcmp cannot run past the shorter buffer and is skipped for empty input.
    if (! readable)
    {
        juce::MemoryBlock after;
        defaultPreset.loadFileAsData (after);

        if (after.getSize() != size || (size > 0 && std::memcmp (after.getData(), data, size) != 0))
            fuzzsupport::fail ("an unreadable Default was changed");
    }

    return 0;
}
