/*
 * Encodes a small picture and checks the bytes against the PNG layout, reads them back through
 * PngDecode, and compares a saved file with the encoding. Pictures without usable pixels and paths
 * that cannot be written must be refused.
 */
#include "platform/PngWriter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "platform/PngDecode.h"

namespace {
// Every channel varies and stays within a byte: the largest values are 240, 240, 255 and 252.
// Width and height differ, so swapping them would show. The left column has alpha 0, and its
// colours must survive too.
Image Sample() {
    Image image(5, 3);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            image.At(x, y) =
                Color(static_cast<uint8_t>(x * 60), static_cast<uint8_t>(y * 120),
                      static_cast<uint8_t>(255 - x * 50), static_cast<uint8_t>(x * 63));
        }
    }
    return image;
}
}  // namespace

TEST(PngWriter, FileHasSignatureAndChunksWithValidChecksums) {
    std::vector<uint8_t> file = PngWriter::Encode(Sample());
    ASSERT_GT(file.size(), 8u);
    const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_TRUE(std::equal(signature, signature + 8, file.begin()));

    auto chunks = PngDecode::Chunks(file);
    // The whole picture is expected in a single IDAT chunk.
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_EQ(chunks[0].type, "IHDR");
    EXPECT_EQ(chunks[1].type, "IDAT");
    EXPECT_EQ(chunks[2].type, "IEND");
    for (const auto& c : chunks)
        EXPECT_TRUE(c.crcOk) << c.type;
    const auto& h = chunks[0].data;
    // Two four-byte sizes and five single bytes; the size is asserted first because the lines
    // below index into it.
    ASSERT_EQ(h.size(), 13u);
    EXPECT_EQ(PngDecode::U32(&h[0]), 5u);
    EXPECT_EQ(PngDecode::U32(&h[4]), 3u);
    EXPECT_EQ(h[8], 8);  // bits per channel
    EXPECT_EQ(h[9], 6);  // RGBA
}

TEST(PngWriter, PixelsRoundTrip) {
    Image original = Sample();
    Image decoded = PngDecode::Pixels(PngWriter::Encode(original));
    // A failed decode returns an empty image, so the sizes are asserted before the pixels are
    // compared.
    ASSERT_EQ(decoded.width, original.width);
    ASSERT_EQ(decoded.height, original.height);
    EXPECT_EQ(decoded.pixels, original.pixels);
}

TEST(PngWriter, SaveWritesTheEncodedFile) {
    std::string path = testing::TempDir() + "png_writer_test.png";
    ASSERT_TRUE(PngWriter::Save(Sample(), path));
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
    // Encoding again must give the same bytes for the same picture.
    EXPECT_EQ(bytes, PngWriter::Encode(Sample()));
    std::remove(path.c_str());
}

TEST(PngWriter, RefusesEmptyPicturesAndUnwritablePaths) {
    EXPECT_TRUE(PngWriter::Encode(Image()).empty());
    Image broken(4, 4);
    // A 4 x 4 picture needs 16 pixels.
    broken.pixels.resize(3);  // fewer pixels than its size says
    EXPECT_TRUE(PngWriter::Encode(broken).empty());
    EXPECT_FALSE(PngWriter::Save(Image(), testing::TempDir() + "empty.png"));
    EXPECT_FALSE(PngWriter::Save(Sample(), "/nonexistent-folder/shot.png"));
}
