/*
 * Turns the processor's two analyser fifos into filled areas, in two separate steps. timerCallback
 * feeds both spectra and raises newSpectrumShown but leaves the shown areas alone.
 * freezeShownSpectra copies the current paths into shownAreas, which is all that paint fills. A
 * new spectrum therefore reaches the screen only after freezeShownSpectra has run, from its owner
 * or from resized, and a repaint has followed.
 */
#include "SpectAnalyserComponent.h"

#include <cmath>

const juce::Colour SpectAnalyserComponent::inputColour { 0xa6ffff00 };
const juce::Colour SpectAnalyserComponent::outputColour { 0xa604c5ed };

namespace
{
constexpr int lowestOrder = 9;
constexpr int highestOrder = 13;
} // namespace

SpectAnalyserComponent::SpectAnalyserComponent (PluginProcessor& processorToRead)
    : processor (processorToRead),
      inputSpectrum (processorToRead.inputAnalyserFifo),
      outputSpectrum (processorToRead.outputAnalyserFifo)
{
    setOpaque (false);
    setInterceptsMouseClicks (false, true);
    updates.start (updateIntervalMs);
}

SpectAnalyserComponent::~SpectAnalyserComponent()
{
    // The job's callback captures this, so it is stopped before the members it uses are destroyed.
    updates.stop();
}

void SpectAnalyserComponent::timerCallback()
{
    const auto rate = processor.getSampleRate();

    // A zero or non-finite rate leaves the last good one in use.
    if (rate > 0.0 && std::isfinite (rate))
        lastValidSampleRate = rate;

    const auto bounds = juce::Rectangle<float> (0.0f, 0.0f, (float) getWidth(), (float) getHeight());
    const bool inputChanged = inputSpectrum.processFrames (bounds, lastValidSampleRate);
    const bool outputChanged = outputSpectrum.processFrames (bounds, lastValidSampleRate);
    // Stays set until takeNewSpectrumFlag clears it, so several updates between two reads count as
    // one.
    newSpectrumShown = newSpectrumShown || (inputChanged && ! inputHidden) || (outputChanged && ! outputHidden);

    const auto order = juce::jlimit (lowestOrder, highestOrder, processor.analyserFftOrder.load());

    // Comparing the output alone is enough, because both orders are set together.
    if (order != outputSpectrum.getOrder())
    {
        inputSpectrum.setOrder (order);
        outputSpectrum.setOrder (order);
    }
}

void SpectAnalyserComponent::placeArea (const AnalyserFrameBlock& spectrum, juce::Path& area) const
{
    area.clear();

    if (spectrum.getCurrentPath().isEmpty())
        return;

    // Moved down a little, never sideways: a tone stays on its grid line.
    const juce::Point<float> offset (0.0f, (float) (int) ((float) getHeight() * 0.005f));

    // A spectrum frozen while no audio runs was built for the size before the last resize.
    const auto built = spectrum.getPathBounds();
    // The offset is in whole pixels: a height of 300 gives 1, a height of 100 gives 0.
    auto placement = juce::AffineTransform::translation (offset);

    // Empty bounds would divide by zero. A path built 400 wide and shown at 600 is stretched by
    // 1.5.
    if (! built.isEmpty() && built != getLocalBounds().toFloat())
        placement = juce::AffineTransform::scale ((float) getWidth() / built.getWidth(), (float) getHeight() / built.getHeight())
                        .translated (offset);

    // The region under the spectrum, closed well below the bottom so that no edge shows.
    area = spectrum.getCurrentPath();
    area.applyTransform (placement);
    area.lineTo ((float) getWidth(), 2.0f * (float) getHeight());
    area.lineTo (0.0f, 2.0f * (float) getHeight());
    area.closeSubPath();
}

void SpectAnalyserComponent::freezeShownSpectra()
{
    // Same order as the colours in paint: input, then output.
    const std::pair<const AnalyserFrameBlock*, bool> spectra[] { { &inputSpectrum, inputHidden }, { &outputSpectrum, outputHidden } };

    for (size_t i = 0; i < shownAreas.size(); ++i)
    {
        if (spectra[i].second)
            shownAreas[i].clear();
        else
            placeArea (*spectra[i].first, shownAreas[i]);
    }
}

void SpectAnalyserComponent::resized()
{
    freezeShownSpectra();
}

void SpectAnalyserComponent::paint (juce::Graphics& g)
{
    if (g.getClipBounds().isEmpty())
        return;

    // The output is drawn over the input.
    const juce::Colour colours[] { inputColour, outputColour };

    for (size_t i = 0; i < shownAreas.size(); ++i)
    {
        if (shownAreas[i].isEmpty())
            continue;

        g.setColour (colours[i]);
        g.fillPath (shownAreas[i]);
    }
}
