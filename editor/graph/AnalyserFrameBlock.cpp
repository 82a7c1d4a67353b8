#include "AnalyserFrameBlock.h"

#include <cmath>
#include <cstring>
#include <utility>

namespace
{
constexpr float tiltPerOctaveDb = 0.7f;
constexpr float tiltPivotHz = 5000.0f;
constexpr double fallSeconds = 0.2;
constexpr int fallStepsPerUpdate = 500;
constexpr float topLevelDb = -3.0f;
constexpr float pixelsBelowBottom = 10.0f;
} // namespace

AnalyserFrameBlock::AnalyserFrameBlock (AnalyserFifo& sourceQueue)
    : source (sourceQueue),
      magnitudeSlots ((size_t) queueSize),
      pathSlots ((size_t) queueSize)
{
    setOrder (12);
}

void AnalyserFrameBlock::analyserSetup (int newOrder)
{
    order = newOrder;
    fftSize = 1 << order;
    transform = std::make_unique<juce::dsp::FFT> (order);

    windowTable.assign ((size_t) fftSize, 0.0f);
    juce::dsp::WindowingFunction<float>::fillWindowingTables (windowTable.data(), (size_t) fftSize,
                                                               juce::dsp::WindowingFunction<float>::blackmanHarris, true);

    fftData.assign ((size_t) fftSize * 2, 0.0f);
    takenMagnitudes.clear();

    for (auto& slot : magnitudeSlots)
        std::vector<float>().swap (slot);

    magnitudeFifo.reset();
    pathFifo.reset();

    xPositions.clear();
    tiltTable.clear();
}

void AnalyserFrameBlock::setOrder (int newOrder)
{
    analyserSetup (newOrder);
    window.setSize (1, fftSize);
    window.clear();
}

void AnalyserFrameBlock::appendBlock (const juce::AudioBuffer<float>& block)
{
    const int length = block.getNumSamples();

    if (length <= 0 || block.getNumChannels() == 0)
        return;

    auto* samples = window.getWritePointer (0);
    const auto* incomingSamples = block.getReadPointer (0);

    if (length < fftSize)
    {
        std::memmove (samples, samples + length, sizeof (float) * (size_t) (fftSize - length));
        std::memcpy (samples + (fftSize - length), incomingSamples, sizeof (float) * (size_t) length);
    }
    else
    {
        std::memcpy (samples, incomingSamples + (length - fftSize), sizeof (float) * (size_t) fftSize);
    }
}

bool AnalyserFrameBlock::processFrames (juce::Rectangle<float> bounds, double sampleRate)
{
    bool pathChanged = false;

    bool anyArrived = false;

    while (source.readBlock (incoming))
    {
        appendBlock (incoming);
        anyArrived = true;
    }

    if (anyArrived)
        computeMagnitudes (floorDb, sampleRate);

    while (magnitudeFifo.getNumReady() > 0)
    {
        {
            const auto scope = magnitudeFifo.read (1);
            std::swap (magnitudeSlots[(size_t) scope.startIndex1], takenMagnitudes);
        }

        spectrumToPath (takenMagnitudes, bounds, fftSize, (float) (sampleRate / fftSize), floorDb, (int) sampleRate);
    }

    while (pathFifo.getNumReady() > 0)
    {
        const auto scope = pathFifo.read (1);
        auto& slot = pathSlots[(size_t) scope.startIndex1];
        currentPath.swapWithPath (slot);
        currentPathBounds = workingPathBounds;
        // The previous path's storage serves the next one; the slot is left empty.
        workingPath.swapWithPath (slot);
        pathChanged = true;
    }

    return pathChanged;
}

void AnalyserFrameBlock::computeMagnitudes (float floor, double sampleRate)
{
    const auto fullSize = (size_t) fftSize * 2;

    // The buffer that went through the queue last time comes back for this spectrum.
    if (fftData.size() != fullSize)
    {
        if (takenMagnitudes.size() == fullSize)
            fftData.swap (takenMagnitudes);
        else
            fftData.assign (fullSize, 0.0f);
    }

    std::fill (fftData.begin(), fftData.end(), 0.0f);
    juce::FloatVectorOperations::multiply (fftData.data(), window.getReadPointer (0), windowTable.data(), fftSize);
    transform->performFrequencyOnlyForwardTransform (fftData.data(), true);

    const int half = fftSize / 2;
    const auto scale = 1.0f / (float) half;

    for (int i = 0; i < half; ++i)
    {
        auto m = fftData[(size_t) i] * scale;

        if (! std::isfinite (m))
            m = 0.0f;

        fftData[(size_t) i] = m > 0.0f ? juce::jmax (20.0f * std::log10 (m), floor) : floor;
    }

    if ((int) tiltTable.size() != half || ! juce::exactlyEqual (tiltRate, sampleRate))
    {
        tiltRate = sampleRate;
        tiltTable.assign ((size_t) half, 0.0f);

        for (int i = 1; i < half; ++i)
        {
            const auto frequency = (float) (i * sampleRate / fftSize);
            tiltTable[(size_t) i] = tiltPerOctaveDb * std::log2 (frequency / tiltPivotHz);
        }
    }

    for (int i = 1; i < half; ++i)
        if (fftData[(size_t) i] > floor)
            fftData[(size_t) i] -= tiltTable[(size_t) i];

    if (magnitudeFifo.getFreeSpace() > 0)
    {
        const auto scope = magnitudeFifo.write (1);
        std::swap (magnitudeSlots[(size_t) scope.startIndex1], fftData);
    }
}

void AnalyserFrameBlock::prepareSmoothers (int count, int sampleRate)
{
    smootherRate = sampleRate;
    smoothers.assign ((size_t) count, {});

    const int rampSteps = (int) std::floor (fallSeconds * sampleRate);

    for (auto& smoother : smoothers)
    {
        smoother.reset (rampSteps);
        smoother.setCurrentAndTargetValue (floorDb);
    }
}

float AnalyserFrameBlock::levelToY (float levelDb, float height) noexcept
{
    return (height + pixelsBelowBottom) * (1.0f - (levelDb - floorDb) / (topLevelDb - floorDb));
}

float AnalyserFrameBlock::frequencyToProportion (float frequency, float sampleRate) noexcept
{
    const auto lowEnd = std::log10 (minFrequency);
    const auto p = (std::log10 (frequency) - lowEnd) / (std::log10 (sampleRate / 2.0f) - lowEnd);
    return std::pow (juce::jlimit (0.0f, 1.0f, p), 1.5f);
}

void AnalyserFrameBlock::spectrumToPath (std::vector<float>& magnitudes, juce::Rectangle<float> bounds, int numSamples,
                                         float binWidth, float floor, int sampleRate)
{
    // Only the bins below half the rate are drawn; the rest of the vector is left alone.
    const int half = juce::jmin (numSamples / 2, (int) magnitudes.size());

    if (half <= 0)
        return;

    for (int i = 1; i < half; ++i)
        magnitudes[(size_t) i] = 0.25f * magnitudes[(size_t) i - 1] + 0.75f * magnitudes[(size_t) i];

    if ((int) smoothers.size() != half || smootherRate != sampleRate)
        prepareSmoothers (half, sampleRate);

    const int fallSkip = fallStepsPerUpdate * (sampleRate / 44100);

    for (int i = 0; i < half; ++i)
    {
        auto& smoother = smoothers[(size_t) i];
        const auto level = magnitudes[(size_t) i];

        if (level > smoother.getCurrentValue())
        {
            smoother.setCurrentAndTargetValue (level);
        }
        else
        {
            smoother.skip (fallSkip);

            if (! juce::approximatelyEqual (smoother.getTargetValue(), floor))
                smoother.setTargetValue (floor);
        }

        magnitudes[(size_t) i] = smoother.getNextValue();
    }

    const auto width = bounds.getWidth();
    const auto height = bounds.getHeight();

    if ((int) xPositions.size() != half || ! juce::exactlyEqual (xWidth, width) || ! juce::exactlyEqual (xBinWidth, binWidth)
        || xRate != sampleRate)
    {
        xWidth = width;
        xBinWidth = binWidth;
        xRate = sampleRate;
        xPositions.assign ((size_t) half, 0.0f);

        for (int k = 1; k < half; ++k)
            xPositions[(size_t) k] = std::floor (frequencyToProportion ((float) k * binWidth, (float) sampleRate) * width);
    }

    workingPath.clear();
    workingPathBounds = bounds;

    auto firstY = levelToY (magnitudes[0], height);
    workingPath.startNewSubPath (bounds.getX(), bounds.getY() + (std::isfinite (firstY) ? firstY : height));

    for (int k = 1; k < half; ++k)
    {
        const auto y = levelToY (magnitudes[(size_t) k], height);

        if (std::isfinite (y))
            workingPath.lineTo (bounds.getX() + xPositions[(size_t) k], bounds.getY() + y);
    }

    if (pathFifo.getFreeSpace() > 0)
    {
        const auto scope = pathFifo.write (1);
        pathSlots[(size_t) scope.startIndex1].swapWithPath (workingPath);
    }
}
