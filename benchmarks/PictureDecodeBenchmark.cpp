// Cold decode time of the embedded pictures, one after another and through the preloader,
// and how many bytes they take once decoded. Goal: what a default editor shows is decoded
// within 300 ms of wall-clock time. "Cold" is a cleared image cache before each run.
#include "editor/looks/PicturePreloader.h"

#include <benchmark/benchmark.h>

namespace
{
using Pictures = juce::Array<const StylePictures::Picture*>;

std::int64_t decodedBytes (const juce::Image& image)
{
    if (! image.isValid())
        return 0;

    const juce::Image::BitmapData data (image, juce::Image::BitmapData::readOnly);
    return (std::int64_t) data.lineStride * image.getHeight();
}

void clearCache (juce::Array<juce::Image>& held)
{
    held.clear();
    juce::ImageCache::releaseUnusedImages();
}

void reportSizes (benchmark::State& state, const Pictures& pictures)
{
    std::int64_t bytes = 0, pixels = 0;

    for (auto* picture : pictures)
    {
        bytes += decodedBytes (picture->getImage());
        pixels += (std::int64_t) picture->stripWidth * picture->stripHeight;
    }

    state.counters["pictures"] = (double) pictures.size();
    state.counters["decoded_MB"] = (double) bytes / 1.0e6;
    state.counters["megapixels"] = (double) pixels / 1.0e6;
}

void decodeSerially (benchmark::State& state, const Pictures& pictures)
{
    juce::Array<juce::Image> held;

    for (auto _ : state)
    {
        state.PauseTiming();
        clearCache (held);
        state.ResumeTiming();

        for (auto* picture : pictures)
            held.add (picture->getImage());

        benchmark::DoNotOptimize (held.getLast().getPixelData());
    }

    reportSizes (state, pictures);
    clearCache (held);
}

void decodeInParallel (benchmark::State& state, const Pictures& pictures)
{
    juce::Array<juce::Image> held;

    for (auto _ : state)
    {
        state.PauseTiming();
        clearCache (held);
        state.ResumeTiming();

        benchmark::DoNotOptimize (PicturePreloader::preload (pictures, (int) state.range (0)));
    }

    state.counters["threads"] = (double) (state.range (0) > 0 ? state.range (0) : juce::jmin (PicturePreloader::defaultMaxThreads, juce::SystemStats::getNumCpus()));
    reportSizes (state, pictures);
    clearCache (held);
}

void BM_DecodeAllPicturesSerially (benchmark::State& state)
{
    decodeSerially (state, StylePictures::getAllPictures());
}

void BM_DecodeDefaultEditorPicturesSerially (benchmark::State& state)
{
    decodeSerially (state, StylePictures::getDefaultEditorPictures());
}

void BM_PreloadAllPictures (benchmark::State& state)
{
    decodeInParallel (state, StylePictures::getAllPictures());
}

// What the editor calls at construction; range 0 is the thread count (0: one per core).
void BM_PreloadDefaultEditorPictures (benchmark::State& state)
{
    decodeInParallel (state, StylePictures::getDefaultEditorPictures());
}

// The first editor of a fresh process: nothing decoded yet and no memory the allocator could
// reuse. Meaningful only as the first benchmark of its process, so run it alone:
//   r958_benchmarks --benchmark_filter=FirstInProcess
void BM_PreloadDefaultEditorPicturesFirstInProcess (benchmark::State& state)
{
    for (auto _ : state)
        PicturePreloader::preloadDefaultEditorPictures();

    reportSizes (state, StylePictures::getDefaultEditorPictures());
    juce::ImageCache::releaseUnusedImages();
}

// A second editor while the first still holds the pictures: nothing to decode.
void BM_PreloadDefaultEditorPicturesWarm (benchmark::State& state)
{
    const auto pictures = StylePictures::getDefaultEditorPictures();
    PicturePreloader::preload (pictures);
    juce::Array<juce::Image> held;

    for (auto* picture : pictures)
        held.add (picture->getImage());

    for (auto _ : state)
        PicturePreloader::preloadDefaultEditorPictures();

    clearCache (held);
}
} // namespace

BENCHMARK (BM_DecodeAllPicturesSerially)->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (3);
BENCHMARK (BM_DecodeDefaultEditorPicturesSerially)->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (3);
BENCHMARK (BM_PreloadAllPictures)->Arg (0)->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (5);
BENCHMARK (BM_PreloadDefaultEditorPictures)->Arg (0)->Arg (15)->Arg (4)->Arg (2)
    ->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (5);
BENCHMARK (BM_PreloadDefaultEditorPicturesFirstInProcess)->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (1);
BENCHMARK (BM_PreloadDefaultEditorPicturesWarm)->Unit (benchmark::kMicrosecond)->UseRealTime();
