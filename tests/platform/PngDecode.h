/*
 * Splits the bytes of a PNG file into chunks and rebuilds an image from them, with zlib computing
 * the checksums and unpacking the pixels. Pixels builds on Chunks: it takes the size from the
 * header chunk, joins the data chunks, unpacks them in one go and undoes each row's filter. It
 * does not look at the checksum results, so a test that cares about them reads them from Chunks.
 */
#pragma once
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Image.h"

// Just enough PNG reading to check what the writer produced: chunks with their checksums,
// and 8-bit RGBA pixels with per-row filters 0 (none) and 1 (sub).
struct PngDecode {
    struct Chunk {
        std::string type;
        std::vector<uint8_t> data;
        bool crcOk = false;
    };

    // PNG stores numbers with the highest byte first: 0, 0, 1, 2 gives 258.
    static uint32_t U32(const uint8_t* p) {
        return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
    }

    static std::vector<Chunk> Chunks(const std::vector<uint8_t>& file) {
        std::vector<Chunk> chunks;
        // Skips the eight signature bytes without comparing them.
        size_t at = 8;
        // A chunk takes 12 bytes besides its data: length, type and checksum, four each.
        while (at + 12 <= file.size()) {
            uint32_t length = U32(&file[at]);
            // A chunk that claims to run past the end stops the walk; those before it are still
            // returned.
            if (at + 12 + length > file.size()) break;
            Chunk c;
            c.type.assign(reinterpret_cast<const char*>(&file[at + 4]), 4);
            c.data.assign(file.begin() + at + 8, file.begin() + at + 8 + length);
            // The checksum covers the type and the data but not the length field.
            uLong crc = crc32(0L, &file[at + 4], 4 + length);
            c.crcOk = crc == U32(&file[at + 8 + length]);
            chunks.push_back(std::move(c));
            at += 12 + length;
        }
        return chunks;
    }

    // Empty when the file is not a PNG this decoder understands.
    static Image Pixels(const std::vector<uint8_t>& file) {
        auto chunks = Chunks(file);
        if (chunks.empty() || chunks[0].type != "IHDR") return {};
        int w = static_cast<int>(U32(&chunks[0].data[0]));
        int h = static_cast<int>(U32(&chunks[0].data[4]));
        std::vector<uint8_t> packed;
        // The compressed stream may be split over several IDAT chunks at any byte, so they are
        // joined before unpacking.
        for (const auto& c : chunks) {
            if (c.type == "IDAT") packed.insert(packed.end(), c.data.begin(), c.data.end());
        }
        const size_t stride = static_cast<size_t>(w) * 4;
        // Every row has one filter byte in front: a 5 x 3 picture needs (20 + 1) * 3 = 63 bytes.
        std::vector<uint8_t> raw((stride + 1) * h);
        uLongf rawSize = raw.size();
        if (uncompress(raw.data(), &rawSize, packed.data(), packed.size()) != Z_OK) return {};
        if (rawSize != raw.size()) return {};
        Image image(w, h);
        for (int y = 0; y < h; ++y) {
            const uint8_t* row = &raw[y * (stride + 1)];
            uint8_t filter = row[0];
            if (filter > 1) return {};
            std::vector<uint8_t> bytes(row + 1, row + 1 + stride);
            if (filter == 1) {
                // Each byte adds the already restored byte one pixel to its left, wrapping at 256:
                // 200 + 100 gives 44. The first pixel has no left neighbour and stands as it is.
                for (size_t i = 4; i < stride; ++i)
                    bytes[i] = static_cast<uint8_t>(bytes[i] + bytes[i - 4]);
            }
            for (int x = 0; x < w; ++x) {
                image.At(x, y) =
                    Color(bytes[x * 4], bytes[x * 4 + 1], bytes[x * 4 + 2], bytes[x * 4 + 3]);
            }
        }
        return image;
    }
};
