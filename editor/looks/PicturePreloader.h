#pragma once

#include "StylePictures.h"

// Decodes pictures into juce::ImageCache on several threads at once, so that the first
// editor does not decode some 40 megapixels of film strips one after another.
//
// The editor calls preloadDefaultEditorPictures() at the start of its construction, on the
// message thread, before any look-and-feel is built:
//
//     PicturePreloader::preloadDefaultEditorPictures();
//
// It blocks until every picture is in the cache. Pictures the cache still holds are not
// decoded again, so once done a call costs only the look-up; after the cache has let go
// of them (no editor open for a while) the next call decodes them again, in parallel.
class PicturePreloader
{
public:
    // Every picture that an editor with the default settings draws
    // (StylePictures::getDefaultEditorPictures).
    static void preloadDefaultEditorPictures();

    static constexpr int defaultMaxThreads = 8;

    // Puts these pictures into the image cache using up to maxThreads threads (0: one per
    // core, at most defaultMaxThreads), the calling one included. Returns how many had to
    // be decoded.
    static int preload (const juce::Array<const StylePictures::Picture*>& pictures, int maxThreads = 0);

    // True when the image cache holds the picture already.
    static bool isCached (const StylePictures::Picture&);
};
