/*
 * Turns a range of bytes into a new string in one of two codings, each in a single library call on
 * a buffer sized beforehand for the worst case and then cut to the length written. The effort
 * picks the level, and for brotli the window too. A failure in either library surfaces as
 * std::bad_alloc, so a caller gets the whole output or an exception, never a part.
 */
#include "web/compression.h"

#include <brotli/encode.h>
#include <zlib.h>

#include <new>

namespace qx::web {

namespace {

std::string gzipped(std::string_view bytes, int level) {
  z_stream z{};
  constexpr int kGzipWindow = 15 + 16;  // the largest window, with the gzip wrapper
  if (deflateInit2(&z, level, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK) throw std::bad_alloc();
  std::string out(deflateBound(&z, bytes.size()), '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  z.avail_in = static_cast<uInt>(bytes.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  const int ended = deflate(&z, Z_FINISH);  // the bound holds all of it: one call
  out.resize(z.total_out);
  // Comes before the check below, so that the stream's memory is freed on the failing path too.
  deflateEnd(&z);
  if (ended != Z_STREAM_END) throw std::bad_alloc();
  return out;
}

std::string brotli(std::string_view bytes, int quality, int window) {
  size_t size = BrotliEncoderMaxCompressedSize(bytes.size());
  std::string out(size, '\0');
  if (!BrotliEncoderCompress(quality, window, BROTLI_MODE_TEXT, bytes.size(),
                             reinterpret_cast<const uint8_t*>(bytes.data()), &size,
                             reinterpret_cast<uint8_t*>(out.data())))
    throw std::bad_alloc();
  out.resize(size);
  return out;
}

}  // namespace

std::string compressed(std::string_view bytes, Coding coding, Effort effort) {
  const bool fast = effort == Effort::fast;
  switch (coding) {
    case Coding::gzip: return gzipped(bytes, fast ? 1 : 9);
    case Coding::brotli:
      return brotli(bytes, fast ? 2 : BROTLI_MAX_QUALITY, fast ? 20 : BROTLI_DEFAULT_WINDOW);
    case Coding::identity: break;
  }
  return std::string(bytes);
}

}  // namespace qx::web
