#pragma once

#include "ResponseFFT.h"

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_core/juce_core.h>
#include <juce_dsp/juce_dsp.h>

#include <complex>
#include <functional>
#include <vector>

// Measures the frequency response of a processing chain: a unit sample is
// run through the chain (the callback) and transformed with a 2048-point FFT.
//
// Threads: render runs on the message thread, prepare may come from the host
// on another thread. The owner keeps prepare, setCallback, detach and render
// apart (and the measured chain's own prepare away from render) with a lock
// of its own that the audio thread never takes. getMagnitudes may be called
// from any thread at any time.
class IRProcessor
{
public:
    using Callback = std::function<void (juce::AudioBuffer<double>&)>;

    static constexpr int fftOrder = 11;
    static constexpr int fftSize = 1 << fftOrder;
    static constexpr int numMagnitudes = fftSize / 2;

    IRProcessor();

    void prepare (const juce::dsp::ProcessSpec& newSpec);
    void setCallback (Callback newCallback);

    // Drops the callback, so that no later render reaches the chain.
    void detach();

    bool isReady() const;
    void render();

    // Linear magnitude of bins 0 to 1023 of the latest measurement (bin k at
    // k * sample rate / 2048); empty before the first prepare.
    std::vector<double> getMagnitudes() const;

private:

    void updateMagnitudes() const;

    Callback callback;
    std::vector<std::complex<float>> fftOutput; // bins 0 .. numMagnitudes - 1 of the latest measurement
    ResponseFFT fft { fftOrder };
    juce::dsp::ProcessSpec spec { 44100.0, 256, 1 };

    // Worked out from fftOutput when first asked for after a measurement: nobody
    // asks while the editor is closed, and the display asks far more often than
    // it measures.
    mutable std::vector<double> magnitudes;
    mutable bool magnitudesOutOfDate = false;

    // Keeps the result apart from a reader on another thread; held only for
    // the transform and copies, never while the chain runs.
    juce::CriticalSection resultLock;
};
