#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <cmath>
#include <memory>

#include "engine/PluginProcessor.h"

// Shared by the graph and spectrum tests: a processor prepared as a host would prepare it,
// sine blocks for its analyser queues, and simulated pointer events.
namespace graphtest
{
/** A processor whose rate and block size are set the way a host sets them. */
inline std::unique_ptr<PluginProcessor> makePreparedProcessor (double sampleRate, int blockSize)
{
    auto processor = std::make_unique<PluginProcessor>();
    processor->setRateAndBufferSizeDetails (sampleRate, blockSize);
    processor->prepareToPlay (sampleRate, blockSize);
    return processor;
}

/** Drops whatever the queue holds (the processor pushes a block of silence when prepared). */
inline void drain (AnalyserFifo& queue)
{
    juce::AudioBuffer<float> scratch (1, AnalyserFifo::blockSize);

    while (queue.readBlock (scratch)) {}
}

/** Pushes numSamples of a sine (or silence, amplitude 0) into the queue, continuing the phase. */
inline void pushSine (AnalyserFifo& queue, double frequency, double sampleRate, int numSamples, float amplitude,
                      int64_t& phaseSample)
{
    juce::AudioBuffer<float> block (1, numSamples);

    for (int i = 0; i < numSamples; ++i)
        block.setSample (0, i, amplitude * (float) std::sin (juce::MathConstants<double>::twoPi * frequency
                                                             * (double) (phaseSample + i) / sampleRate));

    phaseSample += numSamples;
    queue.push (block);
}

struct PathPoint
{
    float x, y;
};

/** The end points of every segment of a path, in order. */
inline std::vector<PathPoint> pointsOf (const juce::Path& path)
{
    std::vector<PathPoint> points;

    for (juce::Path::Iterator it (path); it.next();)
        if (it.elementType == juce::Path::Iterator::startNewSubPath || it.elementType == juce::Path::Iterator::lineTo)
            points.push_back ({ it.x1, it.y1 });

    return points;
}

/** A pointer event at a position inside the component, as JUCE would deliver it. */
inline juce::MouseEvent mouseAt (juce::Component& component, juce::Point<int> position)
{
    const auto now = juce::Time::getCurrentTime();
    return { juce::Desktop::getInstance().getMainMouseSource(),
             position.toFloat(),
             juce::ModifierKeys::leftButtonModifier,
             juce::MouseInputSource::defaultPressure,
             juce::MouseInputSource::defaultOrientation,
             juce::MouseInputSource::defaultRotation,
             juce::MouseInputSource::defaultTiltX,
             juce::MouseInputSource::defaultTiltY,
             &component,
             &component,
             now,
             position.toFloat(),
             now,
             1,
             false };
}

/** What a click does to a toggle that toggles when clicked: the state flips and the
    listeners hear of it at once. */
inline void click (juce::Button& button)
{
    button.setToggleState (! button.getToggleState(), juce::sendNotificationSync);
}

/** The colour of a pixel of a component's rendering. */
inline juce::Image render (juce::Component& component)
{
    juce::Image image (juce::Image::ARGB, component.getWidth(), component.getHeight(), true);
    juce::Graphics g (image);
    component.paintEntireComponent (g, false);
    return image;
}
} // namespace graphtest
