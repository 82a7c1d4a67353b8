/*
 * Draws the About overlay and derives its layout from the current size. Painting asks the geometry
 * methods for the logo square, text area and font height each time, while resizing places only the
 * link. The parent's shape, not the overlay's own, decides whether logo and text sit side by side
 * or stacked.
 */
#include "VersionWindowGui.h"

#include "ExternalOpener.h"
#include "MenuAddresses.h"

#include "R958BinaryData.h"

namespace
{
juce::Image loadLogo()
{
    return juce::ImageCache::getFromMemory (BinaryData::R958_logo_png, BinaryData::R958_logo_pngSize);
}

const juce::String makerLegalName { "Kestrine Tavrel" };
}

// Members are initialised in declaration order and buildYear reads buildDate, so buildDate has to
// stay declared before it. The compiler's date text ends in the four-digit year.
VersionWindowGui::VersionWindowGui (PluginProcessor& p)
    : juce::AudioProcessorEditor (p),
      version (ProductVersion),
      buildDate (__DATE__),
      buildYear (buildDate.getLastCharacters (4)),
      processor (&p),
      logo (loadLogo())
{
    setSize (480, 250);

    // The address is opened by ExternalOpener (no shell); HyperlinkButton's own URL stays empty.
    linkButton.setButtonText (MenuAddresses::makerLinkText);
    linkButton.setTooltip (MenuAddresses::makerWebAddress);
    linkButton.setColour (juce::HyperlinkButton::textColourId, juce::Colour (0xff9fc8ff));
    linkButton.onClick = []
    {
        if (MenuAddresses::makerWebAddress.isNotEmpty())
            ExternalOpener::open (MenuAddresses::makerWebAddress);
    };
    addAndMakeVisible (linkButton);
}

VersionWindowGui::~VersionWindowGui() = default;

bool VersionWindowGui::isLandscape() const
{
    // A square parent counts as narrow. Without a parent, JUCE answers with the monitor's size.
    return getParentWidth() > getParentHeight();
}

float VersionWindowGui::getTextHeight() const
{
    // Proportional to the height: 250 gives 12, 500 gives 24.
    return 12.0f * (float) getHeight() / (float) designHeight;
}

juce::Rectangle<float> VersionWindowGui::getLogoBounds() const
{
    const auto w = (float) getWidth(), h = (float) getHeight();
    const auto side = w * 0.3f;
    // At 480 by 250 the side is 144. In landscape the centre is (120, 125), so the logo spans x 48
    // to 192, clear of the text that starts at 240.
    const auto centre = isLandscape() ? juce::Point<float> (w * 0.25f, h * 0.5f) : juce::Point<float> (w * 0.5f, h * 0.15f);
    return juce::Rectangle<float> (side, side).withCentre (centre);
}

juce::Rectangle<int> VersionWindowGui::getTextArea() const
{
    const auto w = getWidth(), h = getHeight();

    if (isLandscape())
    {
        const auto half = (int) ((float) w * 0.5f);
        // Subtracting the truncated half makes the area end exactly at the right edge: a width of
        // 481 gives x 241 and width 240.
        return { w - half, 0, half, h };
    }

    const auto lower = (int) ((float) h * 0.8f);
    return { 0, h - lower, w, lower };
}

juce::String VersionWindowGui::getAboutText() const
{
    return ProductName + " v" + version
           + "\n\nBuild date: " + buildDate
           + "\n\n" + juce::String (juce::CharPointer_UTF8 ("\xc2\xa9 ")) + buildYear + " " + makerLegalName + "\n\n"
           + processor->wrapperTypeName + " plug-in for " + juce::SystemStats::getOperatingSystemName().substring (0, 7);
}

void VersionWindowGui::paint (juce::Graphics& g)
{
    const auto bounds = getLocalBounds().toFloat();

    g.setColour (juce::Colours::black.withAlpha (0.8f));
    g.fillRoundedRectangle (bounds, bounds.getWidth() * 0.02f);

    // drawImage uses the current opacity, so without this the logo would inherit the background's
    // 0.8 alpha.
    g.setOpacity (1.0f);

    if (logo.isValid())
        g.drawImage (logo, getLogoBounds(), juce::RectanglePlacement::stretchToFit);

    g.setFont (juce::FontOptions (getTextHeight()));
    g.setColour (juce::Colours::white);
    // The text has seven lines, blank ones included, which leaves three of the ten for wrapping.
    g.drawFittedText (getAboutText(), getTextArea(), juce::Justification::centred, 10, 1.0f);
}

void VersionWindowGui::resized()
{
    const auto w = (float) getWidth(), h = (float) getHeight();
    const auto linkWidth = (int) (w * 0.9f), linkHeight = (int) (h * 0.06f);

    linkButton.setBounds ((int) (w * 0.5f) - linkWidth / 2, (int) (h * 0.95f) - linkHeight / 2, linkWidth, linkHeight);
    // At overlay heights of 16 or less the link height truncates to 0, so the font height is held
    // at 1.
    linkButton.setFont (juce::FontOptions (juce::jmax (1.0f, (float) linkHeight)), true);
}
