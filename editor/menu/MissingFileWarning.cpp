#include "MissingFileWarning.h"

namespace MissingFileWarning
{
namespace
{
    /** The dialog's content; it closes the dialog when the owner goes. */
    class WarningLabel : public juce::Label
    {
    public:
        explicit WarningLabel (juce::Component& ownerToWatch)
            : juce::Label ({}, message), watcher (*this, ownerToWatch)
        {
            setSize (300, 200);
            setJustificationType (juce::Justification::centred);
            setColour (juce::Label::textColourId, juce::Colour (0xfff5f5f5));
        }

    private:
        /** A label is itself a component listener (of its attached component), so the owner is
            watched by a member of its own. */
        struct OwnerWatcher : private juce::ComponentListener
        {
            OwnerWatcher (juce::Label& l, juce::Component& o) : label (l), owner (&o) { o.addComponentListener (this); }

            ~OwnerWatcher() override
            {
                if (auto* o = owner.getComponent())
                    o->removeComponentListener (this);
            }

            void componentBeingDeleted (juce::Component& component) override
            {
                component.removeComponentListener (this);
                owner = nullptr;

                // Deletes the label and this watcher too, as the dialog owns its content.
                delete label.findParentComponentOfClass<juce::DialogWindow>();
            }

            juce::Label& label;
            juce::Component::SafePointer<juce::Component> owner;
        };

        OwnerWatcher watcher;
    };
}

juce::DialogWindow* show (juce::Component& owner)
{
    juce::DialogWindow::LaunchOptions options;
    options.dialogTitle = title;
    options.dialogBackgroundColour = juce::Colour (0xff555555);
    options.content.setOwned (new WarningLabel (owner));
    return options.launchAsync();
}
}
