#include "IRProcessor.h"

#include <cmath>

IRProcessor::IRProcessor() = default;

void IRProcessor::prepare (const juce::dsp::ProcessSpec& newSpec)
{
    spec = newSpec;
    buffer.setSize ((int) spec.numChannels, fftSize, false, false, false);

    const juce::ScopedLock result (resultLock);
    fftOutput.resize ((size_t) fftSize);
    magnitudes.reserve ((size_t) numMagnitudes);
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
        && buffer.getNumChannels() > 0 && buffer.getNumSamples() > 0;
}

void IRProcessor::render()
{
    if (! isReady() || ! callback)
        return;

    buffer.clear();

    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        buffer.setSample (channel, 0, 1.0);

    callback (buffer);

    const auto* response = buffer.getReadPointer (0);

    const juce::ScopedLock result (resultLock);

    // The transform of the samples rounded to float, imaginary parts zero.
    fft.performOnReal (response, fftOutput.data());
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

    if (fftOutput.size() < (size_t) fftSize)
        return {};

    if (magnitudesOutOfDate)
        updateMagnitudes();

    // Prepared but not rendered yet: the zero spectrum, as before.
    if (magnitudes.empty())
        return std::vector<double> ((size_t) numMagnitudes, 0.0);

    return magnitudes;
}
