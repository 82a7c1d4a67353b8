/*
 * Keeps one bundle path, one format manager and one scan result for the whole process and builds
 * plug-in instances from them. setBundlePath has to run before the first description() or
 * createInstance call, because the scan reads the path once and its result stays.
 */
#include "tests/host/PluginHost.h"

namespace r958host
{
namespace
{
    juce::File& storedBundlePath()
    {
        static juce::File path;
        return path;
    }
}

juce::File bundlePath() { return storedBundlePath(); }
void setBundlePath (const juce::File& path) { storedBundlePath() = path; }

juce::AudioPluginFormatManager& formatManager()
{
    static auto manager = []
    {
        auto m = std::make_unique<juce::AudioPluginFormatManager>();
        m->addDefaultFormats();
        return m;
    }();
    return *manager;
}

const juce::PluginDescription& description()
{
    static const auto found = []
    {
        juce::OwnedArray<juce::PluginDescription> types;
        juce::VST3PluginFormat vst3;
        vst3.findAllTypesForFile (types, bundlePath().getFullPathName());
        return types;
    }();

    // Checked on each call, not just after the scan, so a later test that asks for the description
    // fails too.
    if (found.size() != 1)
    {
        ADD_FAILURE() << "scanning " << bundlePath().getFullPathName() << " found " << found.size() << " plug-in types";
        static const juce::PluginDescription none;
        return found.isEmpty() ? none : *found.getFirst();
    }

    return *found.getFirst();
}

std::unique_ptr<juce::AudioPluginInstance> createInstance (double sampleRate, int blockSize)
{
    juce::String error;
    auto instance = formatManager().createPluginInstance (description(), sampleRate, blockSize, error);

    if (instance == nullptr)
    {
        ADD_FAILURE() << "createPluginInstance failed: " << error;
        // ADD_FAILURE lets the code run on, so the abort is what keeps a null instance from
        // reaching callers.
        std::abort();
    }

    return instance;
}

void PluginTest::SetUp()
{
    ASSERT_TRUE (bundlePath().isDirectory()) << "no bundle at " << bundlePath().getFullPathName();
    plugin = createInstance();
}

void PluginTest::TearDown()
{
    // TearDown also runs when the assertion in SetUp has failed, and then there is no plug-in yet.
    if (plugin != nullptr)
        plugin->releaseResources();

    plugin.reset();
}
}
