/*
 * Compares each embedded resource's bytes and size with the file it was made from, and checks for
 * a NUL just after the data. One parameterised test runs per EmbedCase, and a separate test checks
 * that no two resources start at the same address.
 */
#include <gtest/gtest.h>

#include "R958EmbedFixture.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
    // A file that cannot be opened records a failure and yields an empty vector. Without that
    // check a missing empty.bin would still match its empty resource.
    std::vector<char> readFile (const std::string& relativePath)
    {
        std::ifstream in (std::string (R958_TEST_DATA_DIR) + "/embed/" + relativePath, std::ios::binary);
        EXPECT_TRUE (in.good()) << relativePath;
        return { std::istreambuf_iterator<char> (in), std::istreambuf_iterator<char>() };
    }

    struct EmbedCase
    {
        const char* path;
        const char* label;
        const char* data;
        int size;
    };

    class EmbeddedResources : public ::testing::TestWithParam<EmbedCase> {};
}

TEST_P (EmbeddedResources, BytesMatchTheFileOnDiskAndEndInANul)
{
    const auto& c = GetParam();
    ASSERT_NE (c.data, nullptr);

    const auto expected = readFile (c.path);
    // Stops on a size mismatch before c.size is used to read from c.data.
    ASSERT_EQ ((size_t) c.size, expected.size());
    EXPECT_EQ (std::vector<char> (c.data, c.data + c.size), expected);
    // The NUL is not counted in size; for the empty resource it is data[0].
    EXPECT_EQ (c.data[c.size], '\0');
}

// The label becomes the test's name, because GoogleTest names cannot hold the dots, spaces and
// slashes found in the paths.
INSTANTIATE_TEST_SUITE_P (Files, EmbeddedResources,
                          ::testing::Values (
                              EmbedCase { "empty.bin", "Empty", R958EmbedFixture::empty_bin, R958EmbedFixture::empty_binSize },
                              EmbedCase { "all-bytes.bin", "AllByteValues", R958EmbedFixture::all_bytes_bin, R958EmbedFixture::all_bytes_binSize },
                              EmbedCase { "name with space.txt", "NameWithSpace", R958EmbedFixture::name_with_space_txt, R958EmbedFixture::name_with_space_txtSize },
                              EmbedCase { "sub dir/text.txt", "TextInSubFolder", R958EmbedFixture::text_txt, R958EmbedFixture::text_txtSize }),
                          [] (const auto& info) { return std::string (info.param.label); });

TEST (EmbeddedResourcesLayout, EveryResourceHasItsOwnBytes)
{
    // Two resources must not share storage, even the empty one.
    const char* starts[] = { R958EmbedFixture::empty_bin, R958EmbedFixture::all_bytes_bin,
                             R958EmbedFixture::name_with_space_txt, R958EmbedFixture::text_txt };
    // Starting j at i + 1 visits each pair once, six pairs for the four resources.
    for (size_t i = 0; i < std::size (starts); ++i)
        for (size_t j = i + 1; j < std::size (starts); ++j)
            EXPECT_NE (starts[i], starts[j]);
}
