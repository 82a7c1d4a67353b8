/*
 * Creates a throwaway home directory and redirects the environment to it before GoogleTest and
 * JUCE are initialised, so code that looks up the user's folders during start-up already gets the
 * temporary ones. A failure while setting up ends the process with status 2 before a test has run;
 * otherwise the caller gets GoogleTest's own result.
 */
#include "tests/common/TestMain.h"

#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace r958test
{
namespace
{
    std::string makeTemporaryHome()
    {
        const char* base = std::getenv ("TMPDIR");
        std::string pattern = std::string (base != nullptr && *base != 0 ? base : "/tmp") + "/r958-test-home-XXXXXX";

        // mkdtemp replaces the six X's in place, so pattern holds the real directory name
        // afterwards.
        if (mkdtemp (pattern.data()) == nullptr)
        {
            std::perror ("r958 tests: cannot create a temporary HOME");
            std::exit (2);
        }

        return pattern;
    }

    void setVariable (const char* name, const std::string& value)
    {
        if (setenv (name, value.c_str(), 1) != 0)
        {
            std::perror ("r958 tests: setenv");
            std::exit (2);
        }
    }
}

int runAllTests (int argc, char** argv)
{
    const auto home = makeTemporaryHome();
    setVariable ("HOME", home);
    setVariable ("XDG_CONFIG_HOME", home + "/.config");
    setVariable ("XDG_DATA_HOME", home + "/.local/share");
    setVariable ("XDG_CACHE_HOME", home + "/.cache");
    setVariable ("XDG_STATE_HOME", home + "/.local/state");
    unsetenv ("XDG_DOCUMENTS_DIR");

    ::testing::InitGoogleTest (&argc, argv);

    int result = 0;
    {
        // The inner scope shuts JUCE down before the home folder is deleted.
        juce::ScopedJuceInitialiser_GUI juce;
        result = RUN_ALL_TESTS();
    }

    std::error_code ignored;
    // The error_code overload does not throw on a file system error, so a failed clean-up leaves
    // the test result intact.
    std::filesystem::remove_all (home, ignored);
    return result;
}
}
