#include "OpenWithSystem.h"

bool openWithSystem (const juce::String& fileOrUrl)
{
    if (fileOrUrl.isEmpty())
        return false;

    // Finished openers are kept until a later call asks them, which reaps them; a child that
    // is never waited for would stay behind as a zombie of the host.
    static juce::OwnedArray<juce::ChildProcess> openers;
    static juce::CriticalSection openersLock;

    const juce::ScopedLock sl (openersLock);

    for (int i = openers.size(); --i >= 0;)
        if (! openers.getUnchecked (i)->isRunning())
            openers.remove (i);

    auto opener = std::make_unique<juce::ChildProcess>();

    if (! opener->start (juce::StringArray { "xdg-open", fileOrUrl }, 0))
        return false;

    openers.add (opener.release());
    return true;
}
