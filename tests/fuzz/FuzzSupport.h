#pragma once

#include <juce_events/juce_events.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

// Shared start-up of the fuzz targets: a private home folder, so that the presets they create
// and rewrite never land in the real user's documents, and a running JUCE.
namespace fuzzsupport
{
inline std::string makePrivateHome()
{
    const char* base = std::getenv ("TMPDIR");
    std::string pattern = std::string (base != nullptr && *base != 0 ? base : "/tmp") + "/r958-fuzz-home-XXXXXX";

    if (mkdtemp (pattern.data()) == nullptr)
    {
        std::perror ("r958 fuzz: cannot create a home folder");
        std::abort();
    }

    setenv ("HOME", pattern.c_str(), 1);
    setenv ("XDG_CONFIG_HOME", (pattern + "/.config").c_str(), 1);

    static std::string home;
    home = pattern;
    std::atexit ([] { std::error_code ignored; std::filesystem::remove_all (home, ignored); });
    return pattern;
}

inline void startJuce()
{
    // Started once and never shut down: the processor's timers need a message manager, and
    // shutting JUCE down from a static destructor races its own statics at exit.
    juce::initialiseJuce_GUI();
}

[[noreturn]] inline void fail (const char* what)
{
    std::fprintf (stderr, "r958 fuzz: %s\n", what);
    std::abort();
}
}
