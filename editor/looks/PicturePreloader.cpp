#include "PicturePreloader.h"

#include <algorithm>
#include <atomic>
#include <vector>

bool PicturePreloader::isCached (const StylePictures::Picture& picture)
{
    // getFromMemory keys the cache by the address of the bytes.
    return juce::ImageCache::getFromHashCode ((juce::int64) (juce::pointer_sized_int) picture.data).isValid();
}

void PicturePreloader::preloadDefaultEditorPictures()
{
    preload (StylePictures::getDefaultEditorPictures());
}

int PicturePreloader::preload (const juce::Array<const StylePictures::Picture*>& pictures, int maxThreads)
{
    std::vector<const StylePictures::Picture*> missing;

    for (auto* picture : pictures)
        if (picture != nullptr && picture->data != nullptr && picture->dataSize > 0 && ! isCached (*picture))
            missing.push_back (picture);

    if (missing.empty())
        return 0;

    // Largest first, so that no big strip is left for the end while the other threads idle.
    std::sort (missing.begin(), missing.end(), [] (auto* a, auto* b)
    {
        return (juce::int64) a->stripWidth * a->stripHeight > (juce::int64) b->stripWidth * b->stripHeight;
    });

    // The smallest one on this thread first: that creates the cache and starts its purge
    // timer here, so the other threads only ever read the timer's state.
    missing.back()->getImage();
    missing.pop_back();

    const auto total = (int) missing.size();

    if (total == 0)
        return 1;

    // Past about eight threads the decoders only compete for memory bandwidth (measured).
    const auto cores = maxThreads > 0 ? maxThreads : juce::jmin (defaultMaxThreads, juce::SystemStats::getNumCpus());
    const auto helpers = juce::jlimit (0, total - 1, cores - 1);

    std::atomic<int> next { 0 };
    std::atomic<int> finished { 0 };
    juce::WaitableEvent allFinished;

    const auto work = [&]
    {
        for (auto i = next.fetch_add (1); i < total; i = next.fetch_add (1))
        {
            missing[(size_t) i]->getImage();

            if (finished.fetch_add (1) + 1 == total)
                allFinished.signal();
        }
    };

    if (helpers == 0)
    {
        work();
        return total + 1;
    }

    juce::ThreadPool pool (juce::ThreadPoolOptions{}
                               .withThreadName ("Picture decoder")
                               .withNumberOfThreads (helpers));

    for (int i = 0; i < helpers; ++i)
        pool.addJob (std::function<void()> (work));

    work();
    allFinished.wait();

    return total + 1;
}
