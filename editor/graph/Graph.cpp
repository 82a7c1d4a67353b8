#include "Graph.h"

#include <cmath>

const juce::Colour Graph::markerColour { 0xff04c5ed };

Graph::Graph (CurveSource source)
    : curveSource (std::move (source))
{
    curve.setUsingNonZeroWinding (true);
}

void Graph::setSampleRate (float rate)
{
    // The axis takes log10 of half the rate.
    if (rate > 0.0f && std::isfinite (rate) && ! juce::exactlyEqual (rate, sampleRate))
    {
        sampleRate = rate;
        // The grid's labels under the plot move too, not only what the plot repaint covers.
        repaint();
    }

    buildResponsePath();
}

void Graph::mouseDown (const juce::MouseEvent& event)
{
    const auto position = event.getEventRelativeTo (this).getPosition();

    if (! plotArea.contains (position))
        return;

    pointerActive = true;
    pointerX = position.x;
    pointerY = position.y;
    repaint();
}

void Graph::mouseDrag (const juce::MouseEvent& event)
{
    if (! pointerActive)
        return;

    const auto position = event.getEventRelativeTo (this).getPosition();
    pointerX = position.x;
    pointerY = position.y;
    repaint();
}

void Graph::mouseUp (const juce::MouseEvent&)
{
    pointerActive = false;
    repaint();
}
