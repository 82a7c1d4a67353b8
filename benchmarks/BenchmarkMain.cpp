// JUCE stays up for the whole run: starting and stopping it around every benchmark is fragile.
#include <benchmark/benchmark.h>

#include <juce_events/juce_events.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace
{
/** The processors and browsers here write presets, settings and trash: every per-user folder
    goes into one scratch home for the run, whatever the caller's environment names. */
std::string useScratchHome()
{
    char pattern[] = "/tmp/r958-bench-home-XXXXXX";

    if (mkdtemp (pattern) == nullptr)
    {
        std::perror ("r958 benchmarks: mkdtemp");
        std::exit (2);
    }

    const std::string home (pattern);
    setenv ("HOME", home.c_str(), 1);
    setenv ("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
    setenv ("XDG_DATA_HOME", (home + "/.local/share").c_str(), 1);
    setenv ("XDG_CACHE_HOME", (home + "/.cache").c_str(), 1);
    setenv ("XDG_STATE_HOME", (home + "/.local/state").c_str(), 1);
    unsetenv ("XDG_DOCUMENTS_DIR");
    return home;
}
} // namespace

int main (int argc, char** argv)
{
    const auto home = useScratchHome();
    int result = 0;

    {
        const juce::ScopedJuceInitialiser_GUI juce;

        benchmark::Initialize (&argc, argv);

        if (benchmark::ReportUnrecognizedArguments (argc, argv))
            result = 1;
        else
            benchmark::RunSpecifiedBenchmarks();

        benchmark::Shutdown();
    }

    std::error_code ignored;
    std::filesystem::remove_all (home, ignored);
    return result;
}
