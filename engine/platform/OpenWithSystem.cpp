#include "OpenWithSystem.h"

#include <cerrno>
#include <csignal>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace
{
/** The opener's full path from PATH, found before forking: the child may only make calls that
    are safe after a fork of a threaded host, and a PATH search is not one of them. */
std::string findOnPath (const char* name)
{
    const auto path = juce::SystemStats::getEnvironmentVariable ("PATH", "/usr/local/bin:/usr/bin:/bin");

    for (const auto& folder : juce::StringArray::fromTokens (path, ":", {}))
    {
        if (folder.isEmpty() || ! juce::File::isAbsolutePath (folder))
            continue;

        const auto candidate = juce::File (folder).getChildFile (name);

        if (candidate.existsAsFile() && access (candidate.getFullPathName().toRawUTF8(), X_OK) == 0)
            return candidate.getFullPathName().toStdString();
    }

    return {};
}

/** Closes every descriptor from 3 up except keep, so that the viewer holds none of the host's
    files, sockets or pipes. Only calls that are safe between fork and exec. */
void closeInheritedDescriptors (int keep, long limit)
{
   #ifdef SYS_close_range
    if (keep > 3 && syscall (SYS_close_range, 3u, (unsigned int) keep - 1, 0u) != 0)
        keep = -1;   // fall back below

    if (keep >= 3 && syscall (SYS_close_range, (unsigned int) keep + 1, ~0u, 0u) == 0)
        return;
   #endif

    for (long fd = 3; fd < limit; ++fd)
        if (fd != keep)
            close ((int) fd);
}

[[noreturn]] void runOpener (const char* program, char* const* argv, int reportFd, long descriptorLimit)
{
    // A clean start: no blocked signals, default SIGPIPE, no output into the host's log.
    sigset_t none;
    sigemptyset (&none);
    sigprocmask (SIG_SETMASK, &none, nullptr);

    struct sigaction defaultAction {};
    defaultAction.sa_handler = SIG_DFL;
    sigaction (SIGPIPE, &defaultAction, nullptr);

    if (const int devNull = open ("/dev/null", O_RDWR); devNull >= 0)
    {
        dup2 (devNull, STDIN_FILENO);
        dup2 (devNull, STDOUT_FILENO);
        dup2 (devNull, STDERR_FILENO);

        if (devNull > STDERR_FILENO)
            close (devNull);
    }

    closeInheritedDescriptors (reportFd, descriptorLimit);
    execve (program, argv, environ);

    // Only reached when the opener could not be run: tell the host through the pipe.
    const int error = errno;
    [[maybe_unused]] const auto written = write (reportFd, &error, sizeof (error));
    _exit (127);
}
} // namespace

bool openWithSystem (const juce::String& fileOrUrl)
{
    if (fileOrUrl.isEmpty())
        return false;

    const auto program = findOnPath ("xdg-open");

    if (program.empty())
        return false;

    const std::string target = fileOrUrl.toStdString();
    std::vector<char*> argv { const_cast<char*> (program.c_str()), const_cast<char*> (target.c_str()), nullptr };

    const auto openMax = sysconf (_SC_OPEN_MAX);
    const long descriptorLimit = openMax > 0 ? openMax : 65536;

    // The write end closes when the opener starts (close-on-exec); an error number arrives
    // first when it could not.
    int report[2];

    if (pipe2 (report, O_CLOEXEC) != 0)
        return false;

    // Forked twice: the middle process ends at once and is reaped here, so the opener belongs
    // to init (or the session's reaper) and never stays behind as a zombie of the host, however
    // long it runs.
    const pid_t middle = fork();

    if (middle < 0)
    {
        close (report[0]);
        close (report[1]);
        return false;
    }

    if (middle == 0)
    {
        close (report[0]);
        const pid_t opener = fork();

        if (opener == 0)
            runOpener (argv[0], argv.data(), report[1], descriptorLimit);

        _exit (opener < 0 ? 1 : 0);
    }

    close (report[1]);

    int middleStatus = 0;

    while (waitpid (middle, &middleStatus, 0) < 0 && errno == EINTR)
    {
    }

    int childError = 0;
    ssize_t got = 0;

    do
        got = read (report[0], &childError, sizeof (childError));
    while (got < 0 && errno == EINTR);

    close (report[0]);

    const bool forked = WIFEXITED (middleStatus) && WEXITSTATUS (middleStatus) == 0;
    return forked && got == 0;
}
