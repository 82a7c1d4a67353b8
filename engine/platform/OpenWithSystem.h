#pragma once

#include <juce_core/juce_core.h>

/** Opens a file or a web address in the desktop's default application by starting xdg-open
    with it as a single argument, without a shell, so quotes, blanks or '$' in a path are
    passed on as they are. Returns false when there is nothing to open or xdg-open could not be
    started; whether the application itself starts is not known here.

    The opener is started through a second fork, so it is never a child of the host: nothing has
    to wait for it and it cannot stay behind as a zombie. It inherits none of the host's open
    descriptors (stdin, stdout and stderr point at /dev/null). The call returns once the opener
    has started, which takes a fork and an exec. Message thread. */
bool openWithSystem (const juce::String& fileOrUrl);
