#pragma once

#include "engine/PluginProcessor.h"

/** The About overlay: product, version, build date, maker line and plug-in format beside (wide
    window) or below (narrow window) the maker's logo, with a link to the maker's web site.
    The editor shows it while aboutRequested is non-zero (its timer applies the request and
    records it in aboutShown). */
class VersionWindowGui : public juce::AudioProcessorEditor
{
public:
    explicit VersionWindowGui (PluginProcessor& processor);
    ~VersionWindowGui() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    /** The lines the overlay shows, as one text with blank lines between them. */
    juce::String getAboutText() const;

    /** True when the overlay sits in a window wider than high (logo left of the text). */
    bool isLandscape() const;

    /** Where the logo and the text are drawn, in the overlay's coordinates. */
    juce::Rectangle<float> getLogoBounds() const;
    juce::Rectangle<int> getTextArea() const;

    /** The text height at the current overlay height. */
    float getTextHeight() const;

    juce::HyperlinkButton linkButton;
    const juce::String version;
    const juce::String buildDate;
    const juce::String buildYear;
    int aboutRequested = 0;
    int aboutShown = -1;
    const int designHeight = 250;

private:
    PluginProcessor* processor;
    juce::Image logo;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VersionWindowGui)
};
