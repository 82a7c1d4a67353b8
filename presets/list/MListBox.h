#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** The preset list: a juce::ListBox with the tree's dark background and open-right frame,
    which hands every key to onKey and reports it as used only when onKey used it. */
class MListBox : public juce::ListBox
{
public:
    MListBox();

    std::function<bool (const juce::KeyPress&)> onKey;

    void paint (juce::Graphics&) override;
    void paintOverChildren (juce::Graphics&) override;
    bool keyPressed (const juce::KeyPress&) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MListBox)
};
