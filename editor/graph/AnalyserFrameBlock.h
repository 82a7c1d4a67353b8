#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_dsp/juce_dsp.h>
#include <juce_graphics/juce_graphics.h>

#include <memory>
#include <vector>

#include "engine/analysis/AnalyserFifo.h"

/** One live spectrum of the display: reads the blocks of one analyser queue, keeps the latest
    2^order samples, and turns them into a path of smoothed decibel levels on the response
    graph's logarithmic axis. Message thread only; the queue is its one link to the audio thread. */
class AnalyserFrameBlock
{
public:
    static constexpr float floorDb = -90.0f;
    static constexpr int queueSize = 1000;

    explicit AnalyserFrameBlock (AnalyserFifo& sourceQueue);

    /** Sizes the transform, the window table and the buffers for 2^newOrder samples and
        restarts with an empty (silent) window. */
    void setOrder (int newOrder);
    int getOrder() const noexcept { return order; }

    /** One update: takes every waiting block, computes at most one spectrum from the latest
        samples and makes its path current. Without new blocks the current path stays.
        Returns true when a new path became current. */
    bool processFrames (juce::Rectangle<float> bounds, double sampleRate);

    /** The latest spectrum in the display's coordinates; empty until the first update. */
    const juce::Path& getCurrentPath() const noexcept { return currentPath; }
    /** The bounds the current path was built for. */
    juce::Rectangle<float> getPathBounds() const noexcept { return currentPathBounds; }

    /** The most recent samples, oldest first. */
    const juce::AudioBuffer<float>& getWindow() const noexcept { return window; }

    /** Level to display y for a display of the given height: -3 dB on the top edge, -90 dB
        10 pixels below the bottom edge. */
    static float levelToY (float levelDb, float height) noexcept;

    /** Position 0..1 of a frequency on the display's axis: logarithmic from minFrequency to
        half the rate, as the response graph's grid and curve place it. */
    static float frequencyToProportion (float frequency, float sampleRate) noexcept;

    static constexpr float minFrequency = 10.0f;

private:
    void analyserSetup (int newOrder);
    void appendBlock (const juce::AudioBuffer<float>& block);
    void computeMagnitudes (float floor, double sampleRate);
    void spectrumToPath (std::vector<float>& magnitudes, juce::Rectangle<float> bounds, int numSamples,
                         float binWidth, float floor, int sampleRate);
    void prepareSmoothers (int count, int sampleRate);

    AnalyserFifo& source;
    int order = 0;
    int fftSize = 0;

    juce::AudioBuffer<float> window;
    juce::AudioBuffer<float> incoming { 1, AnalyserFifo::blockSize };
    std::unique_ptr<juce::dsp::FFT> transform;
    std::vector<float> windowTable;
    std::vector<float> fftData;

    // Spectra and paths travel through queues whose slots swap storage with the working
    // buffers, so a slot holds a spectrum only while it waits and nothing is copied.
    std::vector<std::vector<float>> magnitudeSlots;
    juce::AbstractFifo magnitudeFifo { queueSize };
    std::vector<float> takenMagnitudes;

    std::vector<juce::Path> pathSlots;
    juce::AbstractFifo pathFifo { queueSize };
    juce::Path workingPath;

    std::vector<juce::LinearSmoothedValue<float>> smoothers;
    int smootherRate = 0;

    // Per-bin tilt and the path's points, recomputed only when what they depend on changes.
    // Each point reads the levels around a fractional bin: where bins lie further apart than
    // the points, a tone's peak lands between them, where its frequency is.
    struct PathPoint
    {
        float x;
        int firstBin;
        float weights[4];
    };

    void preparePathPoints (int numBins, float width, float binWidth, int sampleRate);

    std::vector<float> tiltTable;
    double tiltRate = 0.0;
    std::vector<PathPoint> pathPoints;
    float pointsWidth = 0.0f, pointsBinWidth = 0.0f;
    int pointsBins = 0, pointsRate = 0;

    juce::Path currentPath;
    juce::Rectangle<float> currentPathBounds, workingPathBounds;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AnalyserFrameBlock)
};
