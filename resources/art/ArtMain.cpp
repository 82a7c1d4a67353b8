// r958_art <output folder> <regular .ttf> <bold .ttf> [--preview <file.png>]
// Renders every picture into the output folder. A file is rewritten only when its bytes change,
// so an unchanged picture does not make the build re-embed it. With --preview it also writes the
// plate with every control placed on it.
#include "Art.h"
#include "PanelPreview.h"

#include <atomic>
#include <iostream>
#include <thread>

namespace
{
    // Null stands for a missing, unreadable or empty file; main checks both faces for it before
    // anything is rendered.
    juce::Typeface::Ptr loadTypeface (const juce::File& file)
    {
        juce::MemoryBlock data;

        if (! file.loadFileAsData (data) || data.isEmpty())
            return nullptr;

        return juce::Typeface::createSystemTypefaceFor (data.getData(), data.getSize());
    }

    // The PNG is built in memory first, so that writeIfChanged can compare the whole encoded
    // picture with the file on disk.
    juce::MemoryBlock encode (const juce::Image& image)
    {
        juce::MemoryOutputStream out;
        juce::PNGImageFormat().writeImageToStream (image, out);
        return out.getMemoryBlock();
    }

    // True means that the file now holds these bytes, whether or not a write was needed. False
    // means that the replacement failed.
    bool writeIfChanged (const juce::File& file, const juce::MemoryBlock& bytes)
    {
        juce::MemoryBlock old;

        if (file.existsAsFile() && file.loadFileAsData (old) && old == bytes)
            return true;

        return file.replaceWithData (bytes.getData(), bytes.getSize());
    }
}

int main (int argc, char** argv)
{
    // argc counts the program name too: three arguments give 4, and the two extra ones for the
    // preview give 6.
    if (argc != 4 && ! (argc == 6 && juce::String (argv[4]) == "--preview"))
    {
        std::cerr << "usage: r958_art <output folder> <regular .ttf> <bold .ttf> [--preview <file.png>]\n";
        return 2;
    }

    const juce::File outDir (juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]));
    art::Typefaces faces { loadTypeface (juce::File (argv[2])), loadTypeface (juce::File (argv[3])) };

    if (faces.regular == nullptr || faces.bold == nullptr)
    {
        std::cerr << "r958_art: cannot load the fonts " << argv[2] << " and " << argv[3] << "\n";
        return 1;
    }

    if (! outDir.createDirectory())
    {
        std::cerr << "r958_art: cannot create " << outDir.getFullPathName() << "\n";
        return 1;
    }

    // The faces must be set before the worker threads start, because the drawing code they run
    // puts text on the pictures.
    art::setTypefaces (faces);
    const auto pictures = art::allPictures();

    // Pictures are independent: render them side by side, a few at a time.
    std::atomic<size_t> next { 0 };
    // One failed write does not stop the other workers. The flag is read after the joins, where it
    // skips the preview and decides the exit code.
    std::atomic<bool> failed { false };
    // hardware_concurrency() may return 0 when the count is unknown; the lower limit still gives
    // one worker. With 16 cores the upper limit keeps it at 6.
    const auto workers = juce::jlimit (1u, 6u, std::thread::hardware_concurrency());

    // Sized up front, so each worker fills only the slots of the indices it drew and the vector
    // never reallocates under another thread.
    std::vector<juce::Image> rendered (pictures.size());

    auto work = [&]
    {
        // The atomic increment hands each index to one worker. With 3 pictures and 2 workers,
        // indices 0, 1 and 2 are rendered, and 3 and 4 end the two loops.
        for (auto i = next++; i < pictures.size(); i = next++)
        {
            const auto& picture = pictures[i];
            const auto file = outDir.getChildFile (picture.fileName);

            rendered[i] = art::renderPicture (picture);

            if (! writeIfChanged (file, encode (rendered[i])))
            {
                std::cerr << "r958_art: cannot write " << file.getFullPathName() << "\n";
                failed = true;
            }
        }
    };

    std::vector<std::thread> threads;
    for (unsigned t = 0; t < workers; ++t)
        threads.emplace_back (work);
    for (auto& t : threads)
        t.join();

    if (argc == 6 && ! failed)
    {
        std::map<juce::String, std::pair<juce::Image, int>> byName;
        // The map serves look-up by file name, while this vector keeps the order of the picture
        // list, which the map would sort away.
        std::vector<std::pair<juce::String, std::pair<juce::Image, int>>> inOrder;
        for (size_t i = 0; i < pictures.size(); ++i)
        {
            byName[pictures[i].fileName] = { rendered[i], pictures[i].frameCount };
            inOrder.push_back ({ pictures[i].fileName, { rendered[i], pictures[i].frameCount } });
        }

        const juce::File previewFile (juce::File::getCurrentWorkingDirectory().getChildFile (argv[5]));
        const auto sheetFile = previewFile.getSiblingFile (previewFile.getFileNameWithoutExtension() + "-sheet.png");
        const auto preview = art::renderPanelPreview (byName);
        auto sibling = [&] (const char* suffix) { return previewFile.getSiblingFile (previewFile.getFileNameWithoutExtension() + suffix); };
        // An odd height leaves its extra row to the bottom half: 1001 rows split into 500 and 501.
        // The chain below stops at the first file that cannot be written.
        const auto h = preview.getHeight() / 2;

        // Also the two halves at full size and the whole at half size, for a closer look.
        if (! writeIfChanged (previewFile, encode (preview))
            || ! writeIfChanged (sibling ("-top.png"), encode (preview.getClippedImage ({ 0, 0, preview.getWidth(), h })))
            || ! writeIfChanged (sibling ("-bottom.png"), encode (preview.getClippedImage ({ 0, h, preview.getWidth(), preview.getHeight() - h })))
            || ! writeIfChanged (sibling ("-half.png"), encode (preview.rescaled (preview.getWidth() / 2, h, juce::Graphics::highResamplingQuality)))
            || ! writeIfChanged (sheetFile, encode (art::renderContactSheet (inOrder, 2.0f))))
            failed = true;
    }

    return failed ? 1 : 0;
}
