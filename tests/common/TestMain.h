#pragma once

namespace r958test
{
    /** Points HOME and the XDG folders at a fresh temporary folder (removed again at exit),
        starts JUCE with a message manager on this thread and runs every GoogleTest test.
        Tests therefore never see the real user's folders, even when run by hand. */
    int runAllTests (int argc, char** argv);
}
