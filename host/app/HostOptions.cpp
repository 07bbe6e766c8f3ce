/*
 * Turns the command-line words into a THostOptions and supplies the help text. The parser splits
 * off an inline value, handles the two switches itself and looks up every other name in a table,
 * whose entry checks the value and stores it. The checking helpers raise THostStartError with the
 * option's name in the message. A repeated option overwrites the earlier value, so the last one
 * wins.
 */
#include "host/app/HostOptions.h"

#include <charconv>
#include <functional>
#include <map>

#include "host/app/HostStartError.h"

namespace {
// The figure types the host offers: 控制数, 预算数 and 临时指标.
constexpr int kLastBTypePosition = 2;

// from_chars stops at the first character that does not fit, so the stop position must be the end
// of the text: "2024x" yields 2024 but is refused. A leading blank or plus sign and a number too
// large for int are refused as well. Both limits are allowed values.
int IntegerOf(const std::string& option, const std::string& value, int low, int high) {
  int number = 0;
  const char* end = value.data() + value.size();
  const auto [stop, error] = std::from_chars(value.data(), end, number);
  if (value.empty() || error != std::errc() || stop != end || number < low || number > high)
    throw THostStartError("选项 " + option + " 需要 " + std::to_string(low) + " 到 " +
                          std::to_string(high) + " 之间的整数，而不是 \"" + value + "\"");
  return number;
}

// The flag stays text because THostOptions keeps it that way; "01" or "true" is refused.
std::string FlagOf(const std::string& option, const std::string& value) {
  if (value != "0" && value != "1")
    throw THostStartError("选项 " + option + " 只能是 0 或 1，而不是 \"" + value + "\"");
  return value;
}

// An empty text in THostOptions means that the default applies, so an explicit "--db=" must fail
// here rather than quietly select the demo database.
std::string TextOf(const std::string& option, const std::string& value) {
  if (value.empty()) throw THostStartError("选项 " + option + " 的值不能为空");
  return value;
}

using TValueOption =
    std::function<void(THostOptions&, const std::string& option, const std::string& value)>;

// The table is built on the first call and then reused. Each entry receives the option's name only
// for use in error messages. A new option that takes a value needs an entry here and a line in
// HostUsage.
const std::map<std::string, TValueOption>& ValueOptions() {
  static const std::map<std::string, TValueOption> options = {
      {"--db", [](THostOptions& o, auto& n, auto& v) { o.DatabasePath = TextOf(n, v); }},
      {"--year", [](THostOptions& o, auto& n, auto& v) { o.Year = IntegerOf(n, v, 1900, 9999); }},
      {"--unit", [](THostOptions& o, auto& n, auto& v) { o.UnitCode = TextOf(n, v); }},
      {"--user", [](THostOptions& o, auto& n, auto& v) { o.UserId = TextOf(n, v); }},
      {"--bureau-flag", [](THostOptions& o, auto& n, auto& v) { o.BureauFlag = FlagOf(n, v); }},
      {"--bureau-source",
       [](THostOptions& o, auto& n, auto& v) { o.BureauSource = IntegerOf(n, v, 0, 1); }},
      {"--plea-flag", [](THostOptions& o, auto& n, auto& v) { o.PleaFlag = FlagOf(n, v); }},
      {"--status-flag", [](THostOptions& o, auto& n, auto& v) { o.StatusFlag = FlagOf(n, v); }},
      {"--confirm-delete",
       [](THostOptions& o, auto& n, auto& v) { o.ConfirmDeleteFlag = FlagOf(n, v); }},
      {"--btype", [](THostOptions& o, auto& n,
                     auto& v) { o.DefaultBType = IntegerOf(n, v, 0, kLastBTypePosition); }},
      {"--plugin", [](THostOptions& o, auto& n, auto& v) { o.PlugInPath = TextOf(n, v); }},
      {"--screenshot", [](THostOptions& o, auto& n, auto& v) { o.ScreenshotPath = TextOf(n, v); }},
  };
  return options;
}
}  // namespace

THostOptions ParseHostOptions(const std::vector<std::string>& args) {
  THostOptions options;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::optional<std::string> value;
    // Only the first equals sign splits, so "--db=a=b" gives the value "a=b". A word without the
    // two leading dashes is left whole.
    if (const size_t equals = name.find('=');
        name.rfind("--", 0) == 0 && equals != std::string::npos) {
      value = name.substr(equals + 1);
      name.resize(equals);
    }
    // Parsing goes on after a help request, so a bad option later on the line still raises an
    // error.
    if (name == "--help" || name == "-h") {
      options.Help = true;
      continue;
    }
    if (name == "--offscreen") {
      if (value) throw THostStartError("选项 --offscreen 不带值");
      options.Offscreen = true;
      continue;
    }
    const auto found = ValueOptions().find(name);
    if (found == ValueOptions().end())
      throw THostStartError("未知的选项 \"" + args[i] + "\"（--help 列出全部选项）");
    if (!value) {
      if (i + 1 >= args.size()) throw THostStartError("选项 " + name + " 缺少值");
      // The next word is taken as the value whatever it looks like, and the increment keeps the
      // loop from reading it again as an option.
      value = args[++i];
    }
    found->second(options, name, *value);
  }
  // Offscreen the window is seen by nobody: it would run until killed.
  if (options.Offscreen && options.ScreenshotPath.empty() && !options.Help)
    throw THostStartError(
        "选项 --offscreen 需要同时给出 --screenshot FILE（不显示的窗口只能保存为图片）");
  return options;
}

// The defaults and ranges are written out by hand; they have to follow THostOptions and the table
// above when either changes.
std::string HostUsage() {
  return "用法: quota-host [选项]\n"
         "  --db FILE              主机数据库（默认：用户数据目录中的演示数据库，首次运行时生成）\n"
         "  --year N               预算年度（默认：数据库中最近的年度）\n"
         "  --unit CODE            登录单位编码（默认：第一个六位编码的单位）\n"
         "  --user ID              登录用户（默认：该单位的第一个用户）\n"
         "  --bureau-flag 0|1      处室模式：0 开启（默认 1）\n"
         "  --bureau-source 0|1    处室来源：1 取自用户，0 在划分对话框中选择（默认 0）\n"
         "  --plea-flag 0|1        允许实拨支付（默认 0）\n"
         "  --status-flag 0|1      批量划分的状态标志（默认 1）\n"
         "  --confirm-delete 0|1   删除前确认（默认 1）\n"
         "  --btype 0|1|2          默认指标类型的位置（默认 0）\n"
         "  --plugin PATH          插件库（默认：可执行文件旁的 libQuotaScoper.so）\n"
         "  --offscreen            不使用显示器运行（需同时给出 --screenshot）\n"
         "  --screenshot FILE.png  打开窗口，保存主窗口图片后退出\n";
}
