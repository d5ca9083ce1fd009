/*
 * Reads an Accept-Encoding list item by item, through views into the header, and gives each known
 * coding a weight in whole thousandths, so that weights compare exactly. A later item for the same
 * coding replaces an earlier one, and unknown codings are passed over. The choice is made only
 * after the last item, since `*` fills in for codings that may be named after it.
 */
#include "web/content_coding.h"

#include <optional>

namespace qx::web {

namespace {

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

bool sameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// A q-value in thousandths, as "0", "0.5", "1" or "1.000" give it; nothing
// for anything else.
std::optional<int> thousandths(std::string_view q) {
  if (q.empty() || (q[0] != '0' && q[0] != '1')) return std::nullopt;
  int value = (q[0] - '0') * 1000;
  if (q.size() == 1) return value;
  if (q[1] != '.' || q.size() > 5) return std::nullopt;
  // Each digit after the point weighs a tenth of the one before: "0.25" gives 2 * 100 + 5 * 10 =
  // 250. The length check above allows three digits at most, so scale is still 1 or more for each
  // digit read.
  int scale = 100;
  for (char c : q.substr(2)) {
    if (c < '0' || c > '9') return std::nullopt;
    value += (c - '0') * scale;
    scale /= 10;
  }
  // A leading 1 lets only zeros follow: "1.001" comes to 1001 and is refused.
  return value <= 1000 ? std::optional<int>(value) : std::nullopt;
}

}  // namespace

Coding codingAccepted(std::string_view header) {
  // The q-values named for br, gzip, identity and *, in thousandths.
  std::optional<int> br, gzip, identity, any;
  while (!header.empty()) {
    const size_t comma = header.find(',');
    std::string_view item = header.substr(0, comma);
    header = comma == std::string_view::npos ? std::string_view() : header.substr(comma + 1);
    int q = 1000;
    const size_t semicolon = item.find(';');
    if (semicolon != std::string_view::npos) {
      std::string_view params = item.substr(semicolon + 1);
      item = item.substr(0, semicolon);
      std::optional<int> named;
      while (!params.empty()) {  // q is the one parameter a coding takes
        const size_t next = params.find(';');
        const std::string_view param = trimmed(params.substr(0, next));
        params = next == std::string_view::npos ? std::string_view() : params.substr(next + 1);
        // A trimmed parameter of two characters or more ends in a non-blank, so what follows the q
        // is not empty once trimmed and front() has a character to read. Blanks around the equals
        // sign are accepted.
        if (param.size() >= 2 && (param[0] == 'q' || param[0] == 'Q') &&
            trimmed(param.substr(1)).front() == '=')
          named = thousandths(trimmed(trimmed(param.substr(1)).substr(1)));
      }
      // Also skips an item whose parameters hold no q at all, such as "gzip;level=1".
      if (!named) continue;  // a malformed q-value: the item says nothing
      q = *named;
    }
    const std::string_view coding = trimmed(item);
    if (sameLetters(coding, "br"))
      br = q;
    else if (sameLetters(coding, "gzip") || sameLetters(coding, "x-gzip"))
      gzip = q;
    else if (sameLetters(coding, "identity"))
      identity = q;
    else if (coding == "*")
      any = q;
  }
  // identity not named is acceptable, but preferred to no coding the client takes.
  const int qBr = br.value_or(any.value_or(0)), qGzip = gzip.value_or(any.value_or(0));
  const int qIdentity = identity.value_or(0);
  // With "br;q=0, *", br stays at 0 and gzip takes 1000 from the `*`, so gzip is chosen. A weight
  // of 0 is a refusal, hence the tests above zero.
  if (qBr > 0 && qBr >= qGzip && qBr >= qIdentity) return Coding::brotli;
  if (qGzip > 0 && qGzip >= qIdentity) return Coding::gzip;
  return Coding::identity;
}

std::string_view codingName(Coding coding) {
  switch (coding) {
    case Coding::brotli: return "br";
    case Coding::gzip: return "gzip";
    case Coding::identity: break;
  }
  return {};
}

}  // namespace qx::web
