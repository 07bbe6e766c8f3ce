// Read-only Windows INI file: "[section]" lines and "key=value" lines.
// The file is read once, when the object is created; a missing or
// unreadable file reads as empty. Section and key names ignore ASCII case;
// names and values are trimmed, a value between matching quotes loses them;
// lines starting with ';' are comments; CRLF or LF line ends. Text that is
// not UTF-8 is taken as GBK. The first of duplicate sections or keys counts.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/rtl/Objects.h"

class TIniFile : public TObject {
  QS_CLASS(TIniFile, TObject)

 public:
  explicit TIniFile(std::string fileName);

  const std::string& FileName() const { return fileName_; }
  std::string ReadString(const std::string& section, const std::string& key,
                         const std::string& defaultValue) const;
  // A value that is missing or no decimal integer gives the default.
  int ReadInteger(const std::string& section, const std::string& key, int defaultValue) const;
  // Read as an integer: 0 is False, any other value True.
  bool ReadBool(const std::string& section, const std::string& key, bool defaultValue) const;
  bool SectionExists(const std::string& section) const;
  bool ValueExists(const std::string& section, const std::string& key) const;

 private:
  struct Section {
    std::string name;
    std::vector<std::pair<std::string, std::string>> values;
  };
  void Parse(const std::string& text);
  const Section* FindSection(const std::string& name) const;
  const std::string* FindValue(const std::string& section, const std::string& key) const;

  std::string fileName_;
  std::vector<Section> sections_;
};
