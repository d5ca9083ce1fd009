// The size of the page's answer to the 30-word list with its key, as it
// leaves the server raw and with each compression the server may use:
// zlib's gzip at levels 1 and 9, brotli at qualities 1 and 4. The mean of
// the seeds 1 to 20 (grids differ by seed), and the two pages' own sizes.
#include <brotli/encode.h>
#include <zlib.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "thirty_words.h"
#include "web/api.h"

namespace {

size_t gzipSize(const std::string& in, int level) {
  z_stream z{};
  if (deflateInit2(&z, level, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::runtime_error("deflateInit2");
  std::vector<unsigned char> out(deflateBound(&z, in.size()));
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
  z.avail_in = static_cast<uInt>(in.size());
  z.next_out = out.data();
  z.avail_out = static_cast<uInt>(out.size());
  const int status = deflate(&z, Z_FINISH);
  const size_t size = z.total_out;
  deflateEnd(&z);
  if (status != Z_STREAM_END) throw std::runtime_error("deflate");
  return size;
}

size_t brotliSize(const std::string& in, int quality) {
  std::vector<uint8_t> out(BrotliEncoderMaxCompressedSize(in.size()));
  size_t size = out.size();
  if (!BrotliEncoderCompress(quality, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_TEXT, in.size(),
                             reinterpret_cast<const uint8_t*>(in.data()), &size, out.data()))
    throw std::runtime_error("BrotliEncoderCompress");
  return size;
}

}  // namespace

int main() {
  constexpr int kSeeds = 20;
  const char* const names[] = {"raw", "gzip-1", "gzip-9", "brotli-1", "brotli-4", "svg", "keySvg"};
  double sums[7] = {};
  for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
    const qx::web::Answer answer =
        qx::web::answerRequest({"POST", "/api/puzzle", qx::web::thirtyWordsRequest(seed)});
    if (answer.status != 200) {
      std::fprintf(stderr, "seed %u: %d %s\n", seed, answer.status, answer.body.c_str());
      return 1;
    }
    const auto page = nlohmann::json::parse(answer.body);
    const double sizes[7] = {static_cast<double>(answer.body.size()),
                             static_cast<double>(gzipSize(answer.body, 1)),
                             static_cast<double>(gzipSize(answer.body, 9)),
                             static_cast<double>(brotliSize(answer.body, 1)),
                             static_cast<double>(brotliSize(answer.body, 4)),
                             static_cast<double>(page["svg"].get<std::string>().size()),
                             static_cast<double>(page["keySvg"].get<std::string>().size())};
    for (int i = 0; i < 7; ++i) sums[i] += sizes[i];
  }
  std::printf("bytes of the answer, the mean of seeds 1 to %d\n", kSeeds);
  for (int i = 0; i < 7; ++i) std::printf("%-9s %9.0f\n", names[i], sums[i] / kSeeds);
  return 0;
}
