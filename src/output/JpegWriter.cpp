/*
 * Encodes a QImage as a JPEG in memory through libjpeg, with every colour component kept at full
 * resolution. The public function converts the image to 32-bit RGB and calls encode, which
 * compresses into a buffer that libjpeg allocates with malloc. It then copies that buffer into a
 * QByteArray and frees it. A libjpeg error longjmps back into encode, which destroys the
 * compressor and returns false, so the caller returns an empty array.
 */
#include "output/JpegWriter.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace {

// mgr is the first member, so the jpeg_error_mgr pointer that libjpeg hands back can be cast to
// the whole ErrorExit to reach jump.
struct ErrorExit {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

// Takes the place of libjpeg's default error_exit, which would end the program; it jumps back to
// the setjmp in encode.
[[noreturn]] void onError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorExit *>(info->err)->jump, 1);
}

// Warning and error text is dropped rather than printed.
void silent(j_common_ptr) {}

// Kept free of objects with destructors between setjmp and longjmp.
bool encode(const QImage &rgb, int quality, unsigned char **out, unsigned long *size)
{
    jpeg_compress_struct cinfo{};
    ErrorExit err{};
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = onError;
    err.mgr.output_message = silent;
    // One scanline of packed R, G, B samples, reused for every line; a width of 100 gives 300
    // bytes.
    std::vector<JSAMPLE> row(size_t(rgb.width()) * 3);
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&cinfo);
        return false;
    }
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, out, size);
    cinfo.image_width = JDIMENSION(rgb.width());
    cinfo.image_height = JDIMENSION(rgb.height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    // Setting factor 1 on every component after jpeg_set_defaults gives 4:4:4 instead of the
    // default halved chroma.
    for (int c = 0; c < cinfo.num_components; ++c) {
        cinfo.comp_info[c].h_samp_factor = 1;
        cinfo.comp_info[c].v_samp_factor = 1;
    }
    cinfo.optimize_coding = TRUE;
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        // The caller converted to Format_RGB32, so each scanline is a run of QRgb words.
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(int(cinfo.next_scanline)));
        for (int x = 0; x < rgb.width(); ++x) {
            row[3 * x] = JSAMPLE(qRed(line[x]));
            row[3 * x + 1] = JSAMPLE(qGreen(line[x]));
            row[3 * x + 2] = JSAMPLE(qBlue(line[x]));
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

} // namespace

QByteArray encodeJpegFullColour(const QImage &image, int quality)
{
    if (image.isNull())
        return {};
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    unsigned char *out = nullptr;
    unsigned long size = 0;
    const bool ok = encode(rgb, quality, &out, &size);
    QByteArray bytes;
    // out may be set even after a failure, so it is freed in every case.
    if (ok && out && size > 0)
        bytes = QByteArray(reinterpret_cast<const char *>(out), qsizetype(size));
    std::free(out);
    return bytes;
}
