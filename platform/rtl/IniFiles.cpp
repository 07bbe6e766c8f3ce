/*
 * Loads an INI file into memory when the object is built and answers every look-up from that copy.
 * The bytes are decoded to UTF-8 as a whole, then parsed line by line into sections_ in file
 * order. The readers all search through FindValue, from the front and without an index. Later
 * changes to the file on disk are not seen.
 */
#include "platform/rtl/IniFiles.h"

#include <fstream>
#include <sstream>

#include "platform/rtl/Gbk.h"
#include "platform/rtl/Text.h"
#include "platform/rtl/Utf8.h"

QS_IMPLEMENT_CLASS(TIniFile, TObject)

namespace {

std::string ReadWholeFile(const std::string& fileName) {
  std::ifstream file(fileName, std::ios::binary);
  // An unopened file yields no text, so no sections exist and each read returns its default.
  if (!file) return {};
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

std::string AsUtf8(std::string bytes) {
  static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  // The mark must go before parsing, or a '[' on the first line would not be its first character.
  if (bytes.starts_with(kByteOrderMark)) bytes.erase(0, kByteOrderMark.size());
  // The choice covers the whole text: one invalid sequence makes all of it decode as GBK.
  return IsValidUtf8(bytes) ? bytes : GbkToUtf8Replacing(bytes);
}

// A value between matching double or single quotes loses them, as the
// Windows profile functions do.
std::string Unquoted(std::string value) {
  // The length test keeps a lone quote from serving as both opening and closing one.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

}  // namespace

TIniFile::TIniFile(std::string fileName) : fileName_(std::move(fileName)) {
  Parse(AsUtf8(ReadWholeFile(fileName_)));
}

void TIniFile::Parse(const std::string& text) {
  std::istringstream lines(text);
  std::string rawLine;
  Section* current = nullptr;
  while (std::getline(lines, rawLine)) {
    const std::string line = Trim(rawLine);
    if (line.empty() || line[0] == ';') continue;
    if (line[0] == '[') {
      const size_t close = line.find(']');
      // Without a closing ']' the rest of the line is the name, so "[Main" opens "Main"; text
      // after a ']' is ignored.
      const std::string name =
          Trim(line.substr(1, close == std::string::npos ? std::string::npos : close - 1));
      sections_.push_back({name, {}});
      // Adding a section may move the others in memory, so the pointer is taken anew after each
      // push_back.
      current = &sections_.back();
      continue;
    }
    const size_t equals = line.find('=');
    // Keys ahead of the first section and lines without '=' are dropped silently.
    if (current == nullptr || equals == std::string::npos) continue;
    // The first '=' splits, so "a=b=c" has the value "b=c". Trimming comes before unquoting, which
    // preserves blanks inside the quotes.
    current->values.emplace_back(Trim(line.substr(0, equals)),
                                 Unquoted(Trim(line.substr(equals + 1))));
  }
}

const TIniFile::Section* TIniFile::FindSection(const std::string& name) const {
  for (const Section& section : sections_) {
    if (SameText(section.name, name)) return &section;
  }
  return nullptr;
}

const std::string* TIniFile::FindValue(const std::string& section, const std::string& key) const {
  const Section* found = FindSection(section);
  if (found == nullptr) return nullptr;
  for (const auto& [name, value] : found->values) {
    if (SameText(name, key)) return &value;
  }
  return nullptr;
}

std::string TIniFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& defaultValue) const {
  const std::string* value = FindValue(section, key);
  // A key that is present with an empty value returns the empty text, not the default.
  return value ? *value : defaultValue;
}

int TIniFile::ReadInteger(const std::string& section, const std::string& key,
                          int defaultValue) const {
  const std::string* value = FindValue(section, key);
  return value ? StrToIntDef(*value, defaultValue) : defaultValue;
}

bool TIniFile::ReadBool(const std::string& section, const std::string& key,
                        bool defaultValue) const {
  // Words such as "yes" are no integers and therefore give the default.
  return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

bool TIniFile::SectionExists(const std::string& section) const {
  return FindSection(section) != nullptr;
}

bool TIniFile::ValueExists(const std::string& section, const std::string& key) const {
  return FindValue(section, key) != nullptr;
}
