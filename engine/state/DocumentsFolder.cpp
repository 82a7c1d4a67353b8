#include "DocumentsFolder.h"

#include <cstdlib>

juce::File getCommonDocumentsFolder()
{
    // JUCE expands "~" from $HOME as it stands: an empty $HOME would put the folder at
    // "/Documents" and a relative one below the working directory; neither is the user's.
    if (const char* home = std::getenv ("HOME"))
        if (! juce::String (juce::CharPointer_UTF8 (home)).startsWithChar ('/'))
            return {};

    // Without $HOME JUCE asks the password database, which may know nobody.
    if (juce::File::getSpecialLocation (juce::File::userHomeDirectory).getFullPathName().isEmpty())
        return {};

    const auto documents = juce::File::getSpecialLocation (juce::File::userDocumentsDirectory);

    if (! documents.getFullPathName().startsWithChar ('/'))
        return {};

    return documents;
}
