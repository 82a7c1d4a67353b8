// What an instance costs a host while nothing, or only a sine, plays: the whole process's CPU
// time (every thread, the host's own message loop included) over several seconds, with JUCE's
// VST3 hosting of the built bundle, against a peer equaliser in the same run.
//
//   r958_idle_benchmark [--plugin <bundle.vst3>] [--peer <bundle.vst3>] [--seconds 5]
//                       [--warmup 2] [--repeats 5] [--only <scenario>]
//
// Each measurement runs in a child process of its own (a fresh home folder, nothing loaded
// before), ours and the peer's taking turns, so that a machine busy with other work weighs on
// both alike. The figures are medians over the repeats. Run it under a virtual display
// (xvfb-run) for the editor rows.
#include "tests/host/HostWindowSupport.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <sys/resource.h>
#include <vector>

#ifndef R958_VST3_BUNDLE
 #define R958_VST3_BUNDLE ""
#endif

// JUCE's own step of the Linux message loop (external linkage): waits for and runs one message,
// as a host's loop does.
namespace juce::detail
{
// Redeclared here to be linked against, so the signature must stay the same as JUCE's. With false
// it blocks until a message arrives, and the waiting itself costs no CPU time.
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
}

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;
constexpr const char* defaultPeer = "/usr/lib/vst3/ZamEQ2.vst3";

// One row of the table. A ratio above zero selects the ratio goal; otherwise points applies. With
// a peer at 4 %, editor-idle may take 8 %; with a peer at 1 %, idle-16 may take 4 %, for all 16
// instances together.
struct Scenario
{
    // Doubles as the value of --only and as the argument that tells the child what to run, so it
    // must be unique: findScenario returns the first match.
    const char* name;
    const char* description;
    int instances;
    bool editor;
    bool sine;
    // The goal: ours <= peer x ratio, or ours <= peer + points.
    double ratio, points;
};

const Scenario scenarios[] {
    { "editor-idle", "editor open, nothing playing", 1, true, false, 2.0, 0.0 },
    { "editor-sine", "editor open, 1 kHz sine, both spectra", 1, true, true, 3.0, 0.0 },
    { "idle-1", "no editor, nothing playing, 1 instance", 1, false, false, 0.0, 0.5 },
    { "idle-16", "no editor, nothing playing, 16 instances", 16, false, false, 0.0, 3.0 },
};

// User plus system time of all threads of this process. Several busy threads can therefore add up
// to more than the wall time, and a figure above 100 % is possible.
double processCpuSeconds()
{
    rusage usage {};
    getrusage (RUSAGE_SELF, &usage);
    return (double) usage.ru_utime.tv_sec + (double) usage.ru_utime.tv_usec * 1.0e-6
         + (double) usage.ru_stime.tv_sec + (double) usage.ru_stime.tv_usec * 1.0e-6;
}

/** Runs the message loop the way a host does (blocking until the next event) for a while. */
void runMessageLoop (int milliseconds)
{
    // The callback is delivered by the message loop below, on the same thread that reads done, so
    // the flag needs no lock or atomic.
    struct Stopper : juce::Timer
    {
        bool done = false;
        void timerCallback() override { done = true; stopTimer(); }
    } stopper;

    stopper.startTimer (juce::jmax (1, milliseconds));

    // The timer's own message wakes the blocking call, so the loop ends even if the plug-in posts
    // nothing. It ends at the first return after the timer has fired, which can be a little later
    // than asked.
    while (! stopper.done)
        juce::detail::dispatchNextMessageOnSystemQueue (false);
}

/** Hands blocks of a 1 kHz sine at -6 dBFS to the instance at the pace of a real device. */
class SineThread : public juce::Thread
{
public:
    // Keeps only a reference: the processor must outlive the thread, which is why runChild stops
    // the thread before it lets go of the instances.
    explicit SineThread (juce::AudioProcessor& p) : juce::Thread ("sine"), processor (p) {}

    void run() override
    {
        juce::AudioBuffer<float> buffer (2, blockSize);
        juce::MidiBuffer midi;
        // 1000 x 512 / 48000 = 10.67 ms for each block.
        const double blockMs = 1000.0 * blockSize / sampleRate;
        // Pacing goes by absolute due times, not by a fixed sleep per block. Sleeps are rounded up
        // to whole milliseconds, so a wait of 10.2 ms becomes 11; the 0.8 ms overshoot shortens
        // the next wait and does not add up.
        auto next = juce::Time::getMillisecondCounterHiRes();
        double phase = 0.0;
        const double step = juce::MathConstants<double>::twoPi * 1000.0 / sampleRate;

        while (! threadShouldExit())
        {
            for (int i = 0; i < blockSize; ++i)
            {
                const auto s = (float) (0.5 * std::sin (phase));
                // The phase carries over from block to block, so there is no click at the joins,
                // and wrapping it keeps the sine's argument small however long the run is. One
                // period is 48 samples.
                phase = std::fmod (phase + step, juce::MathConstants<double>::twoPi);
                buffer.setSample (0, i, s);
                buffer.setSample (1, i, s);
            }

            // The plug-in writes its output into the same buffer, so the sine has to be written
            // afresh for each block.
            processor.processBlock (buffer, midi);
            next += blockMs;
            const auto wait = next - juce::Time::getMillisecondCounterHiRes();

            // When a block is late the schedule restarts from now. Otherwise a 30 ms stall would
            // be followed by a burst of blocks without pause, which no real device asks for.
            if (wait > 0.0)
                juce::Thread::sleep ((int) std::ceil (wait));
            else
                next = juce::Time::getMillisecondCounterHiRes();
        }
    }

private:
    juce::AudioProcessor& processor;
};

/** One measurement in this process: prints "cpu <percent of a core>" or an error. */
int runChild (const juce::File& bundle, const Scenario& scenario, int warmupMs, int measureMs)
{
    // Declared first so that it is destroyed last: timers, windows and plug-in instances need
    // JUCE's message manager while they exist.
    const juce::ScopedJuceInitialiser_GUI juceRunning;

    if (scenario.editor)
        r958host::createWindowManagerAtoms();

    juce::AudioPluginFormatManager formats;
    formats.addDefaultFormats();

    juce::OwnedArray<juce::PluginDescription> types;
    juce::VST3PluginFormat vst3;
    vst3.findAllTypesForFile (types, bundle.getFullPathName());

    if (types.isEmpty())
    {
        // The parent reads this output and looks at the first word of each line, so failures go to
        // stdout with the prefix "error " and not to stderr.
        std::printf ("error no plug-in type found in %s\n", bundle.getFullPathName().toRawUTF8());
        return 1;
    }

    std::vector<std::unique_ptr<juce::AudioPluginInstance>> instances;

    for (int i = 0; i < scenario.instances; ++i)
    {
        juce::String error;
        auto instance = formats.createPluginInstance (*types.getFirst(), sampleRate, blockSize, error);

        if (instance == nullptr)
        {
            std::printf ("error %s\n", error.toRawUTF8());
            return 1;
        }

        // The bus layout has to be settled before prepareToPlay, which sets the instance up for
        // it.
        instance->enableAllBuses();
        instance->prepareToPlay (sampleRate, blockSize);
        instances.push_back (std::move (instance));
    }

    std::unique_ptr<juce::AudioProcessorEditor> editor;

    if (scenario.editor)
    {
        editor.reset (instances.front()->createEditorIfNeeded());

        if (editor == nullptr)
        {
            std::printf ("error no editor\n");
            return 1;
        }

        // Gives the editor a native window of its own, so its painting and window events are part
        // of the measured cost.
        editor->addToDesktop (0);
        editor->setVisible (true);
    }

    std::unique_ptr<SineThread> audio;

    if (scenario.sine)
    {
        audio = std::make_unique<SineThread> (*instances.front());
        audio->startThread (juce::Thread::Priority::highest);
    }

    // The warm-up runs the same loop uncounted, so that loading, first painting and other one-off
    // work stay out of the figure.
    runMessageLoop (warmupMs);
    const auto cpuStart = processCpuSeconds();
    const auto wallStart = juce::Time::getMillisecondCounterHiRes();
    runMessageLoop (measureMs);
    const auto cpu = processCpuSeconds() - cpuStart;
    // The measured wall time is the divisor, not measureMs, because the loop can overrun its
    // timer.
    const auto wall = (juce::Time::getMillisecondCounterHiRes() - wallStart) * 1.0e-3;

    // The thread must be gone before the instance it plays into. It checks for the exit request
    // once per block, far more often than the 2 s limit.
    if (audio != nullptr)
        audio->stopThread (2000);

    editor.reset();
    // JUCE's window embedding posts calls that must find the window's host side still there.
    runMessageLoop (200);

    for (auto& instance : instances)
        instance->releaseResources();

    // Instances go after the editor, since an editor refers to its processor.
    instances.clear();
    // 0.25 s of CPU time in 5 s gives 5.0000. The sum covers all instances and is not divided by
    // their number. It is printed after the teardown, so a child that crashes while closing yields
    // no figure.
    std::printf ("cpu %.4f\n", 100.0 * cpu / wall);
    std::fflush (stdout);
    return 0;
}

/** Runs one measurement in a child process with a home folder of its own. */
std::optional<double> measureInChild (const juce::File& self, const juce::File& bundle, const Scenario& scenario,
                                      int warmupMs, int measureMs)
{
    const auto home = juce::File::createTempFile ("r958-idle-home");
    home.createDirectory();

    const std::pair<const char*, const char*> folders[] { { "HOME", "" }, { "XDG_CONFIG_HOME", ".config" },
                                                          { "XDG_DATA_HOME", ".local/share" }, { "XDG_CACHE_HOME", ".cache" },
                                                          { "XDG_STATE_HOME", ".local/state" } };

    // Set in this process because the child inherits the environment. The XDG variables are
    // replaced too: where the user has set them, they take precedence over HOME and would lead
    // back to the real settings.
    for (const auto& [variable, folder] : folders)
        setenv (variable, (*folder == 0 ? home : home.getChildFile (folder)).getFullPathName().toRawUTF8(), 1);

    juce::ChildProcess child;
    // The order must match the indices main reads after "--child": bundle, scenario, warm-up,
    // measuring time.
    const juce::StringArray args { self.getFullPathName(), "--child", bundle.getFullPathName(), scenario.name,
                                   juce::String (warmupMs), juce::String (measureMs) };
    // Stays empty if the child does not start or prints no "cpu" line, so a failed run is left out
    // of the median and not counted as zero.
    std::optional<double> result;

    if (child.start (args, juce::ChildProcess::wantStdOut))
    {
        // Returns once the child has closed its output, so the wait that follows is normally
        // short.
        const auto output = child.readAllProcessOutput();
        child.waitForProcessToFinish (60000);

        // Anything the plug-in itself prints is skipped; only lines with the two prefixes count.
        for (const auto& line : juce::StringArray::fromLines (output))
            if (line.startsWith ("cpu "))
                result = line.substring (4).getDoubleValue();
            else if (line.startsWith ("error "))
                std::fprintf (stderr, "  %s: %s\n", bundle.getFileName().toRawUTF8(), line.substring (6).toRawUTF8());
    }

    home.deleteRecursively();
    return result;
}

// Needs at least one value; main checks for empty lists first. Takes a copy, so sorting leaves the
// caller's run order intact for figures(). For 3, 1, 2, 4 the result is 2.5.
double median (std::vector<double> values)
{
    std::sort (values.begin(), values.end());
    const auto n = values.size();
    return n % 2 == 1 ? values[n / 2] : 0.5 * (values[n / 2 - 1] + values[n / 2]);
}

juce::String figures (const std::vector<double>& values)
{
    juce::StringArray parts;

    for (auto v : values)
        parts.add (juce::String (v, 2));

    return parts.joinIntoString (" ");
}

const Scenario* findScenario (const juce::String& name)
{
    for (const auto& s : scenarios)
        if (name == s.name)
            return &s;

    return nullptr;
}
} // namespace

int main (int argc, char** argv)
{
    juce::StringArray args;

    for (int i = 1; i < argc; ++i)
        args.add (argv[i]);

    // The same executable is both driver and child. This test comes before the options are read,
    // since the child's arguments are positional.
    if (args[0] == "--child" && args.size() >= 5)
    {
        const auto* scenario = findScenario (args[2]);
        return scenario != nullptr ? runChild (juce::File (args[1]), *scenario, args[3].getIntValue(), args[4].getIntValue()) : 2;
    }

    // An option given last, without a value after it, falls back to its default.
    auto option = [&args] (const juce::String& name, const juce::String& fallback)
    {
        const auto index = args.indexOf (name);
        return index >= 0 && index + 1 < args.size() ? args[index + 1] : fallback;
    };

    const juce::File self (juce::File::getSpecialLocation (juce::File::currentExecutableFile));
    const auto cwd = juce::File::getCurrentWorkingDirectory();
    // Relative paths are resolved against the working directory; absolute ones are taken as they
    // are.
    const auto ours = cwd.getChildFile (option ("--plugin", R958_VST3_BUNDLE));
    const auto peer = cwd.getChildFile (option ("--peer", defaultPeer));
    const auto measureMs = juce::roundToInt (option ("--seconds", "5").getDoubleValue() * 1000.0);
    const auto warmupMs = juce::roundToInt (option ("--warmup", "2").getDoubleValue() * 1000.0);
    // Text that is not a number reads as 0 and so becomes one run.
    const auto repeats = juce::jmax (1, option ("--repeats", "5").getIntValue());
    const auto only = option ("--only", {});

    if (! ours.isDirectory())
    {
        std::fprintf (stderr, "no plug-in bundle at %s (--plugin)\n", ours.getFullPathName().toRawUTF8());
        return 2;
    }

    const bool havePeer = peer.isDirectory();

    std::printf ("Whole-process CPU, percent of one core, median of %d runs of %.1f s after %.1f s (48 kHz, %d-sample blocks)\n",
                 repeats, measureMs / 1000.0, warmupMs / 1000.0, blockSize);
    std::printf ("ours: %s\n", ours.getFullPathName().toRawUTF8());

    if (havePeer)
        std::printf ("peer: %s\n", peer.getFullPathName().toRawUTF8());
    else
        std::printf ("peer: missing (%s; scripts/setup.sh installs zam-plugins): our figures only\n",
                     peer.getFullPathName().toRawUTF8());

    bool allMet = true;

    for (const auto& scenario : scenarios)
    {
        if (only.isNotEmpty() && only != scenario.name)
            continue;

        std::vector<double> ourRuns, peerRuns;

        for (int r = 0; r < repeats; ++r)
        {
            // Alternate who goes first, so that neither always follows the other.
            for (int turn = 0; turn < 2; ++turn)
            {
                // Even rounds start with ours, odd ones with the peer: ours, peer, peer, ours, and
                // so on.
                const bool oursNow = (turn == 0) == (r % 2 == 0);

                if (! oursNow && ! havePeer)
                    continue;

                if (auto v = measureInChild (self, oursNow ? ours : peer, scenario, warmupMs, measureMs))
                    (oursNow ? ourRuns : peerRuns).push_back (*v);
            }
        }

        std::printf ("\n%-12s %s\n", scenario.name, scenario.description);

        if (ourRuns.empty())
        {
            std::printf ("  ours: no figure (the child failed)\n");
            allMet = false;
            continue;
        }

        const auto ourMedian = median (ourRuns);
        std::printf ("  ours %6.2f %%   runs: %s\n", ourMedian, figures (ourRuns).toRawUTF8());

        if (peerRuns.empty())
            continue;

        const auto peerMedian = median (peerRuns);
        std::printf ("  peer %6.2f %%   runs: %s\n", peerMedian, figures (peerRuns).toRawUTF8());

        // For an editor row the peer's cost is large enough to divide by. Without an editor it can
        // be close to zero, where a ratio says little: 0.30 % against 0.05 % is 6 x, yet only 0.25
        // points, within the 0.5 allowed for idle-1.
        if (scenario.ratio > 0.0)
        {
            const auto ratio = ourMedian / peerMedian;
            const bool met = ratio <= scenario.ratio;
            allMet = allMet && met;
            std::printf ("  ratio %.2f x (goal <= %.1f x): %s\n", ratio, scenario.ratio, met ? "met" : "NOT met");
        }
        else
        {
            // Negative when ours is the cheaper one, which meets the goal; the format prints the
            // sign.
            const auto above = ourMedian - peerMedian;
            const bool met = above <= scenario.points;
            allMet = allMet && met;
            std::printf ("  above the peer %+.2f points (goal <= %.1f): %s\n", above, scenario.points, met ? "met" : "NOT met");
        }
    }

    // Goals are relative to the peer, so without one there is no verdict to print.
    if (havePeer)
        std::printf ("\n%s\n", allMet ? "all goals met" : "some goals NOT met");

    return 0;
}
