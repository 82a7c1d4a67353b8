#include "IRGraph.h"

#include "editor/OnScreen.h"

#include "editor/EditorSizeModel.h"

#include <cmath>
#include <cstring>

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
    if (builtPoints.size() != paintedPoints.size())
        return true;

    for (size_t i = 0; i < builtPoints.size(); ++i)
        if (std::abs (builtPoints[i].x - paintedPoints[i].x) > visibleCurveShift
            || std::abs (builtPoints[i].y - paintedPoints[i].y) > visibleCurveShift)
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

    if (! plotChanged)
        plotChanged = curveMovedVisibly();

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

    if (juce::exactlyEqual (scale, 1.0f))
        g.drawImageAt (backgroundCache, 0, 0);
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

    if (g.getClipBounds().contains (plotArea))
    {
        paintedPoints = builtPoints;
        plotChanged = false;
    }

    // The spectra fill a rectangle; the plot's rounded corners are cut out of them again.
    juce::Path corners;
    corners.addRectangle (plotArea.toFloat());
    corners.addRoundedRectangle (plotArea.toFloat(), cornerSize);
    corners.setUsingNonZeroWinding (false);
    g.setColour (backgroundColour);
    g.fillPath (corners);

    if (! curve.isEmpty())
    {
        g.setColour (curveColour);
        g.strokePath (curve, juce::PathStrokeType (2.5f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
    }

    g.setColour (outlineColour);
    g.drawRoundedRectangle (plotArea.toFloat(), cornerSize, 1.0f);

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

        if (isOnScreen (*this) && takePlotRepaintRequest())
            repaint (plotArea);
    }
}

bool IRGraph::takePlotRepaintRequest() noexcept
{
    const bool newSpectrum = spectrumDisplay.takeNewSpectrumFlag();
    return newSpectrum || plotChanged;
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

    repaint();
}
