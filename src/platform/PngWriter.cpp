#include "platform/PngWriter.h"

#include <zlib.h>

#include <array>
#include <cstdio>

#include "platform/Log.h"

namespace {

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v >> 24));
    out.push_back(static_cast<uint8_t>(v >> 16));
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}

void PutChunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& data) {
    PutU32(out, static_cast<uint32_t>(data.size()));
    size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    // The checksum covers the type and the data, not the length.
    uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(out.size() - typeAt));
    PutU32(out, static_cast<uint32_t>(crc));
}

// Each row starts with its filter byte. "Sub" (each byte minus the one a pixel to the left)
// shrinks smooth gradients a lot for almost no work.
std::vector<uint8_t> FilteredRows(const Image& image) {
    const size_t stride = static_cast<size_t>(image.width) * 4;
    std::vector<uint8_t> rows((stride + 1) * image.height);
    uint8_t* out = rows.data();
    for (int y = 0; y < image.height; ++y) {
        *out++ = 1;
        const Color* row = &image.pixels[static_cast<size_t>(y) * image.width];
        Color left(0, 0, 0, 0);
        for (int x = 0; x < image.width; ++x) {
            const Color& c = row[x];
            *out++ = static_cast<uint8_t>(c.r - left.r);
            *out++ = static_cast<uint8_t>(c.g - left.g);
            *out++ = static_cast<uint8_t>(c.b - left.b);
            *out++ = static_cast<uint8_t>(c.a - left.a);
            left = c;
        }
    }
    return rows;
}

}  // namespace

std::vector<uint8_t> PngWriter::Encode(const Image& image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<size_t>(image.width) * image.height) {
        return {};
    }
    std::vector<uint8_t> raw = FilteredRows(image);
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> packed(packedSize);
    // Level 6 is zlib's default balance; screenshots should not stall the frame for long.
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 6) !=
        Z_OK) {
        return {};
    }
    packed.resize(packedSize);

    std::vector<uint8_t> header;
    PutU32(header, static_cast<uint32_t>(image.width));
    PutU32(header, static_cast<uint32_t>(image.height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, deflate, adaptive, no interlace

    static constexpr std::array<uint8_t, 8> kSignature = {0x89, 'P',  'N',  'G',
                                                          '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> file(kSignature.begin(), kSignature.end());
    file.reserve(file.size() + packed.size() + 64);
    PutChunk(file, "IHDR", header);
    PutChunk(file, "IDAT", packed);
    PutChunk(file, "IEND", {});
    return file;
}

bool PngWriter::Save(const Image& image, const std::string& path) {
    std::vector<uint8_t> file = Encode(image);
    if (file.empty()) {
        Log::Error("Cannot save " + path + ": the picture is empty or could not be compressed");
        return false;
    }
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        Log::Error("Cannot save " + path + ": the file cannot be opened for writing");
        return false;
    }
    bool written = std::fwrite(file.data(), 1, file.size(), f) == file.size();
    // A full disk often shows only at close; a half-written file must not count as saved.
    written = (std::fclose(f) == 0) && written;
    if (!written) {
        Log::Error("Cannot save " + path + ": writing the file failed");
        std::remove(path.c_str());
    }
    return written;
}
