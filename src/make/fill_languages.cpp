/*
 * Scales twelve tables of letter percentages to shares at compile time and offers them as
 * languages, found by code or listed together. Each table passes through shares() into an array of
 * its own, and kLanguages ties that array to a code, a name and a script. The spans in kLanguages
 * point at those arrays, which last as long as the program, so a FillLanguage may be copied and
 * kept. A new language takes a table, a line that scales it and a row in kLanguages; the lookup
 * and the list of codes then follow by themselves.
 */
#include "make/fill_languages.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>

namespace qx {

namespace {

// Each language's letters with their shares of running text in per cent, as
// the published counts give them, rounded; shares() scales them to add up
// to 1. The letters with marks count apart from their base letters.

constexpr LetterShare kEnglish[] = {
    {U'A', 8.167}, {U'B', 1.492}, {U'C', 2.782}, {U'D', 4.253}, {U'E', 12.702}, {U'F', 2.228}, {U'G', 2.015},
    {U'H', 6.094}, {U'I', 6.966}, {U'J', 0.153}, {U'K', 0.772}, {U'L', 4.025},  {U'M', 2.406}, {U'N', 6.749},
    {U'O', 7.507}, {U'P', 1.929}, {U'Q', 0.095}, {U'R', 5.987}, {U'S', 6.327},  {U'T', 9.056}, {U'U', 2.758},
    {U'V', 0.978}, {U'W', 2.360}, {U'X', 0.150}, {U'Y', 1.974}, {U'Z', 0.074},
};

// Ñ has a row of its own so that a grid with its letters kept can draw it. Where letters are
// folded, languageFillAlphabet() adds its 0.311 to the 6.712 of N.
constexpr LetterShare kSpanish[] = {
    {U'A', 11.525}, {U'Á', 0.502}, {U'B', 2.215}, {U'C', 4.019}, {U'D', 5.010}, {U'E', 12.181}, {U'É', 0.433},
    {U'F', 0.692},  {U'G', 1.768}, {U'H', 0.703}, {U'I', 6.247}, {U'Í', 0.725}, {U'J', 0.493},  {U'K', 0.011},
    {U'L', 4.967},  {U'M', 3.157}, {U'N', 6.712}, {U'Ñ', 0.311}, {U'O', 8.683}, {U'Ó', 0.827},  {U'P', 2.510},
    {U'Q', 0.877},  {U'R', 6.871}, {U'S', 7.977}, {U'T', 4.632}, {U'U', 2.927}, {U'Ú', 0.168},  {U'Ü', 0.012},
    {U'V', 1.138},  {U'W', 0.017}, {U'X', 0.215}, {U'Y', 1.008}, {U'Z', 0.467},
};

constexpr LetterShare kFrench[] = {
    {U'A', 7.636},  {U'À', 0.486}, {U'Â', 0.051}, {U'B', 0.901}, {U'C', 3.260}, {U'Ç', 0.085}, {U'D', 3.669},
    {U'E', 14.715}, {U'É', 1.504}, {U'È', 0.271}, {U'Ê', 0.218}, {U'Ë', 0.008}, {U'F', 1.066}, {U'G', 0.866},
    {U'H', 0.737},  {U'I', 7.529}, {U'Î', 0.045}, {U'Ï', 0.005}, {U'J', 0.613}, {U'K', 0.074}, {U'L', 5.456},
    {U'M', 2.968},  {U'N', 7.095}, {U'O', 5.796}, {U'Ô', 0.023}, {U'Œ', 0.018}, {U'P', 2.521}, {U'Q', 1.362},
    {U'R', 6.693},  {U'S', 7.948}, {U'T', 7.244}, {U'U', 6.311}, {U'Ù', 0.058}, {U'Û', 0.060}, {U'V', 1.838},
    {U'W', 0.049},  {U'X', 0.427}, {U'Y', 0.128}, {U'Z', 0.326},
};

// ß stands among the capitals because it has no capital of one character in these letters. Folded
// to SS it counts twice, so S weighs 7.270 + 2 x 0.307 = 7.884 in these per cents, and the folded
// weights add up to slightly more than the shares did.
constexpr LetterShare kGerman[] = {
    {U'A', 6.516}, {U'Ä', 0.578}, {U'B', 1.886}, {U'C', 2.732}, {U'D', 5.076}, {U'E', 16.396},
    {U'F', 1.656}, {U'G', 3.009}, {U'H', 4.577}, {U'I', 6.550}, {U'J', 0.268}, {U'K', 1.417},
    {U'L', 3.437}, {U'M', 2.534}, {U'N', 9.776}, {U'O', 2.594}, {U'Ö', 0.443}, {U'P', 0.670},
    {U'Q', 0.018}, {U'R', 7.003}, {U'S', 7.270}, {U'ß', 0.307}, {U'T', 6.154}, {U'U', 4.166},
    {U'Ü', 0.995}, {U'V', 0.846}, {U'W', 1.921}, {U'X', 0.034}, {U'Y', 0.039}, {U'Z', 1.134},
};

// The letters rule can change which letter leads: kept, E is ahead of A with 11.792 to 11.745;
// with À folded to A, and È and É to E, A is ahead with 12.380 to 12.075.
constexpr LetterShare kItalian[] = {
    {U'A', 11.745}, {U'À', 0.635}, {U'B', 0.927}, {U'C', 4.501}, {U'D', 3.736}, {U'E', 11.792},
    {U'È', 0.263},  {U'É', 0.020}, {U'F', 1.153}, {U'G', 1.644}, {U'H', 0.636}, {U'I', 10.143},
    {U'Ì', 0.030},  {U'J', 0.011}, {U'K', 0.009}, {U'L', 6.510}, {U'M', 2.512}, {U'N', 6.883},
    {U'O', 9.832},  {U'Ò', 0.050}, {U'P', 3.056}, {U'Q', 0.505}, {U'R', 6.367}, {U'S', 4.981},
    {U'T', 5.623},  {U'U', 3.011}, {U'Ù', 0.166}, {U'V', 2.097}, {U'W', 0.033}, {U'X', 0.003},
    {U'Y', 0.020},  {U'Z', 1.181},
};

constexpr LetterShare kPortuguese[] = {
    {U'A', 14.634}, {U'Á', 0.118}, {U'Â', 0.562},  {U'Ã', 0.733}, {U'À', 0.072}, {U'B', 1.043}, {U'C', 3.882},
    {U'Ç', 0.530},  {U'D', 4.992}, {U'E', 12.570}, {U'É', 0.337}, {U'Ê', 0.450}, {U'F', 1.023}, {U'G', 1.303},
    {U'H', 0.781},  {U'I', 6.186}, {U'Í', 0.132},  {U'J', 0.397}, {U'K', 0.015}, {U'L', 2.779}, {U'M', 4.738},
    {U'N', 4.446},  {U'O', 9.735}, {U'Ó', 0.296},  {U'Ô', 0.635}, {U'Õ', 0.040}, {U'P', 2.523}, {U'Q', 1.204},
    {U'R', 6.530},  {U'S', 6.805}, {U'T', 4.336},  {U'U', 3.639}, {U'Ú', 0.207}, {U'V', 1.575}, {U'W', 0.037},
    {U'X', 0.253},  {U'Y', 0.006}, {U'Z', 0.470},
};

// IJ is written with I and J.
constexpr LetterShare kDutch[] = {
    {U'A', 7.486}, {U'B', 1.584}, {U'C', 1.242}, {U'D', 5.933}, {U'E', 18.910}, {U'F', 0.805}, {U'G', 3.403},
    {U'H', 2.380}, {U'I', 6.499}, {U'J', 1.461}, {U'K', 2.248}, {U'L', 3.568},  {U'M', 2.213}, {U'N', 10.032},
    {U'O', 6.063}, {U'P', 1.570}, {U'Q', 0.009}, {U'R', 6.411}, {U'S', 3.730},  {U'T', 6.790}, {U'U', 1.990},
    {U'V', 2.850}, {U'W', 1.520}, {U'X', 0.036}, {U'Y', 0.035}, {U'Z', 1.390},
};

// Σ counts the final sigma too.
constexpr LetterShare kGreek[] = {
    {U'Α', 12.0}, {U'Β', 0.7}, {U'Γ', 1.7}, {U'Δ', 1.8}, {U'Ε', 8.0}, {U'Ζ', 0.4}, {U'Η', 5.0},  {U'Θ', 1.3},
    {U'Ι', 9.0},  {U'Κ', 4.0}, {U'Λ', 2.7}, {U'Μ', 3.4}, {U'Ν', 6.6}, {U'Ξ', 0.4}, {U'Ο', 9.8},  {U'Π', 4.0},
    {U'Ρ', 4.4},  {U'Σ', 7.9}, {U'Τ', 8.0}, {U'Υ', 4.4}, {U'Φ', 0.8}, {U'Χ', 1.2}, {U'Ψ', 0.15}, {U'Ω', 2.0},
};

// The letters must be Cyrillic code points, though several look like Latin ones: a Latin A typed
// here would compile and be drawn as a Latin letter. Folding touches Latin letters alone, so Е and
// Ё stay apart under either rule.
constexpr LetterShare kRussian[] = {
    {U'А', 8.01}, {U'Б', 1.59},  {U'В', 4.54}, {U'Г', 1.70}, {U'Д', 2.98}, {U'Е', 8.45}, {U'Ё', 0.04},
    {U'Ж', 0.94}, {U'З', 1.65},  {U'И', 7.35}, {U'Й', 1.21}, {U'К', 3.49}, {U'Л', 4.40}, {U'М', 3.21},
    {U'Н', 6.70}, {U'О', 10.97}, {U'П', 2.81}, {U'Р', 4.73}, {U'С', 5.47}, {U'Т', 6.26}, {U'У', 2.62},
    {U'Ф', 0.26}, {U'Х', 0.97},  {U'Ц', 0.48}, {U'Ч', 1.44}, {U'Ш', 0.73}, {U'Щ', 0.36}, {U'Ъ', 0.04},
    {U'Ы', 1.90}, {U'Ь', 1.74},  {U'Э', 0.32}, {U'Ю', 0.64}, {U'Я', 2.01},
};

constexpr LetterShare kUkrainian[] = {
    {U'А', 8.3}, {U'Б', 1.6}, {U'В', 5.4}, {U'Г', 1.6}, {U'Ґ', 0.01}, {U'Д', 3.4}, {U'Е', 4.9},
    {U'Є', 0.7}, {U'Ж', 0.9}, {U'З', 2.3}, {U'И', 6.1}, {U'І', 5.7},  {U'Ї', 0.8}, {U'Й', 1.2},
    {U'К', 3.8}, {U'Л', 3.6}, {U'М', 3.2}, {U'Н', 6.6}, {U'О', 9.4},  {U'П', 2.9}, {U'Р', 4.7},
    {U'С', 4.2}, {U'Т', 5.4}, {U'У', 3.6}, {U'Ф', 0.3}, {U'Х', 1.1},  {U'Ц', 0.6}, {U'Ч', 1.3},
    {U'Ш', 0.8}, {U'Щ', 0.4}, {U'Ь', 1.6}, {U'Ю', 0.8}, {U'Я', 2.3},
};

// Q, V and X belong only to borrowed words.
constexpr LetterShare kPolish[] = {
    {U'A', 10.503}, {U'Ą', 0.699}, {U'B', 1.740}, {U'C', 3.895}, {U'Ć', 0.743}, {U'D', 3.725}, {U'E', 7.352},
    {U'Ę', 1.035},  {U'F', 0.143}, {U'G', 1.731}, {U'H', 1.015}, {U'I', 8.328}, {U'J', 1.836}, {U'K', 2.753},
    {U'L', 2.564},  {U'Ł', 2.109}, {U'M', 2.515}, {U'N', 6.237}, {U'Ń', 0.362}, {U'O', 6.667}, {U'Ó', 1.141},
    {U'P', 2.445},  {U'R', 5.243}, {U'S', 5.224}, {U'Ś', 0.814}, {U'T', 2.475}, {U'U', 2.062}, {U'W', 5.813},
    {U'Y', 3.206},  {U'Z', 4.852}, {U'Ź', 0.078}, {U'Ż', 0.706},
};

// Å, Ä and Ö close the Swedish alphabet, so they come last here, while the German table has Ä
// after A. The order serves readers of the span; the fill's weights do not depend on it.
constexpr LetterShare kSwedish[] = {
    {U'A', 9.383}, {U'B', 1.535}, {U'C', 1.486}, {U'D', 4.702}, {U'E', 10.149}, {U'F', 2.027},
    {U'G', 2.862}, {U'H', 2.090}, {U'I', 5.817}, {U'J', 0.614}, {U'K', 3.140},  {U'L', 5.275},
    {U'M', 3.471}, {U'N', 8.542}, {U'O', 4.482}, {U'P', 1.839}, {U'Q', 0.020},  {U'R', 8.431},
    {U'S', 6.590}, {U'T', 7.691}, {U'U', 1.919}, {U'V', 2.415}, {U'W', 0.142},  {U'X', 0.159},
    {U'Y', 0.708}, {U'Z', 0.070}, {U'Å', 1.338}, {U'Ä', 1.797}, {U'Ö', 1.305},
};

// N is deduced from the table, so a letter can be added without changing a count. The percentages
// must not add up to 0: the results are constexpr, and a division by zero would stop the build.
template <std::size_t N>
constexpr std::array<LetterShare, N> shares(const LetterShare (&percents)[N]) {
  // The whole total is needed before the first division. The Greek table adds up to 99.65, so Α
  // becomes 12.0 / 99.65, about 0.1204, rather than 0.12.
  double total = 0;
  for (const LetterShare& p : percents) total += p.share;
  std::array<LetterShare, N> scaled{};
  for (std::size_t i = 0; i < N; ++i) scaled[i] = {percents[i].letter, percents[i].share / total};
  return scaled;
}

// These are named objects, not temporaries, because the spans in kLanguages need arrays that
// outlive the table's initialization.
constexpr auto kEnglishShares = shares(kEnglish);
constexpr auto kSpanishShares = shares(kSpanish);
constexpr auto kFrenchShares = shares(kFrench);
constexpr auto kGermanShares = shares(kGerman);
constexpr auto kItalianShares = shares(kItalian);
constexpr auto kPortugueseShares = shares(kPortuguese);
constexpr auto kDutchShares = shares(kDutch);
constexpr auto kGreekShares = shares(kGreek);
constexpr auto kRussianShares = shares(kRussian);
constexpr auto kUkrainianShares = shares(kUkrainian);
constexpr auto kPolishShares = shares(kPolish);
constexpr auto kSwedishShares = shares(kSwedish);

// The order of the rows is the order callers see in fillLanguages() and fillLanguageCodes(). Codes
// must be in small letters, since the lookup lowers only what was typed, and must differ, since it
// stops at the first match.
constexpr FillLanguage kLanguages[] = {
    {"en", "English", Script::latin, kEnglishShares},
    {"es", "Español", Script::latin, kSpanishShares},
    {"fr", "Français", Script::latin, kFrenchShares},
    {"de", "Deutsch", Script::latin, kGermanShares},
    {"it", "Italiano", Script::latin, kItalianShares},
    {"pt", "Português", Script::latin, kPortugueseShares},
    {"nl", "Nederlands", Script::latin, kDutchShares},
    {"el", "Ελληνικά", Script::greek, kGreekShares},
    {"ru", "Русский", Script::cyrillic, kRussianShares},
    {"uk", "Українська", Script::cyrillic, kUkrainianShares},
    {"pl", "Polski", Script::latin, kPolishShares},
    {"sv", "Svenska", Script::latin, kSwedishShares},
};

}  // namespace

std::span<const FillLanguage> fillLanguages() { return kLanguages; }

// Compares whole codes, so "e" and "eng" find nothing, nor does an empty code. Only the typed side
// is lowered: "ES" becomes "es" and matches. The cast to unsigned char matters because
// std::tolower is undefined for the negative values a byte beyond ASCII may have as a char.
std::optional<FillLanguage> fillLanguageNamed(std::string_view code) {
  const auto* found = std::ranges::find_if(kLanguages, [code](const FillLanguage& l) {
    return std::ranges::equal(
        l.code, code, [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
  });
  if (found == std::end(kLanguages)) return std::nullopt;
  // The copy is shallow: its texts and its span still refer to the static data.
  return *found;
}

std::string fillLanguageCodes() {
  std::string codes;
  for (const FillLanguage& l : kLanguages) {
    // The separator goes before every code but the first, so none trails at the end.
    if (!codes.empty()) codes += ", ";
    codes += l.code;
  }
  return codes;
}

}  // namespace qx
