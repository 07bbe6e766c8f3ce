// Reads a written .xls file back with an independent reader (python3-xlrd)
// and answers what that reader sees.
#pragma once

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

struct XlsCellFacts {
  std::string kind;  // "text", "number" or "blank"
  std::string text;
  double number = 0;
  std::string fontName;
  int fontPoints = 0;
  bool bold = false;
  int hAlign = 0;                // 0 general, 1 left, 2 centre, 3 right
  int vAlign = 0;                // 0 top, 1 centre, 2 bottom
  std::array<int, 4> borders{};  // line styles: left, right, top, bottom
  int borderColour = 0;          // palette index of the top line
};

struct XlsFileFacts {
  int rowCount = 0;
  int colCount = 0;
  std::map<std::pair<int, int>, XlsCellFacts> cells;  // by (row, column)
  // Merged blocks as (first row, last row, first column, last column).
  std::vector<std::array<int, 4>> merges;
  std::map<int, int> colWidths;           // 1/256 of a character
  std::map<int, int> rowHeights;          // twips
  std::map<std::string, double> margins;  // "left", "right", "top", "bottom", in inches
  // Every entry of the EXTSST index points at the start of its string.
  bool extSstConsistent = false;
};

// Raises std::runtime_error with the reader's message when it cannot read
// the file (or python3-xlrd is missing).
XlsFileFacts ReadXlsFile(const std::string& path);

// Runs a python3 script with the given arguments and answers its output;
// raises std::runtime_error when it fails.
std::string RunPython(const std::string& script, const std::vector<std::string>& args);

// A path in the system's temporary folder, named after the test program's
// process and the running test, so that no other run meets it; whatever is
// there (a file or a folder) is removed when the object goes.
class TTempPath {
 public:
  explicit TTempPath(const std::string& name);
  ~TTempPath();
  TTempPath(const TTempPath&) = delete;
  TTempPath& operator=(const TTempPath&) = delete;

  const std::string& Path() const { return path_; }
  operator const std::string&() const { return path_; }

 private:
  std::string path_;
};
