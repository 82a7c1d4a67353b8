#include <gtest/gtest.h>

#include "R958EmbedFixture.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
    std::vector<unsigned char> readFile (const std::string& relativePath)
    {
        std::ifstream in (std::string (R958_TEST_DATA_DIR) + "/embed/" + relativePath, std::ios::binary);
        EXPECT_TRUE (in.good()) << relativePath;
        return { std::istreambuf_iterator<char> (in), std::istreambuf_iterator<char>() };
    }

    struct EmbedCase
    {
        const char* name;
        const char* label;
    };

    class EmbeddedResources : public ::testing::TestWithParam<EmbedCase> {};
}

TEST_P (EmbeddedResources, BytesMatchTheFileOnDisk)
{
    const auto* resource = R958EmbedFixture::get (GetParam().name);
    ASSERT_NE (resource, nullptr);

    const auto expected = readFile (GetParam().name);
    ASSERT_EQ (resource->size, expected.size());
    EXPECT_EQ (std::vector<unsigned char> (resource->data, resource->data + resource->size), expected);
}

INSTANTIATE_TEST_SUITE_P (Files, EmbeddedResources,
                          ::testing::Values (EmbedCase { "empty.bin", "Empty" },
                                             EmbedCase { "all-bytes.bin", "AllByteValues" },
                                             EmbedCase { "sub dir/text.txt", "TextInSubFolder" }),
                          [] (const auto& info) { return std::string (info.param.label); });

TEST (EmbeddedResourcesIndex, ListsEveryFileOnceAndRejectsUnknownNames)
{
    ASSERT_EQ (R958EmbedFixture::count, 3u);

    for (std::size_t i = 0; i < R958EmbedFixture::count; ++i)
        EXPECT_EQ (R958EmbedFixture::get (R958EmbedFixture::all[i].name), R958EmbedFixture::all + i);

    EXPECT_EQ (R958EmbedFixture::get ("text.txt"), nullptr);
    EXPECT_EQ (R958EmbedFixture::get ("missing.png"), nullptr);
    EXPECT_EQ (R958EmbedFixture::get (""), nullptr);
    EXPECT_EQ (R958EmbedFixture::get (nullptr), nullptr);
}
