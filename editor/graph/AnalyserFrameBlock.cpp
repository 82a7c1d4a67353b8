/*
 * Turns queued audio into a spectrum curve whose peaks rise at once and fall slowly. processFrames
 * slides the new blocks into the sample window, computeMagnitudes transforms it to tilted
 * decibels, and spectrumToPath smooths these and draws them into a path that becomes the current
 * one. Both results pass through slot queues by swapping, so a buffer's old contents must be
 * cleared or overwritten before reuse. The transform, tables and window all depend on the order
 * and are sized together by setOrder, which the constructor calls first.
 */
#include "AnalyserFrameBlock.h"

#include <cmath>
#include <cstring>
#include <utility>

namespace
{
// The tilt is zero at the pivot and is subtracted from the level: 10 kHz, one octave up, is drawn
// 0.7 dB lower, and 2.5 kHz 0.7 dB higher.
constexpr float tiltPerOctaveDb = 0.7f;
constexpr float tiltPivotHz = 5000.0f;
constexpr double fallSeconds = 0.2;
constexpr int fallStepsPerUpdate = 500;
constexpr float topLevelDb = -3.0f;
constexpr float pixelsBelowBottom = 10.0f;

// The smoothing across frequency (each bin takes a quarter of the one below) moves a smooth
// peak up by a/(1 - a) = 1/3 of a bin; the points read that much higher to undo it.
constexpr float smoothingLagBins = 1.0f / 3.0f;
// Where bins lie further apart than this, points are spaced this far apart instead.
constexpr float pointSpacingPixels = 0.5f;

/** Cubic (Catmull-Rom) weights for the four bins around a fraction t between the middle two. */
void cubicWeights (float t, float (&w)[4]) noexcept
{
    // The weights sum to 1. At t = 0 they are 0, 1, 0, 0, so a whole bin is read exactly; at t =
    // 0.5 they are -1/16, 9/16, 9/16, -1/16.
    const auto t2 = t * t, t3 = t2 * t;
    w[0] = 0.5f * (-t3 + 2.0f * t2 - t);
    w[1] = 0.5f * (3.0f * t3 - 5.0f * t2 + 2.0f);
    w[2] = 0.5f * (-3.0f * t3 + 4.0f * t2 + t);
    w[3] = 0.5f * (t3 - t2);
}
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
    // The normalised table keeps a tone's level independent of the window's shape.
    juce::dsp::WindowingFunction<float>::fillWindowingTables (windowTable.data(), (size_t) fftSize,
                                                               juce::dsp::WindowingFunction<float>::blackmanHarris, true);

    // Twice the transform size, because JUCE's frequency-only transform needs the second half as
    // working space.
    fftData.assign ((size_t) fftSize * 2, 0.0f);
    takenMagnitudes.clear();

    // Swapping with a temporary frees storage sized for the previous order; clear() would keep it.
    for (auto& slot : magnitudeSlots)
        std::vector<float>().swap (slot);

    magnitudeFifo.reset();
    pathFifo.reset();

    pathPoints.clear();
    // Zero bins and an empty tilt table match no real size, so both caches are rebuilt by the next
    // spectrum.
    pointsBins = 0;
    tiltTable.clear();
}

void AnalyserFrameBlock::setOrder (int newOrder)
{
    analyserSetup (newOrder);
    window.setSize (1, fftSize);
    window.clear();
}

// Keeps the window oldest first, from channel 0 only. With 4096 samples and a block of 512, the
// last 3584 move to the front (overlapping, hence memmove) and the block lands at index 3584. A
// block at least as long as the window replaces it with its own last samples.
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
            // The inner scope ends the read, and so releases the slot, before the path is built.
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

    // A recycled buffer still holds the decibels of an earlier spectrum, and the multiply below
    // overwrites only its first half.
    std::fill (fftData.begin(), fftData.end(), 0.0f);
    juce::FloatVectorOperations::multiply (fftData.data(), window.getReadPointer (0), windowTable.data(), fftSize);
    transform->performFrequencyOnlyForwardTransform (fftData.data(), true);

    const int half = fftSize / 2;
    // With the normalised window, a full-scale sine centred on a bin comes out at 1, which is 0 dB
    // before the tilt.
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

        // Bin 0 has no logarithm and keeps a tilt of 0.
        for (int i = 1; i < half; ++i)
        {
            const auto frequency = (float) (i * sampleRate / fftSize);
            tiltTable[(size_t) i] = tiltPerOctaveDb * std::log2 (frequency / tiltPivotHz);
        }
    }

    // Bins at the floor are left there, so silence draws as a flat line instead of following the
    // tilt.
    for (int i = 1; i < half; ++i)
        if (fftData[(size_t) i] > floor)
            fftData[(size_t) i] -= tiltTable[(size_t) i];

    // When the queue is full the spectrum is dropped and fftData keeps its buffer.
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

    // At 48 kHz this gives 9600 steps from any level down to the floor.
    const int rampSteps = (int) std::floor (fallSeconds * sampleRate);

    for (auto& smoother : smoothers)
    {
        smoother.reset (rampSteps);
        smoother.setCurrentAndTargetValue (floorDb);
    }
}

float AnalyserFrameBlock::levelToY (float levelDb, float height) noexcept
{
    // For a height of 300, -3 dB gives 0, -46.5 dB gives 155 and -90 dB gives 310. Nothing is
    // clamped, so louder levels get a negative y.
    return (height + pixelsBelowBottom) * (1.0f - (levelDb - floorDb) / (topLevelDb - floorDb));
}

float AnalyserFrameBlock::frequencyToProportion (float frequency, float sampleRate) noexcept
{
    const auto lowEnd = std::log10 (minFrequency);
    const auto p = (std::log10 (frequency) - lowEnd) / (std::log10 (sampleRate / 2.0f) - lowEnd);
    // A frequency of 0 or below has no finite logarithm and lands on the left end.
    return std::isfinite (p) ? juce::jlimit (0.0f, 1.0f, p) : 0.0f;
}

// Fixes each point's x, relative to the plot's left edge, and the bins it reads, so that a new
// spectrum only needs its levels looked up. At 48 kHz, order 12 and a width of 600, the change
// from evenly spaced points to one per bin comes at about bin 154, near 1.8 kHz.
void AnalyserFrameBlock::preparePathPoints (int numBins, float width, float binWidth, int sampleRate)
{
    pointsBins = numBins;
    pointsWidth = width;
    pointsBinWidth = binWidth;
    pointsRate = sampleRate;
    pathPoints.clear();

    const auto rate = (float) sampleRate;
    const auto binX = [&] (int bin) { return width * frequencyToProportion (((float) bin - smoothingLagBins) * binWidth, rate); };

    const auto addPoint = [&] (float x, float fractionalBin)
    {
        PathPoint point;
        point.x = x;
        // A fractional bin of 10.25 reads bins 9 to 12 with t = 0.25. Below bin 1 firstBin becomes
        // -1, which the lookup in spectrumToPath clamps.
        const auto below = (int) std::floor (fractionalBin);
        point.firstBin = below - 1;
        cubicWeights (fractionalBin - (float) below, point.weights);
        pathPoints.push_back (point);
    };

    // The low end, where bins lie far apart: evenly spaced points between them.
    int firstDenseBin = 1;

    const auto isSparse = [&] (int bin)
    {
        // Bins below the axis's left end all sit on it.
        return ((float) bin - smoothingLagBins) * binWidth <= minFrequency || binX (bin + 1) - binX (bin) > pointSpacingPixels;
    };

    // Stopping at the last bin keeps at least one point for the per-bin part.
    while (firstDenseBin < numBins - 1 && isSparse (firstDenseBin))
        ++firstDenseBin;

    const auto lowLog = std::log10 (minFrequency);
    const auto logSpan = std::log10 (rate / 2.0f) - lowLog;
    const auto denseX = binX (firstDenseBin);

    for (float x = 0.0f; x < denseX; x += pointSpacingPixels)
    {
        // The inverse of frequencyToProportion. Here the lag is added to the bin that is read; the
        // per-bin points subtract it from their x instead.
        const auto frequency = std::pow (10.0f, lowLog + logSpan * x / width);
        addPoint (x, frequency / binWidth + smoothingLagBins);
    }

    // Further up, one point per bin.
    for (int bin = firstDenseBin; bin < numBins; ++bin)
        addPoint (binX (bin), (float) bin);
}

void AnalyserFrameBlock::spectrumToPath (std::vector<float>& magnitudes, juce::Rectangle<float> bounds, int numSamples,
                                         float binWidth, float floor, int sampleRate)
{
    // Only the bins below half the rate are drawn; the rest of the vector is left alone.
    const int half = juce::jmin (numSamples / 2, (int) magnitudes.size());

    if (half <= 0)
        return;

    // Works in place and upwards, so each bin takes in the already smoothed one below: -90, 0, -90
    // becomes -90, -22.5, -73.1.
    for (int i = 1; i < half; ++i)
        magnitudes[(size_t) i] = 0.25f * magnitudes[(size_t) i - 1] + 0.75f * magnitudes[(size_t) i];

    if ((int) smoothers.size() != half || smootherRate != sampleRate)
        prepareSmoothers (half, sampleRate);

    // Below 44.1 kHz the whole multiple is 0, and a peak would take minutes to fall.
    const int fallSkip = fallStepsPerUpdate * juce::jmax (1, sampleRate / 44100);

    for (int i = 0; i < half; ++i)
    {
        auto& smoother = smoothers[(size_t) i];
        const auto level = magnitudes[(size_t) i];

        // A louder level is taken at once. Otherwise the bin ramps to the floor, advancing 501
        // steps per update at 48 kHz (the skip plus getNextValue), so about 20 updates empty it,
        // whether it started at -10 or -50 dB.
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

    // The height is not compared because it enters only through levelToY, which runs for every
    // path.
    if (pointsBins != half || ! juce::exactlyEqual (pointsWidth, width) || ! juce::exactlyEqual (pointsBinWidth, binWidth)
        || pointsRate != sampleRate)
        preparePathPoints (half, width, binWidth, sampleRate);

    workingPath.clear();
    workingPathBounds = bounds;

    const auto levelAt = [&] (const PathPoint& point)
    {
        float level = 0.0f;

        // Clamping repeats the first or last bin where the four reach past the ends.
        for (int j = 0; j < 4; ++j)
            level += point.weights[j] * magnitudes[(size_t) juce::jlimit (0, half - 1, point.firstBin + j)];

        return level;
    };

    bool started = false;

    for (const auto& point : pathPoints)
    {
        const auto y = levelToY (levelAt (point), height);

        // The first point must open the sub-path even without a finite level, and then sits on the
        // bottom edge. Later points without one are skipped, and the line bridges the gap.
        if (! started)
        {
            workingPath.startNewSubPath (bounds.getX() + point.x, bounds.getY() + (std::isfinite (y) ? y : height));
            started = true;
        }
        else if (std::isfinite (y))
        {
            workingPath.lineTo (bounds.getX() + point.x, bounds.getY() + y);
        }
    }

    if (pathFifo.getFreeSpace() > 0)
    {
        const auto scope = pathFifo.write (1);
        // workingPath receives whatever the slot held, which is why it is cleared before each
        // drawing.
        pathSlots[(size_t) scope.startIndex1].swapWithPath (workingPath);
    }
}
