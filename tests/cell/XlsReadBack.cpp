/*
 * Reads a workbook by handing it to a Python script and parsing what the script prints.
 * ReadXlsFile passes the embedded script to RunPython, splits each output line at its tabs and
 * lets the first field choose where the values go; cell lines have a parser of their own. The
 * field numbers used here follow the argument order of the script's print calls, so both sides
 * must change together. The script text and its error output live in temporary files that last for
 * one run.
 */
#include "XlsReadBack.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

// Prints one fact a line, fields separated by tabs; texts as JSON strings.
constexpr const char* kDumpScript = R"PY(
import json, struct, sys, xlrd, xlrd.compdoc

book = xlrd.open_workbook(sys.argv[1], formatting_info=True)
sheet = book.sheet_by_index(0)
print("size", sheet.nrows, sheet.ncols, sep="\t")
kinds = {xlrd.XL_CELL_TEXT: "text", xlrd.XL_CELL_NUMBER: "number", xlrd.XL_CELL_BLANK: "blank"}
for r in range(sheet.nrows):
    for c in range(sheet.row_len(r)):
        cell = sheet.cell(r, c)
        if cell.ctype not in kinds:
            continue
        xf = book.xf_list[cell.xf_index]
        font = book.font_list[xf.font_index]
        b = xf.border
        value = json.dumps(cell.value, ensure_ascii=False) if cell.ctype == xlrd.XL_CELL_TEXT else repr(cell.value)
        print("cell", r, c, kinds[cell.ctype], value, json.dumps(font.name, ensure_ascii=False),
              font.height // 20, font.bold, xf.alignment.hor_align, xf.alignment.vert_align,
              b.left_line_style, b.right_line_style, b.top_line_style, b.bottom_line_style,
              b.top_colour_index, sep="\t")
for rlo, rhi, clo, chi in sheet.merged_cells:
    print("merge", rlo, rhi - 1, clo, chi - 1, sep="\t")
for c, info in sheet.colinfo_map.items():
    print("colwidth", c, info.width, sep="\t")
for r, info in sheet.rowinfo_map.items():
    print("rowheight", r, info.height, sep="\t")

data = open(sys.argv[1], "rb").read()
stream = xlrd.compdoc.CompDoc(data, logfile=sys.stderr).get_named_stream("Workbook")
names = {0x26: "left", 0x27: "right", 0x28: "top", 0x29: "bottom"}
pos, extsst, sst_parts, previous = 0, None, [], None
while pos + 4 <= len(stream):
    rid, size = struct.unpack_from("<HH", stream, pos)
    body = stream[pos + 4:pos + 4 + size]
    if rid in names:
        print("margin", names[rid], struct.unpack("<d", body)[0], sep="\t")
    if rid == 0xFF:
        extsst = body
    if rid == 0xFC or (rid == 0x3C and previous in (0xFC, 0x3C)):
        sst_parts.append(body)
    previous = rid
    pos += 4 + size
ok = extsst is not None and bool(sst_parts)
if ok:
    unique = struct.unpack_from("<I", sst_parts[0], 4)[0]
    sst_counts = [len(s) for s in xlrd.book.unpack_SST_table(sst_parts, unique)[0]]
    per_bucket = struct.unpack_from("<H", extsst, 0)[0]
    for k in range((len(extsst) - 2) // 8):
        ib, offset = struct.unpack_from("<IH", extsst, 2 + 8 * k)
        record_id = struct.unpack_from("<H", stream, ib - offset)[0]
        cch = struct.unpack_from("<H", stream, ib)[0]
        ok = ok and record_id in (0xFC, 0x3C) and cch == sst_counts[k * per_bucket]
print("extsst", int(ok), sep="\t")
)PY";

// An empty field between two tabs is kept, but one after the last tab is dropped: of "a", tab,
// tab, "b" three fields come out, of "a", tab only one. An empty line gives no field at all.
std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream in(line);
  std::string field;
  while (std::getline(in, field, '\t')) fields.push_back(field);
  return fields;
}

// The reader's texts hold no quotes or escapes in these tests.
std::string Unquote(const std::string& json) { return json.substr(1, json.size() - 2); }

// Expects the 15 fields of a "cell" line; f[1] and f[2], the row and column, are left to the
// caller as the map key. A blank cell keeps the default text and number.
XlsCellFacts ParseCell(const std::vector<std::string>& f) {
  XlsCellFacts cell;
  cell.kind = f[3];
  if (cell.kind == "text") cell.text = Unquote(f[4]);
  if (cell.kind == "number") cell.number = std::stod(f[4]);
  cell.fontName = Unquote(f[5]);
  cell.fontPoints = std::stoi(f[6]);
  cell.bold = f[7] == "1";
  cell.hAlign = std::stoi(f[8]);
  cell.vAlign = std::stoi(f[9]);
  for (int i = 0; i < 4; ++i) cell.borders[i] = std::stoi(f[10 + i]);
  cell.borderColour = std::stoi(f[14]);
  return cell;
}

}  // namespace

std::string RunPython(const std::string& script, const std::vector<std::string>& args) {
  const TTempPath scriptPath("script.py");
  // The unnamed stream closes at the end of this statement, so the script is complete on disk
  // before python3 starts.
  std::ofstream(scriptPath.Path()) << script;
  const TTempPath errPath("stderr.txt");
  std::string command = "/usr/bin/python3 '" + scriptPath.Path() + "'";
  for (const auto& arg : args) command += " '" + arg + "'";
  // popen gives back standard output only; a file of its own keeps warnings and tracebacks out of
  // the facts and has them ready for the exception.
  command += " 2>'" + errPath.Path() + "'";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) throw std::runtime_error("cannot run " + command);
  std::string output;
  std::array<char, 4096> buffer;
  size_t n;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) output.append(buffer.data(), n);
  // pclose waits for the script to end, so the error file is complete when it is read below. An
  // exit code of 1 arrives here as the wait status 256, hence the plain test against 0.
  const int status = pclose(pipe);
  std::stringstream errors;
  errors << std::ifstream(errPath.Path()).rdbuf();
  if (status != 0) throw std::runtime_error("python3 failed: " + errors.str());
  return output;
}

XlsFileFacts ReadXlsFile(const std::string& path) {
  XlsFileFacts facts;
  std::stringstream lines(RunPython(kDumpScript, {path}));
  std::string line;
  while (std::getline(lines, line)) {
    const auto f = SplitTabs(line);
    if (f[0] == "size") {
      facts.rowCount = std::stoi(f[1]);
      facts.colCount = std::stoi(f[2]);
    } else if (f[0] == "cell") {
      facts.cells[{std::stoi(f[1]), std::stoi(f[2])}] = ParseCell(f);
    } else if (f[0] == "merge") {
      // The script has already lowered xlrd's exclusive ends by one: a merge of rows 0 and 1 is 0
      // and 2 in xlrd and arrives as 0 and 1.
      facts.merges.push_back({std::stoi(f[1]), std::stoi(f[2]), std::stoi(f[3]), std::stoi(f[4])});
    } else if (f[0] == "colwidth") {
      facts.colWidths[std::stoi(f[1])] = std::stoi(f[2]);
    } else if (f[0] == "rowheight") {
      facts.rowHeights[std::stoi(f[1])] = std::stoi(f[2]);
    } else if (f[0] == "margin") {
      facts.margins[f[1]] = std::stod(f[2]);
    } else if (f[0] == "extsst") {
      facts.extSstConsistent = f[1] == "1";
    }
  }
  return facts;
}

// Two objects with the same name in one test share a path, and the later one removes the earlier
// one's file; RunPython uses "script.py" and "stderr.txt" while it runs.
TTempPath::TTempPath(const std::string& name) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string prefix = info ? std::string(info->test_suite_name()) + "_" + info->name() : "cell";
  // Names of parameterised tests hold slashes, as in "Checks/DynamicTreeCheckTest", which would
  // otherwise name folders that do not exist.
  for (char& c : prefix)
    if (c == '/') c = '_';
  path_ = (std::filesystem::temp_directory_path() /
           ("qs-cell-" + std::to_string(getpid()) + "-" + prefix + "_" + name))
              .string();
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

TTempPath::~TTempPath() {
  // With an error code the removal reports a failure instead of throwing it; an exception leaving
  // a destructor would end the program.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}
