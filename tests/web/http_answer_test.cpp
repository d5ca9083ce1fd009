// How an answer goes out: the coding a client's Accept-Encoding chooses,
// the page's files and large answers compressed (and unpacking to what they
// were), small ones and those that compress too little as they are, HEAD
// with the length and no body.
#include "web/http_answer.h"

#include <brotli/decode.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <random>

#include "web/page_files.h"

namespace qx::web {
namespace {

TEST(ContentCoding, TheClientsChoiceByItsQValues) {
  // Equal q-values go to brotli before gzip and to gzip before identity. A coding named by itself
  // does not take the star's value: in "*;q=0.3, gzip;q=0.5" brotli gets 0.3 from the star and
  // loses to gzip's 0.5. Where nothing usable is left, the answer is identity, even for "*;q=0".
  const struct {
    const char* header;
    Coding coding;
  } cases[] = {
      {"", Coding::identity},
      {"gzip, deflate, br", Coding::brotli},
      {"gzip", Coding::gzip},
      {"x-gzip", Coding::gzip},
      {"GZIP", Coding::gzip},
      {"deflate", Coding::identity},
      {"br;q=0, gzip;q=0.5", Coding::gzip},
      {"gzip;q=0.2, br;q=0.9", Coding::brotli},
      {"gzip;q=1.0, br;q=0.999", Coding::gzip},
      {"gzip ; q=0.5 , br ; q = 0.4", Coding::gzip},
      {"gzip;q=0", Coding::identity},
      {"identity", Coding::identity},
      {"identity;q=1, gzip;q=0.5", Coding::identity},
      {"gzip, identity", Coding::gzip},
      {"*", Coding::brotli},
      {"*;q=0.3, gzip;q=0.5", Coding::gzip},
      {"*;q=0, gzip", Coding::gzip},
      {"*;q=0", Coding::identity},
      {"br;q=2", Coding::identity},        // no such q-value: the item says nothing
      {"br;q=0.12345", Coding::identity},  // nor this
      {"br;q=, gzip", Coding::gzip},
      {",,, ;;, br", Coding::brotli},
  };
  for (const auto& c : cases) EXPECT_EQ(codingAccepted(c.header), c.coding) << c.header;
}

// Each unpacks into room for `size` bytes and one more, so that a longer
// result shows.
std::string gunzipped(const std::string& packed, size_t size) {
  z_stream z{};
  // 15 is the largest window and the added 16 makes zlib accept a gzip wrapper only, so a bare
  // deflate or zlib stream sent as gzip fails here.
  EXPECT_EQ(inflateInit2(&z, 15 + 16), Z_OK);
  std::string out(size + 1, '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
  z.avail_in = static_cast<uInt>(packed.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  // Z_FINISH hands over all the input at once; Z_STREAM_END then shows that the stream is complete
  // and that its result fitted into the room.
  EXPECT_EQ(inflate(&z, Z_FINISH), Z_STREAM_END);
  out.resize(z.total_out);
  inflateEnd(&z);
  return out;
}

std::string unbrotlied(const std::string& packed, size_t most) {
  std::string out(most + 1, '\0');
  // Goes in as the room there is and comes back as the length of the result.
  size_t size = out.size();
  EXPECT_EQ(BrotliDecoderDecompress(packed.size(), reinterpret_cast<const uint8_t*>(packed.data()), &size,
                                    reinterpret_cast<uint8_t*>(out.data())),
            BROTLI_DECODER_RESULT_SUCCESS);
  out.resize(size);
  return out;
}

std::string unpacked(const HttpAnswer& a, size_t size) {
  // Beast gives an empty text for a field that is not there, which is how an answer sent as it is
  // shows itself.
  const auto coding = a[boost::beast::http::field::content_encoding];
  if (coding == "gzip") return gunzipped(a.body(), size);
  if (coding == "br") return unbrotlied(a.body(), size);
  EXPECT_EQ(coding, "");
  return a.body();
}

// Text that compresses as a puzzle's JSON does, and bytes that do not.
std::string textOf(size_t size) {
  // The numbers repeat after 40 lines, which gives the coders much to shorten. The last line is
  // cut so that the length is exact, which the row one byte under the limit needs.
  std::string text;
  for (int i = 0; text.size() < size; ++i) text += "<text x=\"" + std::to_string(i % 40) + "\">Q</text>\n";
  return text.substr(0, size);
}
std::string noiseOf(size_t size) {
  // The standard fixes what mt19937 draws from a given seed, so the bytes are the same with each
  // library.
  std::mt19937 draw(5);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(draw());
  return bytes;
}

TEST(HttpAnswer, LargeAnswersGoCompressedInTheCodingAskedSmallOnesAsTheyAre) {
  const struct {
    const char* name;
    std::string body;
    Coding coding;
    const char* encoding;  // the Content-Encoding of the answer
  } cases[] = {
      {"a large answer in br", textOf(100000), Coding::brotli, "br"},
      {"a large answer in gzip", textOf(100000), Coding::gzip, "gzip"},
      {"a large answer to a client that takes none", textOf(100000), Coding::identity, ""},
      {"an answer under 1 KiB", textOf(kLeastCompressedBytes - 1), Coding::brotli, ""},
      {"an answer that compresses too little", noiseOf(50000), Coding::gzip, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const HttpAnswer a =
        httpAnswerOf(Answer{200, "application/json", c.body, {}}, Framing{"/api/puzzle", c.coding});
    EXPECT_EQ(a[boost::beast::http::field::content_encoding], c.encoding);
    // Vary goes by the size and not by the coding used: the noise and the answer to a client that
    // takes no coding carry it too, since another client's request could have led to different
    // bytes.
    EXPECT_EQ(a[boost::beast::http::field::vary],
              c.body.size() >= kLeastCompressedBytes ? "Accept-Encoding" : "");
    // The length is that of the bytes sent, after any compression.
    EXPECT_EQ(a[boost::beast::http::field::content_length], std::to_string(a.body().size()));
    // Compared inside EXPECT_TRUE so that a failure does not print 100,000 bytes.
    EXPECT_TRUE(unpacked(a, c.body.size()) == c.body);
    if (*c.encoding) {
      EXPECT_LT(a.body().size(), c.body.size() / 4);
    }
  }
}

TEST(HttpAnswer, ThePagesFilesGoAtTheirSmallestWithTheSecurityHeaders) {
  // Comes before the answers are asked for, since the checks below are about the files in their
  // packed form.
  compressPageFiles();
  for (const PageFile& f : pageFiles())
    for (const Coding coding : {Coding::brotli, Coding::gzip, Coding::identity}) {
      SCOPED_TRACE(std::string(f.path) + " " + std::string(codingName(coding)));
      const HttpAnswer a = httpAnswerOf(Answer{200, std::string(f.contentType), std::string(f.bytes), {}},
                                        Framing{f.path, coding, 11, false, true});
      EXPECT_TRUE(unpacked(a, f.bytes.size()) == f.bytes);
      // For identity both sides are the empty text: no Content-Encoding is sent.
      EXPECT_EQ(a[boost::beast::http::field::content_encoding], codingName(coding));
      EXPECT_EQ(a[boost::beast::http::field::vary], "Accept-Encoding");
      EXPECT_EQ(a[boost::beast::http::field::content_type], f.contentType);
      EXPECT_TRUE(a.keep_alive());
      for (const auto& [name, value] : securityHeaders()) EXPECT_EQ(a[name], value) << name;
      // At their smallest: below what the answers made per request get.
      if (coding != Coding::identity) {
        // The same bytes under a path that is no page file are packed as an answer made per
        // request, which gives the size to beat or to equal.
        EXPECT_LE(a.body().size(),
                  httpAnswerOf(Answer{200, "text/plain", std::string(f.bytes), {}}, Framing{"/other", coding})
                      .body()
                      .size());
      }
    }
}

TEST(HttpAnswer, AHeadAnswerHasTheLengthAndNoBodyAndAClosingOneSaysSo) {
  const std::string body = textOf(5000);
  // The length must be that of the body a GET would get, 5000, though none is sent. The answer's
  // own Allow header has to come through as well.
  const HttpAnswer head = httpAnswerOf(Answer{200, "text/plain", body, {{"Allow", "GET"}}},
                                       Framing{"/x", Coding::identity, 10, true});
  EXPECT_TRUE(head.body().empty());
  EXPECT_EQ(head[boost::beast::http::field::content_length], "5000");
  EXPECT_EQ(head[boost::beast::http::field::allow], "GET");
  EXPECT_EQ(head.version(), 10u);
  EXPECT_FALSE(head.keep_alive());
  // An HTTP/1.1 connection stays open unless told otherwise, so closing it has to be said in the
  // header.
  EXPECT_EQ(httpAnswerOf(errorAnswer(503, "busy"), Framing{"/x", Coding::brotli, 11, false,
                                                           false})[boost::beast::http::field::connection],
            "close");
}

}  // namespace
}  // namespace qx::web
