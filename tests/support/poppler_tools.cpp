/*
 * Runs a poppler tool on a PDF held in memory and cuts the printed text into pages, lines or words
 * for comparison. The PDF passes through a temporary file named after the running test, so this
 * works only inside a test.
 */
#include "support/poppler_tools.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace qx::test {

std::string testTempPath(const std::string& suffix) {
  return testing::TempDir() + "qx_" + std::to_string(getpid()) + "_" +
         testing::UnitTest::GetInstance()->current_test_info()->name() + suffix;
}

std::string popplerOutput(const std::string& command, const std::string& pdf) {
  const std::string toStandardOutput = command.starts_with("pdftotext") ? " -" : "";
  const std::string path = testTempPath(".pdf");
  // The unnamed stream is destroyed at the end of this statement, so the file is complete before
  // the tool opens it.
  std::ofstream(path, std::ios::binary) << pdf;
  std::string out;
  FILE* pipe = popen((command + " '" + path + "'" + toStandardOutput + " 2>&1").c_str(), "r");
  if (pipe != nullptr) {
    char chunk[4096];
    for (size_t n; (n = fread(chunk, 1, sizeof chunk, pipe)) > 0;) out.append(chunk, n);
    pclose(pipe);
  }
  std::remove(path.c_str());
  return out;
}

std::vector<std::string> pagesOf(const std::string& text) {
  std::vector<std::string> pages;
  std::istringstream in(text);
  // A form feed at the very end adds no empty page: "A\fB\f" gives two pages.
  for (std::string page; std::getline(in, page, '\f');) pages.push_back(page);
  return pages;
}

std::vector<std::string> squeezedLines(const std::string& page) {
  std::vector<std::string> lines;
  std::istringstream in(page);
  for (std::string line; std::getline(in, line);) {
    std::erase(line, ' ');
    lines.push_back(line);
  }
  return lines;
}

bool hasLine(const std::vector<std::string>& lines, const std::string& wanted) {
  // Whole lines are compared, so text wanted from squeezedLines must be written without blanks.
  return std::find(lines.begin(), lines.end(), wanted) != lines.end();
}

std::vector<std::string> wordsOf(const std::string& page) {
  std::vector<std::string> words;
  std::istringstream in(page);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

}  // namespace qx::test
