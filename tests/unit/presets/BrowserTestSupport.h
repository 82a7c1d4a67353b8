#pragma once

#include "engine/PluginProcessor.h"
#include "presets/MPresetManager.h"
#include "tests/unit/presets/PresetTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

// The browser on a real presets folder: a fresh home whose documents folder holds
// Default (made by the processor), Bass, Lead, Pads/Soft, Pads/Warm and an empty Keys folder.
namespace browsertest
{
inline juce::String stateWithMix (int mix, const juce::String& extra = {})
{
    return "<R958><PARAM id=\"zk_r958_mix_sldr\" value=\"" + juce::String (mix) + "\"/>" + extra + "</R958>";
}

class BrowserFixture : public ::testing::Test
{
protected:
    BrowserFixture()
    {
        writePreset ("Bass", 20);
        writePreset ("Lead", 30);
        writePreset ("Pads/Soft", 40);
        writePreset ("Pads/Warm", 50);
        presets.folder ("Keys");

        processor = std::make_unique<PluginProcessor>();
        browser = std::make_unique<MPresetManager> (*processor);
        browser->setBounds (0, 0, 372, 241);
    }

    ~BrowserFixture() override
    {
        browser.reset();
        processor.reset();
    }

    juce::File root() const { return presets.root(); }
    juce::File file (const juce::String& relative) const { return root().getChildFile (relative); }
    juce::File presetFile (const juce::String& name) const { return file (name + PresetExtension); }

    juce::File writePreset (const juce::String& name, int mix, const juce::String& extra = {}) const
    {
        const auto f = presetFile (name);
        statetest::writeStateFile (f, stateWithMix (mix, extra));
        return f;
    }

    float mix() const { return processor->parameters.getRawParameterValue ("zk_r958_mix_sldr")->load(); }
    void setMix (float value) const
    {
        auto* p = processor->parameters.getParameter ("zk_r958_mix_sldr");
        p->setValueNotifyingHost (p->convertTo0to1 (value));
    }

    juce::String extra (const juce::String& key) const { return processor->getExtraProperty (key, "EXTRA").toString(); }

    /** A user's click: posted like a real one and delivered at once. */
    static void click (juce::Button& button)
    {
        button.triggerClick();
        presettest::pumpMessages();
    }

    static void press (juce::TextEditor& editor, int keyCode)
    {
        editor.keyPressed (juce::KeyPress (keyCode));
        presettest::pumpMessages();
    }

    /** Opens the browser through its name button. */
    void open()
    {
        if (! browser->closeButton.isVisible())
            click (browser->nameButton);

        ASSERT_TRUE (browser->closeButton.isVisible());
    }

    /** Shows a folder as the user would, by selecting its node. */
    void showFolder (const juce::File& folder)
    {
        browser->revealPreset (folder);
        ASSERT_EQ (browser->listModel.currentFolder, folder);
    }

    void selectRowOf (const juce::File& preset)
    {
        const int row = browser->listModel.rowForPath (preset.getFullPathName());
        ASSERT_GE (row, 0) << preset.getFullPathName();
        browser->fileList.selectRow (row);
    }

    juce::StringArray listedNames() const
    {
        juce::StringArray names;

        for (int i = 0; i < browser->listModel.getNumRows(); ++i)
            names.add (juce::File (browser->listModel.getPathForRow (i)).getFileNameWithoutExtension());

        return names;
    }

    /** Types a name into a name panel and confirms it with Return. */
    static void typeAndConfirm (MPresetManager::SaveAsInlinePanel& panel, const juce::String& name)
    {
        ASSERT_TRUE (panel.isVisible());
        panel.getNameEditor().setText (name, false);
        press (panel.getNameEditor(), juce::KeyPress::returnKey);
    }

    presettest::PresetsFolder presets;
    presettest::AlertRecorder alertRecorder;
    std::unique_ptr<PluginProcessor> processor;
    std::unique_ptr<MPresetManager> browser;
};
} // namespace browsertest
