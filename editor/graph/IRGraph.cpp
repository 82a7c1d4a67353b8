#include "IRGraph.h"

#include "editor/OnScreen.h"

#include "editor/EditorSizeModel.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace
{
const juce::Colour backgroundColour { 0xff1c1c1c };
const juce::Colour plotColour { 0xff0a0a0a };
const juce::Colour curveColour { 0xff00ff00 };
const juce::Colour outlineColour { 0xff555555 };
const juce::Colour curveAxisColour { 0xff00cc00 };
const juce::Colour spectrumAxisColour = juce::Colours::white.withAlpha ((juce::uint8) 0x80);

constexpr float cornerSize = 5.0f;
constexpr float curveFloorDb = -100.0f;
constexpr float readoutFontHeight = 14.0f;
constexpr float markerDiameter = 8.0f;
constexpr float nearestPointTolerance = 0.6f;
constexpr float visibleCurveShift = 0.25f;
constexpr int repaintIntervalMs = 40;

// The curve's stroke and how far its pixels can reach from the polyline: half the thickness
// along a segment; at a joint, a miter tip, which JUCE cuts off when it sticks out more than
// three thicknesses beyond the segment's end. Antialiasing and rounding add a pixel or so.
constexpr float curveThickness = 2.5f;
constexpr float halfCurveThickness = 0.5f * curveThickness;
constexpr float longestMiter = 3.0f * curveThickness;
constexpr float edgeMargin = 1.5f;
const float widestJointReach = std::sqrt (halfCurveThickness * halfCurveThickness + longestMiter * longestMiter);

// Column rectangles are merged while that adds little area, and into no more than a few: each
// rectangle of a repaint costs a blit of its own, and every fill of the paint is clipped to the
// rectangles' outline line by line.
constexpr int mergeSlackPixels = 12000;
constexpr int maxRepaintRectangles = 4;

// Design size of the graph and the button row, in half units of the 720-wide design.
constexpr float designWidth = EditorSizeModel::graphDesignWidth;
constexpr float designHeight = EditorSizeModel::designHeight;
constexpr float buttonTop = 30.0f;
constexpr float buttonHeight = 19.0f;

struct ButtonColumn
{
    float x, width;
};

constexpr ButtonColumn inColumn { 1040.0f, 65.0f };
constexpr ButtonColumn outColumn { 1125.0f, 65.0f };
constexpr ButtonColumn zoomPlusColumn { 200.0f, 126.0f };
constexpr ButtonColumn zoomMinusColumn { 350.0f, 126.0f };

constexpr float spectrumAxisValues[] = { 0.0f, -6.0f, -12.0f, -18.0f, -24.0f, -30.0f, -40.0f, -50.0f, -60.0f, -70.0f, -90.0f };
constexpr float spectrumAxisFloor = -90.0f;

juce::Font plotFont (const juce::Rectangle<int>& plotArea)
{
    return juce::Font (juce::FontOptions ((float) plotArea.getWidth() * 0.03f));
}

juce::String wholeNumber (float value)
{
    return juce::String (juce::roundToInt (value));
}

/** A magnitude as the curve draws it: non-finite counts as 0 dB, the floor is -100 dB. */
double magnitudeToDb (double a)
{
    if (! std::isfinite (a))
        a = 1.0;

    return a > 0.0 ? juce::jmax (20.0 * std::log10 (a), (double) curveFloorDb) : (double) curveFloorDb;
}

/** The level below the first bin, where the measurement has no entry but the one at 0 Hz (which
    a DC filter always empties). Two readings of bins 1 to 3: the trend of bins 1 and 2 (a
    straight line in log frequency and dB), and a second-order high-pass fitted to bins 1 to 3
    (its 1/|H|^2 is a quadratic in 1/f^2), which sees a cut whose corner lies near the first bin
    where the trend sees a flat line. The lower of the two is drawn. */
double levelBelowFirstBin (const std::vector<double>& magnitudes, double binWidth, double frequency)
{
    const auto trendFrom = [&] (int bin) { return magnitudeToDb (magnitudes[(size_t) bin]); };
    const auto first = trendFrom (1);

    if (magnitudes.size() < 3)
        return first;

    const auto slope = (trendFrom (2) - first) / std::log10 (2.0);
    const auto trend = first + slope * std::log10 (frequency / binWidth);

    if (magnitudes.size() < 4)
        return trend;

    double w[3], p[3];

    for (int i = 0; i < 3; ++i)
    {
        const auto a = magnitudes[(size_t) i + 1];

        if (! std::isfinite (a) || a <= 0.0)
            return trend;

        const auto f = (double) (i + 1) * binWidth;
        w[i] = 1.0 / (f * f);
        p[i] = 1.0 / (a * a);
    }

    const auto d01 = (p[1] - p[0]) / (w[1] - w[0]);
    const auto d12 = (p[2] - p[1]) / (w[2] - w[1]);
    const auto d012 = (d12 - d01) / (w[2] - w[0]);
    const auto at = 1.0 / (frequency * frequency);
    const auto reciprocalPower = p[0] + (at - w[0]) * (d01 + (at - w[1]) * d012);

    if (! std::isfinite (reciprocalPower) || reciprocalPower <= 0.0)
        return trend;

    const auto highPass = juce::jmax (-10.0 * std::log10 (reciprocalPower), (double) curveFloorDb);
    return juce::jmin (trend, highPass);
}
} // namespace

IRGraph::IRGraph (PluginProcessor& processorToShow, CurveSource source)
    : Graph (std::move (source)),
      ClockedMultiTimer ({ repaintTimer }),
      processor (processorToShow),
      responseReader (processorToShow),
      spectrumDisplay (processorToShow)
{
    setOpaque (true);
    startTimer (repaintTimer, repaintIntervalMs);
    addAndMakeVisible (spectrumDisplay);

    initSpectrumButton (inButton, inButtonLAF, StateKeys::inputPlot, spectrumDisplay.inputHidden);
    initSpectrumButton (outButton, outButtonLAF, StateKeys::outputPlot, spectrumDisplay.outputHidden);
    initZoomButton (zoomPlusButton, zoomPlusLAF);
    initZoomButton (zoomMinusButton, zoomMinusLAF);

    auto range = parseStoredRange (processor.getGlobalPreference (StateKeys::responseRange, StateKeys::extraType));

    if (! range.has_value())
    {
        range = maxRange;
        storeRange (*range);
    }

    updateZoomLooks (*range);
    rangeTop = *range;
    rangeBottom = -*range;
    repaint();
}

IRGraph::~IRGraph()
{
    stopTimer (repaintTimer);

    for (auto* button : { &inButton, &outButton, &zoomPlusButton, &zoomMinusButton })
    {
        button->removeListener (this);
        button->setLookAndFeel (nullptr);
    }
}

void IRGraph::initSpectrumButton (juce::ToggleButton& button, LAFs::ButtonLAF& look, const juce::String& key, bool& hiddenFlag)
{
    addAndMakeVisible (button);
    button.addListener (this);
    button.setLookAndFeel (&look);
    button.setClickingTogglesState (true);

    // 2 shown, 1 hidden; a missing entry reads as -1 and shows the spectrum.
    const auto stored = processor.getExtraProperty (key, StateKeys::extraType).toString().getIntValue();
    button.setToggleState (stored - 1 != 0, juce::dontSendNotification);
    hiddenFlag = ! button.getToggleState();
}

void IRGraph::initZoomButton (juce::ToggleButton& button, LAFs::ButtonLAF& look)
{
    button.setClickingTogglesState (true);
    button.setLookAndFeel (&look);
    button.addListener (this);
    addAndMakeVisible (button);
}

std::optional<float> IRGraph::parseStoredRange (const juce::var& stored)
{
    // Preset files and host blobs may hold anything here; a missing entry reads as 0. Numbers
    // are taken as they are: JUCE's text form of a NaN double is undefined behaviour.
    const auto value = stored.isDouble() || stored.isInt() || stored.isInt64() || stored.isBool()
                         ? (double) stored
                         : stored.toString().trim().getDoubleValue();

    if (! std::isfinite (value) || value < (double) minRange || value > (double) maxRange)
        return std::nullopt;

    return (float) value;
}

void IRGraph::storeRange (float range)
{
    processor.setGlobalPreferenceValue ((double) range, StateKeys::responseRange, StateKeys::extraType);

    // That write skips files without "EXTRA" entries. A "Default" preset without any would then
    // never hold the range: every editor would rewrite all presets again and the zoom buttons
    // would always step from the widest range.
    if (parseStoredRange (processor.getGlobalPreference (StateKeys::responseRange, StateKeys::extraType)) != range)
        processor.setGlobalPreference ((double) range, StateKeys::responseRange, StateKeys::extraType);

    processor.setExtraProperty ((double) range, StateKeys::responseRange, StateKeys::extraType);
}

void IRGraph::updateZoomLooks (float range)
{
    zoomPlusLAF.setDimmed (range >= maxRange ? 1 : 0);
    zoomMinusLAF.setDimmed (range <= minRange ? 1 : 0);
    zoomPlusButton.repaint();
    zoomMinusButton.repaint();
}

void IRGraph::setRange (float bottom, float top)
{
    if (! std::isfinite (bottom) || ! std::isfinite (top) || top <= bottom)
        return;

    rangeBottom = bottom;
    rangeTop = top;
    // The grid's labels and the curve change together in the next paint.
    buildResponsePath();
    wholePlotRequested = true;
    repaint();
}

void IRGraph::restoreRangeFromState()
{
    auto range = parseStoredRange (processor.getExtraProperty (StateKeys::responseRange, StateKeys::extraType));

    // A restored state without a usable range (an imported preset, an older session) shows the
    // widest one. Only the live state takes it: the preset files and the user's zoom stay.
    if (! range.has_value())
    {
        range = maxRange;
        processor.setExtraProperty ((double) *range, StateKeys::responseRange, StateKeys::extraType);
    }

    setRange (-*range, *range);
}

//==============================================================================
void IRGraph::resized()
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();

    plotArea = { (int) (w * 0.07f), (int) (h * 0.1f), (int) (w * 0.85f), (int) (h * 0.8f) };
    spectrumDisplay.setBounds (plotArea);
    buildResponsePath();
    updateColumnEdges();
    shownColumns.clear();
    shownSpectraColumns.clear();
    pendingColumns.clear();
    partialRepaintPending = false;
    wholePlotRequested = true;

    const auto place = [&] (juce::ToggleButton& button, LAFs::ButtonLAF& look, ButtonColumn column)
    {
        button.setBounds ((int) (column.x * 0.5f * w / designWidth), (int) (h * buttonTop / designHeight),
                          (int) (column.width * 0.5f * w / designWidth), (int) (h * buttonHeight / designHeight));
        look.setScaledSize ((float) button.getWidth(), (float) button.getHeight(), 0.0f, 0.0f, 0.0f, 0.0f);
    };

    place (inButton, inButtonLAF, inColumn);
    place (outButton, outButtonLAF, outColumn);
    place (zoomPlusButton, zoomPlusLAF, zoomPlusColumn);
    place (zoomMinusButton, zoomMinusLAF, zoomMinusColumn);
}

bool IRGraph::curveMovedVisibly() const
{
    if (builtPoints.size() != shownPoints.size())
        return true;

    for (size_t i = 0; i < builtPoints.size(); ++i)
        if (std::abs (builtPoints[i].x - shownPoints[i].x) > visibleCurveShift
            || std::abs (builtPoints[i].y - shownPoints[i].y) > visibleCurveShift)
            return true;

    return false;
}

float IRGraph::frequencyToX (float frequency, float width) const
{
    const auto lowLog = std::log10 (minFrequency);
    return width * (std::log10 (frequency) - lowLog) / (std::log10 (sampleRate / 2.0f) - lowLog);
}

void IRGraph::buildResponsePath()
{
    if (! curveSource || getWidth() <= 0)
        return;

    auto magnitudes = curveSource();

    const bool unchanged = curveBuilt && magnitudes.size() == builtMagnitudes.size()
                        && (magnitudes.empty()
                            || std::memcmp (magnitudes.data(), builtMagnitudes.data(), magnitudes.size() * sizeof (double)) == 0)
                        && juce::exactlyEqual (builtRate, sampleRate) && juce::exactlyEqual (builtTop, rangeTop)
                        && juce::exactlyEqual (builtBottom, rangeBottom) && builtPlotArea == plotArea;

    if (unchanged)
        return;

    curve.clear();
    builtPoints.clear();
    strokedCurveValid = false;

    const auto numEntries = magnitudes.size();
    const auto lowLog = std::log10 ((double) minFrequency);
    const auto highLog = std::log10 ((double) sampleRate / 2.0);
    const auto plot = plotArea.toFloat();
    const auto binWidth = (double) sampleRate / (2.0 * (double) numEntries);

    const auto addPoint = [&] (double frequency, double level)
    {
        const auto x = (juce::jlimit (lowLog, highLog, std::log10 (frequency)) - lowLog) / (highLog - lowLog);
        const auto y = juce::jlimit (0.0, 1.0, 1.0 - (level - rangeBottom) / (double) (rangeTop - rangeBottom));
        const juce::Point<float> point (plot.getX() + (float) x * plot.getWidth(), plot.getY() + (float) y * plot.getHeight());

        if (builtPoints.empty())
            curve.startNewSubPath (point);
        else
            curve.lineTo (point);

        builtPoints.push_back (point);
    };

    // The entry at 0 Hz is left out: drawn at the axis's left end it would show the DC filter's
    // zero as a steep cut at 10 Hz. The left end comes from the bins above it instead.
    size_t firstBin = 0;

    if (numEntries >= 2)
    {
        firstBin = 1;

        if (binWidth > (double) minFrequency)
            addPoint ((double) minFrequency, levelBelowFirstBin (magnitudes, binWidth, (double) minFrequency));
    }

    for (size_t k = firstBin; k < numEntries; ++k)
        addPoint ((double) k * binWidth, magnitudeToDb (magnitudes[k]));

    builtMagnitudes.swap (magnitudes);
    builtRate = sampleRate;
    builtTop = rangeTop;
    builtBottom = rangeBottom;
    builtPlotArea = plotArea;
    curveBuilt = true;
}

//==============================================================================
void IRGraph::paint (juce::Graphics& g)
{
    // A paint over the whole plot, when one was asked for, shows the latest spectra; any other
    // paint shows those that the last request was made for.
    paintingWholePlot = wholePlotRequested && g.getClipBounds().contains (getPlotPaintArea());

    if (paintingWholePlot)
    {
        spectrumDisplay.takeNewSpectrumFlag();
        spectrumDisplay.freezeShownSpectra();
    }

    // The grids and labels change only with the size, the rate and the range: they are drawn
    // once into an image at the screen's pixel scale and copied on each repaint.
    const auto scale = juce::jmax (1.0f, g.getInternalContext().getPhysicalPixelScaleFactor());
    const BackgroundKey key { getLocalBounds(), plotArea, inButton.getBounds(), sampleRate, rangeTop, rangeBottom, scale };

    if (! backgroundCache.isValid() || ! (key == backgroundKey))
    {
        backgroundKey = key;
        backgroundCache = juce::Image (juce::Image::RGB, juce::jmax (1, juce::roundToInt ((float) getWidth() * scale)),
                                       juce::jmax (1, juce::roundToInt ((float) getHeight() * scale)), false);
        juce::Graphics cacheGraphics (backgroundCache);
        cacheGraphics.addTransform (juce::AffineTransform::scale (scale));
        paintBackground (cacheGraphics);
    }

    // Only the part under the clip: a repaint of a few areas clips the copy to each of them.
    if (juce::exactlyEqual (scale, 1.0f))
    {
        const auto area = g.getClipBounds().getIntersection (backgroundCache.getBounds());

        if (! area.isEmpty())
            g.drawImage (backgroundCache, area.getX(), area.getY(), area.getWidth(), area.getHeight(),
                         area.getX(), area.getY(), area.getWidth(), area.getHeight());
    }
    else
        g.drawImage (backgroundCache, getLocalBounds().toFloat());
}

void IRGraph::paintBackground (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
    g.setColour (plotColour);
    g.fillRoundedRectangle (plotArea.toFloat(), cornerSize);

    g.setFont (plotFont (plotArea));
    g.setColour (juce::Colours::white.withAlpha ((juce::uint8) 0x80));
    const auto in = inButton.getBounds();
    g.drawText ("/", in.getRight(), in.getY(), in.getWidth() / 3, in.getHeight(), juce::Justification::centred, false);

    {
        const juce::Graphics::ScopedSaveState saved (g);
        g.setOrigin (plotArea.getPosition());
        drawFrequencyGrid (g);
        drawLevelGrid (g);
    }

    g.setOpacity (1.0f);
}

void IRGraph::paintOverChildren (juce::Graphics& g)
{
    // The curve is drawn from the latest measurement, whatever asked for this paint.
    buildResponsePath();

    const auto w = getWidth();
    const auto h = getHeight();
    const auto font = plotFont (plotArea);
    const bool hasCurve = curve.getBounds().getWidth() > 0.0f;

    if (std::exchange (paintingWholePlot, false))
    {
        shownPoints = builtPoints;
        shownColumns = footprintNow();
        shownSpectraColumns.assign (shownColumns.size(), {});
        addSpectraFootprint (shownSpectraColumns);
        wholePlotRequested = false;
        partialRepaintPending = false;
        pendingColumns.clear();
    }
    else if (std::exchange (partialRepaintPending, false))
    {
        // This paint covers what was requested. A curve that moved since stays right if all of
        // its pixels lie in that area; otherwise parts of the one before would stay on screen.
        if (builtPoints != shownPoints)
        {
            const auto numColumns = pendingColumns.size();
            bool inside = numColumns > 0 && numColumns + 1 == columnEdges.size() && shownSpectraColumns.size() == numColumns;
            Columns band (numColumns);

            if (inside)
                addCurveFootprint (band);

            for (size_t i = 0; inside && i < band.size(); ++i)
                inside = band[i].isEmpty() || pendingColumns[i].contains (band[i]);

            if (inside)
            {
                shownPoints = builtPoints;
                shownColumns = shownSpectraColumns;

                for (size_t i = 0; i < band.size(); ++i)
                    shownColumns[i].add (band[i]);
            }
            else
            {
                requestWholePlot();
            }
        }

        pendingColumns.clear();
    }
    else if (builtPoints != shownPoints && g.clipRegionIntersects (getPlotPaintArea()))
    {
        // Painted for something else, with a curve the screen does not show everywhere.
        requestWholePlot();
    }

    // The spectra fill a rectangle; the plot's rounded corners are cut out of them again.
    juce::Path corners;
    corners.addRectangle (plotArea.toFloat());
    corners.addRoundedRectangle (plotArea.toFloat(), cornerSize);
    corners.setUsingNonZeroWinding (false);
    g.setColour (backgroundColour);
    g.fillPath (corners);

    // The strokes are outlined once per curve and size, as a stroke would outline them at every
    // paint, and then only filled.
    const auto scale = g.getInternalContext().getPhysicalPixelScaleFactor();

    if (! juce::exactlyEqual (scale, strokeScale) || strokedOutlineArea != plotArea)
    {
        strokeScale = scale;
        strokedOutlineArea = plotArea;
        strokedCurveValid = false;
        juce::Path outline;
        outline.addRoundedRectangle (plotArea.toFloat(), cornerSize);
        juce::PathStrokeType (1.0f).createStrokedPath (strokedOutline, outline, {}, scale);
    }

    if (! curve.isEmpty())
    {
        if (! strokedCurveValid)
        {
            juce::PathStrokeType (curveThickness, juce::PathStrokeType::mitered, juce::PathStrokeType::butt)
                .createStrokedPath (strokedCurve, curve, {}, scale);
            strokedCurveValid = true;
        }

        g.setColour (curveColour);
        g.fillPath (strokedCurve);
    }

    g.setColour (outlineColour);
    g.fillPath (strokedOutline);

    if (pointerActive && hasCurve)
    {
        juce::Point<float> nearest;
        curve.getNearestPoint ({ (float) pointerX, (float) pointerY }, nearest, {}, nearestPointTolerance);

        g.setColour (markerColour);
        g.fillEllipse (juce::Rectangle<float> (markerDiameter, markerDiameter).withCentre (nearest));

        const auto plot = plotArea.toFloat();
        const auto text = hoverReadout ((nearest.x - plot.getX()) / plot.getWidth(), (nearest.y - plot.getY()) / plot.getHeight());
        g.setColour (juce::Colours::white);
        g.setFont (juce::Font (juce::FontOptions (readoutFontHeight)));
        g.drawText (text, (int) ((float) w / 4.0f), 0, (int) ((float) w / 2.0f), (int) ((float) h / 10.0f),
                    juce::Justification::centred, false);
    }

    if (! hasCurve)
    {
        g.setColour (juce::Colours::white);
        g.setFont (font);
        g.drawText ("Waiting for input signal...", 0, 0, w, h, juce::Justification::centred, false);
    }
}

IRGraph::GridFrequencies IRGraph::getGridFrequencies (float sampleRate)
{
    GridFrequencies grid;
    const auto nyquist = sampleRate / 2.0f;

    grid.majors.add (minFrequency);

    for (auto decade = minFrequency;;)
    {
        for (int multiple = 2; multiple <= 9; ++multiple)
            if (decade * (float) multiple <= nyquist)
                grid.minors.add (decade * (float) multiple);

        decade *= 10.0f;

        // A decade above half the rate would be drawn outside the plot.
        if (decade <= nyquist)
            grid.majors.add (decade);

        if (decade >= sampleRate * 0.1f)
            break;
    }

    return grid;
}

juce::String IRGraph::getFrequencyLabel (float frequency)
{
    if (frequency < 1000.0f)
        return wholeNumber (frequency) + "Hz";

    return wholeNumber (frequency / 1000.0f) + "kHz";
}

void IRGraph::drawFrequencyGrid (juce::Graphics& g)
{
    const auto w = (float) plotArea.getWidth();
    const auto h = (float) plotArea.getHeight();
    const auto grid = getGridFrequencies (sampleRate);

    g.setColour (juce::Colours::white.withMultipliedAlpha (0.5f));

    for (auto frequency : grid.minors)
    {
        const auto x = frequencyToX (frequency, w);
        g.drawLine (x, 0.0f, x, h, 0.5f);
    }

    for (auto frequency : grid.majors)
    {
        const auto x = frequencyToX (frequency, w);
        g.drawLine (x, 0.0f, x, h, 1.0f);
        g.drawText (getFrequencyLabel (frequency), (int) (x - 0.05f * w), (int) (h * 1.02f), (int) (0.1f * w), (int) (0.05f * w),
                    juce::Justification::centred, false);
    }
}

juce::Array<float> IRGraph::getLevelGridValues() const
{
    return { rangeBottom, rangeBottom / 2.0f, 0.0f, rangeTop / 2.0f, rangeTop };
}

juce::StringArray IRGraph::getLevelGridLabels() const
{
    juce::StringArray labels;

    for (auto value : getLevelGridValues())
        labels.add (wholeNumber (value));

    return labels;
}

void IRGraph::drawLevelGrid (juce::Graphics& g)
{
    const auto w = (float) plotArea.getWidth();
    const auto h = (float) plotArea.getHeight();
    const auto fontHeight = g.getCurrentFont().getHeight();
    constexpr float opacity = 0.9f;

    g.setColour (curveAxisColour.withMultipliedAlpha (opacity));
    g.drawText ("dB", (int) (-0.06f * w), (int) (-0.06f * w), (int) (0.06f * w), (int) (0.04f * w), juce::Justification::centred, false);

    const auto values = getLevelGridValues();
    const auto labels = getLevelGridLabels();

    for (int i = 0; i < values.size(); ++i)
    {
        const auto y = h - (values[i] - rangeBottom) * h / (rangeTop - rangeBottom);
        g.drawLine (0.0f, y, w, y, 1.0f);
        g.drawText (labels[i], (int) ((float) plotArea.getX() - 0.2f * w), (int) (y - 0.063f * h), (int) (0.1f * w),
                    plotArea.getY(), juce::Justification::centredRight, false);
    }

    g.setColour (spectrumAxisColour.withMultipliedAlpha (opacity));
    g.drawText ("dB", (int) (1.01f * w), (int) (-0.06f * w), (int) (0.06f * w), (int) (0.04f * w), juce::Justification::centred, false);

    for (auto value : spectrumAxisValues)
    {
        const auto y = h - (value - spectrumAxisFloor) * h / -spectrumAxisFloor;
        g.drawLine (0.0f, y, w, y, 1.0f);
        g.drawText (wholeNumber (value), (int) (1.01f * w), (int) (y - 0.55f * fontHeight), (int) (0.06f * w), (int) (0.04f * w),
                    juce::Justification::centred, false);
    }
}

juce::String IRGraph::hoverReadout (float normalisedX, float normalisedY)
{
    const auto lowLog = std::log10 (minFrequency);
    const auto frequency = std::pow (10.0f, normalisedX * (std::log10 (sampleRate / 2.0f) - lowLog) + lowLog);
    auto level = rangeTop + (rangeBottom - rangeTop) * normalisedY;

    // Rounds to "0.0", never "-0.0".
    if (std::abs (level) < 0.05f)
        level = 0.0f;

    return "Freq: " + juce::String (frequency, 1) + "Hz | " + "Amp: " + juce::String (level, 1) + "dB";
}

//==============================================================================
void IRGraph::timerCallback (int timerId)
{
    if (timerId == curveTimer)
    {
        buildResponsePath();
    }
    else if (timerId == repaintTimer)
    {
        // Built here rather than polled: whether the curve moved visibly needs the latest one.
        buildResponsePath();

        if (isOnScreen (*this))
            for (auto area : takePlotRepaintRequest())
                repaint (area);
    }
}

juce::Rectangle<int> IRGraph::getPlotPaintArea() const noexcept
{
    const auto margin = (int) std::ceil (widestJointReach + edgeMargin);
    return plotArea.expanded (margin).getIntersection (getLocalBounds());
}

juce::RectangleList<int> IRGraph::takePlotRepaintRequest()
{
    const bool newSpectrum = spectrumDisplay.takeNewSpectrumFlag();

    if (! newSpectrum && ! wholePlotRequested && ! curveMovedVisibly())
        return {};

    if (newSpectrum)
        spectrumDisplay.freezeShownSpectra();

    const auto numColumns = columnEdges.size() < 2 ? (size_t) 0 : columnEdges.size() - 1;

    // The marker and the read-out follow the curve: with the pointer held, the whole plot.
    if (wholePlotRequested || pointerActive || builtPoints.size() != shownPoints.size() || numColumns == 0
        || shownColumns.size() != numColumns)
    {
        spectrumDisplay.freezeShownSpectra();
        wholePlotRequested = true;
        partialRepaintPending = false;
        pendingColumns.clear();
        return juce::RectangleList<int> (getPlotPaintArea());
    }

    // What the screen shows and what it will show, column by column.
    if (newSpectrum || shownSpectraColumns.size() != numColumns)
    {
        shownSpectraColumns.assign (numColumns, {});
        addSpectraFootprint (shownSpectraColumns);
    }

    auto request = shownSpectraColumns;
    addCurveFootprint (request);

    if (pendingColumns.size() != numColumns)
        pendingColumns.assign (numColumns, {});

    for (size_t i = 0; i < numColumns; ++i)
    {
        const auto next = request[i];
        request[i].add (shownColumns[i]);
        pendingColumns[i].add (request[i]);
        shownColumns[i] = next;
    }

    shownPoints = builtPoints;
    partialRepaintPending = true;
    return mergeColumns (request);
}

void IRGraph::requestWholePlot()
{
    wholePlotRequested = true;
    partialRepaintPending = false;
    pendingColumns.clear();
    repaint (getPlotPaintArea());
}

//==============================================================================
void IRGraph::Span::add (Span other) noexcept
{
    if (other.isEmpty())
        return;

    top = juce::jmin (top, other.top);
    bottom = juce::jmax (bottom, other.bottom);
}

bool IRGraph::Span::contains (Span other) const noexcept
{
    return other.isEmpty() || (! isEmpty() && top <= other.top && other.bottom <= bottom);
}

void IRGraph::updateColumnEdges()
{
    columnEdges.clear();
    const auto area = getPlotPaintArea();

    if (plotArea.isEmpty() || area.isEmpty())
        return;

    const auto n = juce::jmin (numDirtyColumns, plotArea.getWidth());
    columnEdges.push_back (area.getX());

    for (int i = 1; i < n; ++i)
        columnEdges.push_back (plotArea.getX() + (int) ((int64_t) i * plotArea.getWidth() / n));

    columnEdges.push_back (area.getRight());

    pixelColumns.resize ((size_t) area.getWidth());

    for (size_t c = 0, x = 0; x < pixelColumns.size(); ++x)
    {
        while ((int) x + area.getX() >= columnEdges[c + 1])
            ++c;

        pixelColumns[x] = (int) c;
    }
}

int IRGraph::columnOfPixel (int x) const noexcept
{
    // The first and the last column reach the paint area's sides.
    const auto index = juce::jlimit (0, (int) pixelColumns.size() - 1, x - columnEdges.front());
    return pixelColumns[(size_t) index];
}

void IRGraph::addSegment (Columns& columns, juce::Point<float> a, juce::Point<float> b, float across, float upDown) const
{
    if (! (std::isfinite (a.x) && std::isfinite (a.y) && std::isfinite (b.x) && std::isfinite (b.y)))
        return;

    if (b.x < a.x)
        std::swap (a, b);

    const auto firstColumn = columnOfPixel ((int) std::floor (a.x - across));
    const auto lastColumn = columnOfPixel ((int) std::floor (b.x + across));
    const auto run = b.x - a.x;

    // Most segments are short: within one column, all of the segment counts.
    if (firstColumn == lastColumn)
    {
        columns[(size_t) firstColumn].add ({ (int) std::floor (juce::jmin (a.y, b.y) - upDown),
                                             (int) std::floor (juce::jmax (a.y, b.y) + upDown) + 1 });
        return;
    }

    for (auto i = firstColumn; i <= lastColumn; ++i)
    {
        // The segment's part over the column, widened by what reaches across its sides.
        auto y0 = a.y, y1 = b.y;

        if (run > 1.0e-4f)
        {
            const auto left = juce::jmax (a.x, (float) columnEdges[(size_t) i] - across);
            const auto right = juce::jmin (b.x, (float) columnEdges[(size_t) i + 1] + across);

            if (left > right)
                continue;

            y0 = a.y + (b.y - a.y) * (left - a.x) / run;
            y1 = a.y + (b.y - a.y) * (right - a.x) / run;
        }

        columns[(size_t) i].add ({ (int) std::floor (juce::jmin (y0, y1) - upDown), (int) std::floor (juce::jmax (y0, y1) + upDown) + 1 });
    }
}

void IRGraph::addBox (Columns& columns, juce::Point<float> centre, float reach) const
{
    const auto firstColumn = columnOfPixel ((int) std::floor (centre.x - reach));
    const auto lastColumn = columnOfPixel ((int) std::floor (centre.x + reach));
    const Span span { (int) std::floor (centre.y - reach), (int) std::floor (centre.y + reach) + 1 };

    for (auto i = firstColumn; i <= lastColumn; ++i)
        columns[(size_t) i].add (span);
}

void IRGraph::addCurveFootprint (Columns& columns) const
{
    if (columnEdges.size() < 2 || curve.isEmpty())
        return;

    const auto along = halfCurveThickness + edgeMargin;

    for (size_t i = 1; i < builtPoints.size(); ++i)
        addSegment (columns, builtPoints[i - 1], builtPoints[i], along, along);

    // A joint's miter tip lies half a thickness / cos (half the turn) from it, unless cut off.
    // Up to a turn whose tip stays well within the segments' margin (cos (turn) >= gentleTurn),
    // the segments cover it.
    const auto tipScale = 1.01f;
    const auto tipSlack = 0.05f;
    const auto coveredHalfTurnCos = tipScale * halfCurveThickness / (along - tipSlack - 0.5f * edgeMargin);
    const auto gentleTurn = 2.0f * coveredHalfTurnCos * coveredHalfTurnCos - 1.0f;

    for (size_t i = 1; i + 1 < builtPoints.size(); ++i)
    {
        const auto in = builtPoints[i] - builtPoints[i - 1];
        const auto out = builtPoints[i + 1] - builtPoints[i];
        const auto dot = in.getDotProduct (out);
        const auto squaredLengths = (in.x * in.x + in.y * in.y) * (out.x * out.x + out.y * out.y);

        if (squaredLengths > 1.0e-12f && (dot >= 0.0f || dot * dot <= gentleTurn * gentleTurn * squaredLengths))
            continue;

        auto reach = widestJointReach;

        if (squaredLengths > 1.0e-12f)
        {
            const auto cosTurn = juce::jlimit (-1.0f, 1.0f, dot / std::sqrt (squaredLengths));

            if (cosTurn > -0.999f)
            {
                const auto miter = halfCurveThickness * std::sqrt ((1.0f - cosTurn) / (1.0f + cosTurn));
                reach = juce::jmin (widestJointReach, std::sqrt (halfCurveThickness * halfCurveThickness + miter * miter));
            }
        }

        // Rounding in the stroker's intersections: a little more than the exact tip.
        addBox (columns, builtPoints[i], reach * tipScale + tipSlack + edgeMargin);
    }
}

void IRGraph::addSpectraFootprint (Columns& columns) const
{
    if (columnEdges.size() < 2)
        return;

    const auto origin = plotArea.getPosition().toFloat();
    const auto bottom = (float) plotArea.getBottom();
    Columns tops (columns.size());

    for (int index = 0; index < 2; ++index)
    {
        const auto& area = spectrumDisplay.getShownArea (index);

        if (area.isEmpty())
            continue;

        juce::Point<float> start, last;

        for (juce::Path::Iterator it (area); it.next();)
        {
            if (it.elementType == juce::Path::Iterator::startNewSubPath)
            {
                start = last = juce::Point<float> (it.x1, it.y1) + origin;
            }
            else if (it.elementType == juce::Path::Iterator::lineTo)
            {
                // Most of a quiet spectrum lies below the plot, where nothing shows.
                const auto next = juce::Point<float> (it.x1, it.y1) + origin;

                if (juce::jmin (last.y, next.y) - edgeMargin < bottom)
                    addSegment (tops, last, next, edgeMargin, edgeMargin);

                last = next;
            }
            else if (it.elementType == juce::Path::Iterator::closePath)
            {
                addSegment (tops, last, start, edgeMargin, edgeMargin);
                last = start;
            }
        }
    }

    // A spectrum fills from its highest point down to the plot's bottom, inside the plot.
    for (size_t i = 0; i < columns.size(); ++i)
    {
        if (tops[i].isEmpty())
            continue;

        const auto top = juce::jmax (tops[i].top, plotArea.getY());

        if (top < plotArea.getBottom())
            columns[i].add ({ top, plotArea.getBottom() });
    }
}

IRGraph::Columns IRGraph::footprintNow() const
{
    Columns columns (columnEdges.size() < 2 ? (size_t) 0 : columnEdges.size() - 1);
    addCurveFootprint (columns);
    addSpectraFootprint (columns);
    return columns;
}

juce::RectangleList<int> IRGraph::mergeColumns (const Columns& columns) const
{
    const auto area = getPlotPaintArea();
    std::vector<juce::Rectangle<int>> rects;

    for (size_t i = 0; i < columns.size(); ++i)
    {
        const auto top = juce::jmax (columns[i].top, area.getY());
        const auto bottom = juce::jmin (columns[i].bottom, area.getBottom());

        if (columns[i].isEmpty() || top >= bottom)
            continue;

        rects.push_back (juce::Rectangle<int>::leftTopRightBottom (columnEdges[i], top, columnEdges[i + 1], bottom));
    }

    const auto areaOf = [] (juce::Rectangle<int> r) { return (int64_t) r.getWidth() * r.getHeight(); };

    // Neighbours merge while that adds least area, down to a few rectangles.
    while (rects.size() > 1)
    {
        size_t best = 0;
        auto bestCost = std::numeric_limits<int64_t>::max();

        for (size_t i = 0; i + 1 < rects.size(); ++i)
        {
            const auto cost = areaOf (rects[i].getUnion (rects[i + 1])) - areaOf (rects[i]) - areaOf (rects[i + 1]);

            if (cost < bestCost)
            {
                bestCost = cost;
                best = i;
            }
        }

        if (bestCost > mergeSlackPixels && (int) rects.size() <= maxRepaintRectangles)
            break;

        rects[best] = rects[best].getUnion (rects[best + 1]);
        rects.erase (rects.begin() + (std::ptrdiff_t) best + 1);
    }

    juce::RectangleList<int> list;

    for (auto r : rects)
        list.addWithoutMerging (r);

    return list;
}

void IRGraph::spectrumButtonClicked (juce::ToggleButton& button, const juce::String& key, bool& hiddenFlag)
{
    const int value = (button.getToggleState() ? 1 : 0) + 1;
    processor.setExtraProperty (value, key, StateKeys::extraType);
    processor.setGlobalPreference (value, key, StateKeys::extraType);
    processor.extraStateChangedFlag = true;
    hiddenFlag = ! button.getToggleState();
}

void IRGraph::zoomButtonClicked (float step)
{
    // The buttons step from the global preference, not from a range a restored state set.
    const auto stored = parseStoredRange (processor.getGlobalPreference (StateKeys::responseRange, StateKeys::extraType));
    const auto range = juce::jlimit (minRange, maxRange, stored.value_or (maxRange) + step);

    updateZoomLooks (range);
    setRange (-range, range);
    storeRange (range);
    processor.extraStateChangedFlag = true;
}

void IRGraph::buttonClicked (juce::Button* button)
{
    if (button == &inButton)
        spectrumButtonClicked (inButton, StateKeys::inputPlot, spectrumDisplay.inputHidden);
    else if (button == &outButton)
        spectrumButtonClicked (outButton, StateKeys::outputPlot, spectrumDisplay.outputHidden);
    else if (button == &zoomPlusButton)
        zoomButtonClicked (rangeStep);
    else if (button == &zoomMinusButton)
        zoomButtonClicked (-rangeStep);

    wholePlotRequested = true;
    repaint();
}
