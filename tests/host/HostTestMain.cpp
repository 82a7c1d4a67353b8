/*
 * Takes the plug-in option out of the command line, records the bundle path and hands the
 * remaining arguments to the shared test runner.
 */
#include "tests/common/TestMain.h"
#include "tests/host/PluginHost.h"

#include <cstdio>
#include <cstring>
#include <vector>

// Usage: r958_host_test --plugin "<path>/R958 Zerafine.vst3" [gtest options]
int main (int argc, char** argv)
{
    std::vector<char*> rest;
    const char* plugin = nullptr;

    for (int i = 0; i < argc; ++i)
    {
        // A final --plugin with no value after it is not consumed here but passed on with the
        // rest.
        if (std::strcmp (argv[i], "--plugin") == 0 && i + 1 < argc)
            plugin = argv[++i];
        else
            rest.push_back (argv[i]);
    }

    if (plugin == nullptr)
    {
        std::fprintf (stderr, "usage: %s --plugin <bundle.vst3> [gtest options]\n", argv[0]);
        return 2;
    }

    // A relative path is resolved against the working directory; an absolute one is used as it is.
    r958host::setBundlePath (juce::File::getCurrentWorkingDirectory().getChildFile (plugin));

    int restCount = static_cast<int> (rest.size());
    // Added after counting, because argv ends in a null pointer that argc leaves out.
    rest.push_back (nullptr);
    return r958test::runAllTests (restCount, rest.data());
}
