#include "rendering/PictureCheck.h"

#include <array>
#include <csetjmp>
#include <cstdio> // Before the JPEG library's header, which uses FILE.
#include <cstring>

#include <jpeglib.h>
#include <png.h>

// Both libraries report an error by calling back, and the callback must not return: it jumps back to where the
// decoding began. A jump passes over destructors, so the functions that set the jump point hold no C++ object and
// keep what they must free in memory that the libraries or their callers own.

namespace engine {
namespace {

struct JpegErrors {
    jpeg_error_mgr manager; // First, so that the library's pointer to it is a pointer to the whole.
    std::jmp_buf escape;
};

JpegErrors& jpegErrorsOf(j_common_ptr info) {
    return *reinterpret_cast<JpegErrors*>(info->err); // NOLINT(cppcoreguidelines-pro-type-reinterpret-cast)
}

[[noreturn]] void onJpegError(j_common_ptr info) { std::longjmp(jpegErrorsOf(info).escape, 1); }

/// Counts the warnings, which are the messages of level -1, and prints nothing. The others only trace.
void onJpegMessage(j_common_ptr info, int level) {
    if (level < 0) {
        ++jpegErrorsOf(info).manager.num_warnings;
    }
}

/// Decodes every row of `info` into one row's buffer, which the library frees with the rest of `info`. False on
/// the first warning.
bool readJpegRows(jpeg_decompress_struct& info) {
    jpeg_start_decompress(&info);
    JSAMPARRAY row = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                               info.output_width * info.output_components, 1);
    while (info.output_scanline < info.output_height && info.err->num_warnings == 0) {
        jpeg_read_scanlines(&info, row, 1);
    }
    return info.err->num_warnings == 0 && jpeg_finish_decompress(&info) == TRUE;
}

bool decodesJpeg(std::string_view bytes, int largestSide) {
    jpeg_decompress_struct info{};
    JpegErrors errors{};
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = onJpegError;
    errors.manager.emit_message = onJpegMessage;
    if (setjmp(errors.escape) != 0) { // NOLINT(cert-err52-cpp): the library's own way out of an error.
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    const bool clean = jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK &&
                       info.image_width <= static_cast<JDIMENSION>(largestSide) &&
                       info.image_height <= static_cast<JDIMENSION>(largestSide) && errors.manager.num_warnings == 0 &&
                       readJpegRows(info) && errors.manager.num_warnings == 0;
    jpeg_destroy_decompress(&info);
    return clean;
}

struct PngSource {
    std::string_view bytes;
    std::size_t read = 0;
    long warnings = 0;
    png_bytep row = nullptr; // Here rather than on the stack, so that a jump leaves it to be freed.
};

PngSource& pngSourceOf(png_structp png) { return *static_cast<PngSource*>(png_get_io_ptr(png)); }

void readPng(png_structp png, png_bytep out, std::size_t length) {
    PngSource& source = pngSourceOf(png);
    if (length > source.bytes.size() - source.read) {
        png_error(png, "the file ends early");
    }
    std::memcpy(out, source.bytes.data() + source.read, length);
    source.read += length;
}

[[noreturn]] void onPngError(png_structp png, png_const_charp /*message*/) { png_longjmp(png, 1); }

void onPngWarning(png_structp png, png_const_charp /*message*/) {
    ++static_cast<PngSource*>(png_get_error_ptr(png))->warnings;
}

/// Ancillary chunks that change no pixel that is drawn: each name, and the zero after it.
constexpr auto kPngChunksPassedOver =
    std::to_array("bKGD\0cHRM\0eXIf\0gAMA\0hIST\0iCCP\0iTXt\0oFFs\0pCAL\0pHYs\0sBIT\0sCAL\0sPLT\0"
                  "sRGB\0tEXt\0tIME\0zTXt");
constexpr int kPngChunkNameSize = 5;

/// Decodes every row, of every pass, into one row's buffer, and reads on to the end chunk. False on the first
/// warning.
bool readPngRows(png_structp png, png_infop info, int largestSide) {
    PngSource& source = pngSourceOf(png);
    if (setjmp(png_jmpbuf(png)) != 0) { // NOLINT(cert-err52-cpp): the library's own way out of an error.
        return false;
    }
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER,
                                reinterpret_cast<png_const_bytep>(kPngChunksPassedOver.data()),
                                kPngChunksPassedOver.size() / kPngChunkNameSize);
    png_read_info(png, info);
    if (png_get_image_width(png, info) > static_cast<png_uint_32>(largestSide) ||
        png_get_image_height(png, info) > static_cast<png_uint_32>(largestSide) || source.warnings != 0) {
        return false;
    }
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    source.row = static_cast<png_bytep>(png_malloc(png, png_get_rowbytes(png, info)));
    for (int pass = 0; pass < passes; ++pass) {
        for (png_uint_32 y = 0; y < png_get_image_height(png, info) && source.warnings == 0; ++y) {
            png_read_row(png, source.row, nullptr);
        }
    }
    if (source.warnings != 0) {
        return false;
    }
    png_read_end(png, nullptr);
    return source.warnings == 0;
}

bool decodesPng(std::string_view bytes, int largestSide) {
    PngSource source{bytes};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, onPngError, onPngWarning);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    bool clean = false;
    if (info != nullptr) {
        png_set_read_fn(png, &source, readPng);
        clean = readPngRows(png, info, largestSide);
        png_free(png, source.row);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return clean;
}

} // namespace

bool decodesCleanly(std::string_view bytes, Image::Format format, int largestSide) {
    return format == Image::Format::Png ? decodesPng(bytes, largestSide) : decodesJpeg(bytes, largestSide);
}

} // namespace engine
