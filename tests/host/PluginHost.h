#pragma once

#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

// Loads the built VST3 bundle the way a DAW does: scan the file for its types,
// then create instances from the description. Host test files share one scan.
namespace r958host
{
    /** The bundle given with --plugin on the command line. */
    juce::File bundlePath();
    void setBundlePath (const juce::File&);

    /** The format manager with JUCE's default formats (VST3 among them). */
    juce::AudioPluginFormatManager& formatManager();

    /** The description the scan found (the test fails if the bundle holds not exactly one type). */
    const juce::PluginDescription& description();

    /** A fresh instance, created but not prepared. Never null (the test aborts instead). */
    std::unique_ptr<juce::AudioPluginInstance> createInstance (double sampleRate = 48000.0, int blockSize = 512);

    /** Base fixture: a fresh instance per test, released afterwards. */
    class PluginTest : public ::testing::Test
    {
    protected:
        void SetUp() override;
        void TearDown() override;

        std::unique_ptr<juce::AudioPluginInstance> plugin;
    };
}
