// The settings menu, the user guides and the About overlay of the editor.
#include "editor/PluginEditor.h"

#include "editor/menu/DefaultSizeWriter.h"
#include "editor/menu/ExternalOpener.h"
#include "editor/menu/GlobalSwitchPreference.h"
#include "editor/menu/MenuAddresses.h"
#include "editor/menu/MissingFileWarning.h"
#include "editor/menu/SettingsMenu.h"
#include "editor/menu/UserGuides.h"
#include "engine/PluginProcessor.h"

void PluginEditor::buildGuidePaths()
{
    const auto paths = UserGuides::buildGuidePaths();

    for (size_t i = 0; i < guidePaths.size(); ++i)
        guidePaths[i] = paths[(int) i];
}

void PluginEditor::openGuide (const juce::String& path)
{
    // A relative path would be resolved against the host's working folder: treat it as missing.
    if (path.isEmpty() || ! juce::File::isAbsolutePath (path) || ! juce::File (path).existsAsFile())
    {
        showMissingFileWarning();
        return;
    }

    ExternalOpener::open (path);
}

void PluginEditor::showMissingFileWarning()
{
    MissingFileWarning::show (*this);
}

void PluginEditor::showAbout()
{
    auto snapshot = createComponentSnapshot (getLocalBounds(), true, 1.0f);
    aboutOverlay.aboutRequested = 1;

    constexpr int kernelSize = 7;
    backgroundSnapshot = snapshot.createCopy();
    juce::ImageConvolutionKernel blur (kernelSize);
    blur.createGaussianBlur (3.0f);

    // JUCE's kernel forms pixel pointers left of column 0 for the first columns (undefined
    // behaviour); those few columns keep the sharp copy.
    blur.applyToImage (backgroundSnapshot, snapshot, snapshot.getBounds().withTrimmedLeft (kernelSize / 2));
}

void PluginEditor::showSettingsMenu()
{
    menuLookAndFeel.menuFontHeight = (float) getHeight() * 0.04f;

    const auto labelsOn = GlobalSwitchPreference::read (processor, StateKeys::labels) != 0;
    const auto tooltipOn = GlobalSwitchPreference::read (processor, ControlOnlyIds::tooltip) != 0;

    // Attached to the menu button, so that the menu goes when the window does (the target's
    // area is then replaced by the mouse position, where the menu opens).
    SettingsMenu::build (labelsOn, tooltipOn, &menuLookAndFeel)
        .showMenuAsync (juce::PopupMenu::Options().withTargetComponent (&menuButton).withMousePosition(),
                        SettingsMenu::resultHandlerFor (*this));
}

void PluginEditor::dismissSettingsMenu()
{
    // The menu's windows live on the desktop and draw with this editor's look-and-feel; only
    // they carry it, so another instance's menu stays open.
    auto& desktop = juce::Desktop::getInstance();

    for (int i = desktop.getNumComponents(); --i >= 0;)
    {
        if (auto* c = desktop.getComponent (i); c != nullptr && &c->getLookAndFeel() == &menuLookAndFeel)
        {
            c->setVisible (false);
            c->exitModalState (0);   // the top window is then deleted by JUCE; its answer finds no editor
        }
    }
}

void PluginEditor::menuResult (int itemId)
{
    using namespace UserGuides;

    if (const auto entry = guideEntryForItem (itemId); entry >= 0)
    {
        openGuide (guidePaths[(size_t) entry]);
        return;
    }

    switch (itemId)
    {
        case aboutItem:
            showAbout();
            break;

        case quickGuidesItem:
            // No address set at build time: the installed English dark guide.
            if (MenuAddresses::quickGuideAddress.isEmpty())
                openGuide (guidePaths[0]);
            else
                ExternalOpener::open (MenuAddresses::quickGuideAddress);
            break;

        case setDefaultSizeItem:
            writeDefaultSize ((float) getWidth(), (float) getHeight());
            processor.setExtraProperty (controlPanel.getParentWidth(), StateKeys::windowWidth, StateKeys::extraType);
            processor.setExtraProperty (controlPanel.getParentHeight(), StateKeys::windowHeight, StateKeys::extraType);
            processor.extraStateChangedFlag = true;
            break;

        case labelsItem:
        {
            auto shown = GlobalSwitchPreference::read (processor, StateKeys::labels);

            if (shown == -1)
                shown = 1;

            const auto newValue = shown != 0 ? 1 : 2;
            processor.setGlobalPreferenceValue (newValue, StateKeys::labels, StateKeys::extraType);
            processor.setExtraProperty (newValue, StateKeys::labels, StateKeys::extraType);
            processor.extraStateChangedFlag = true;
            controlPanel.refreshLabels();
            break;
        }

        case tooltipItem:
            toggleTooltipPreference();
            break;

        default:
            break;
    }
}

void PluginEditor::writeDefaultSize (float width, float height)
{
    DefaultSizeWriter::write (processor.presetFolderStore, width, height, (int) processor.graphVisible + 1);
}
