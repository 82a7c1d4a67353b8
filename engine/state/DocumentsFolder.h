#pragma once

#include <juce_core/juce_core.h>

/** The folder that holds the maker's folder with the presets and the user guides: the user's
    documents folder (XDG_DOCUMENTS_DIR from ~/.config/user-dirs.dirs, else ~/Documents).

    Returns an empty juce::File when the folder cannot be named reliably (no usable home folder).
    Callers must then leave the file system alone rather than build paths on the empty file,
    which JUCE would resolve against the working directory. */
juce::File getCommonDocumentsFolder();
