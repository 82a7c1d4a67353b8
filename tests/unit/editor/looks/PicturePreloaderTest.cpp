#include "editor/looks/PicturePreloader.h"

#include <gtest/gtest.h>

namespace
{
// Drops every picture nothing else holds, so the next decode is a cold one.
void clearImageCache()
{
    juce::ImageCache::releaseUnusedImages();
}
} // namespace

// Named "Stress" so that CI runs it under ThreadSanitizer as well: the decoding threads
// fill the image cache at the same time.
TEST (PicturePreloaderStress, DecodesEveryDefaultPictureInParallelOnceAndFromThenOnIsANoOp)
{
    clearImageCache();
    const auto pictures = StylePictures::getDefaultEditorPictures();

    for (auto* picture : pictures)
        ASSERT_FALSE (PicturePreloader::isCached (*picture)) << picture->fileName;

    EXPECT_EQ (PicturePreloader::preload (pictures, 8), pictures.size());

    // Hold them as the looks would, then check they are the ones the cache hands out.
    juce::Array<juce::Image> held;

    for (auto* picture : pictures)
    {
        SCOPED_TRACE (picture->fileName);
        EXPECT_TRUE (PicturePreloader::isCached (*picture));
        held.add (picture->getImage());
        EXPECT_EQ (held.getLast().getWidth(), picture->stripWidth);
        EXPECT_EQ (held.getLast().getHeight(), picture->stripHeight);
    }

    EXPECT_EQ (PicturePreloader::preload (pictures, 8), 0);
    PicturePreloader::preloadDefaultEditorPictures();

    for (int i = 0; i < pictures.size(); ++i)
        EXPECT_EQ (pictures[i]->getImage().getPixelData(), held[i].getPixelData()) << pictures[i]->fileName;

    // The dark strips and the logo are left for when they are needed.
    for (auto* picture : StylePictures::getAllPictures())
        if (! pictures.contains (picture))
            EXPECT_FALSE (PicturePreloader::isCached (*picture)) << picture->fileName;
}

TEST (PicturePreloaderStress, DecodesOnlyWhatTheCacheHasLetGo)
{
    clearImageCache();
    const auto pictures = StylePictures::getDefaultEditorPictures();
    ASSERT_GE (pictures.size(), 3);

    // One picture kept alive by a look; the others released when no editor holds them.
    const auto kept = pictures[0]->getImage();
    PicturePreloader::preload (pictures, 4);
    clearImageCache();
    EXPECT_TRUE (PicturePreloader::isCached (*pictures[0]));

    EXPECT_EQ (PicturePreloader::preload (pictures, 4), pictures.size() - 1);
    EXPECT_EQ (pictures[0]->getImage().getPixelData(), kept.getPixelData());

    // One thread, or more threads than pictures, give the same result.
    clearImageCache();
    EXPECT_EQ (PicturePreloader::preload ({ pictures[1], pictures[2] }, 1), 2);
    clearImageCache();
    EXPECT_EQ (PicturePreloader::preload ({ pictures[1], pictures[2], nullptr }, 64), 2);
    EXPECT_EQ (PicturePreloader::preload ({}, 4), 0);
    clearImageCache();
}
