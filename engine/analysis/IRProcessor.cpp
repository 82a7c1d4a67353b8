#include "IRProcessor.h"

#include <algorithm>
#include <cmath>

namespace
{
    /** A measurement's unit sample, response and transform. Nothing in them outlives a render, so
        one set serves every instance that renders on a thread (the message thread), instead of
        each instance keeping its own. */
    struct RenderScratch
    {
        std::vector<double> samples;
        std::vector<double*> channels;
        std::vector<std::complex<float>> transform;
    };

    RenderScratch& renderScratch()
    {
        thread_local RenderScratch scratch;
        return scratch;
    }
}

IRProcessor::IRProcessor() = default;

void IRProcessor::prepare (const juce::dsp::ProcessSpec& newSpec)
{
    spec = newSpec;

    // Only the bins the magnitudes are taken from are kept; the magnitudes themselves wait for
    // their first reader (an editor).
    const juce::ScopedLock result (resultLock);
    fftOutput.resize ((size_t) numMagnitudes);
}

void IRProcessor::setCallback (Callback newCallback)
{
    callback = std::move (newCallback);
}

void IRProcessor::detach()
{
    setCallback (nullptr);
}

bool IRProcessor::isReady() const
{
    return spec.numChannels != 0 && ! juce::exactlyEqual (spec.sampleRate, 0.0) && spec.maximumBlockSize != 0
        && ! fftOutput.empty();
}

void IRProcessor::render()
{
    if (! isReady() || ! callback)
        return;

    // Sized on a thread's first render (and for more channels), then reused.
    auto& scratch = renderScratch();
    const auto numChannels = (size_t) spec.numChannels;
    scratch.samples.resize (std::max (scratch.samples.size(), numChannels * (size_t) fftSize));
    scratch.channels.resize (std::max (scratch.channels.size(), numChannels));
    scratch.transform.resize ((size_t) fftSize);
    std::fill (scratch.samples.begin(), scratch.samples.begin() + (std::ptrdiff_t) (numChannels * (size_t) fftSize), 0.0);

    for (size_t channel = 0; channel < numChannels; ++channel)
    {
        scratch.channels[channel] = scratch.samples.data() + channel * (size_t) fftSize;
        scratch.channels[channel][0] = 1.0;
    }

    juce::AudioBuffer<double> buffer (scratch.channels.data(), (int) numChannels, fftSize);
    callback (buffer);

    // The transform of the samples rounded to float, imaginary parts zero.
    fft.performOnReal (buffer.getReadPointer (0), scratch.transform.data());

    const juce::ScopedLock result (resultLock);
    std::copy_n (scratch.transform.begin(), numMagnitudes, fftOutput.begin());
    magnitudesOutOfDate = true;
}

void IRProcessor::updateMagnitudes() const
{
    magnitudes.resize ((size_t) numMagnitudes);

    for (int k = 0; k < numMagnitudes; ++k)
    {
        const auto& bin = fftOutput[(size_t) k];
        magnitudes[(size_t) k] = std::hypot (static_cast<double> (bin.real()), static_cast<double> (bin.imag()));
    }

    magnitudesOutOfDate = false;
}

std::vector<double> IRProcessor::getMagnitudes() const
{
    const juce::ScopedLock result (resultLock);

    if (fftOutput.empty())
        return {};

    if (magnitudesOutOfDate)
        updateMagnitudes();

    // Prepared but not rendered yet: the zero spectrum, as before.
    if (magnitudes.empty())
        return std::vector<double> ((size_t) numMagnitudes, 0.0);

    return magnitudes;
}
