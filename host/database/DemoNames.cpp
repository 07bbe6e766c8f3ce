/*
 * Makes names and codes from a number by arithmetic over fixed word lists, without any random
 * draws, so the same number always gives the same result. Numbers must not be negative, since they
 * become list positions through a remainder. Reordering or resizing a list changes the names of
 * existing numbers.
 */
#include "host/database/DemoNames.h"

#include <cstdio>
#include <vector>

namespace {

const std::vector<std::string> kFields = {
    "教育",         "科学技术",     "文化和旅游",   "卫生健康", "交通运输",       "水利",
    "农业农村",     "林业",         "气象",         "地震",     "海洋",           "测绘地理",
    "统计",         "审计",         "商务",         "民政",     "司法",           "体育",
    "生态环境",     "住房城乡建设", "工业和信息化", "自然资源", "应急管理",       "医疗保障",
    "市场监督管理", "广播电视",     "新闻出版",     "知识产权", "粮食和物资储备", "能源",
    "烟草专卖",     "邮政",         "文物",         "中医药",   "外汇管理",       "药品监督管理",
    "档案",         "机关事务管理", "国际发展合作", "移民管理",
};

// DepartmentName has the length of this list written in as 4, so the two must change together.
const std::vector<std::string> kDepartmentKinds = {"部", "局", "委员会", "总署"};

const std::vector<std::string> kInstitutions = {
    "信息中心",     "机关服务中心", "科学研究院",   "培训中心",     "档案馆",
    "监测中心",     "出版社",       "发展研究中心", "规划设计院",   "标准化研究院",
    "博物馆",       "图书馆",       "检测中心",     "国际合作中心", "宣传教育中心",
    "人才交流中心", "评估中心",     "质量监督站",   "研究所",       "学会",
};

const std::vector<std::string> kSections = {
    "综合办公室", "第一研究室", "第二研究室", "实验室", "分中心", "工作站", "技术部", "财务部",
};

const std::vector<std::string> kGroups = {"课题组", "监测站", "服务点", "项目组"};

const std::vector<std::string> kSurnames = {"王", "李", "张", "刘", "陈", "杨", "赵", "黄",
                                            "周", "吴", "徐", "孙", "胡", "朱", "高", "林"};
const std::vector<std::string> kGivenNames = {"伟", "芳",   "娜",   "敏", "静",   "丽",
                                              "强", "磊",   "军",   "洋", "勇",   "艳",
                                              "杰", "晓明", "建国", "红", "志强", "秀英"};

const std::vector<std::string> kProjects = {
    "信息系统运行维护", "办公设备购置", "业务用房修缮", "专项调研",     "人员培训",
    "科研专项",         "国际交流合作", "数据中心建设", "宣传教育",     "标准制定",
    "监测网络运行",     "档案数字化",   "安全生产检查", "应急物资储备", "基础设施改造",
};

// Picks from a list by number; later rounds get a numeral so names stay apart.
std::string Numbered(const std::vector<std::string>& names, int index) {
  // With the 15 project names, index 14 gives the last name plain, and index 15 gives the first
  // name again with a 2 added.
  const int count = static_cast<int>(names.size());
  std::string name = names[index % count];
  if (index >= count) name += std::to_string(index / count + 1);
  return name;
}

}  // namespace

// The field changes fastest and the kind after each full round of 40 fields: index 41 is the
// second field with the second kind. All 160 pairs are used before index 160 returns to the first
// pair with a 2 added.
std::string DepartmentName(int index) {
  const int fields = static_cast<int>(kFields.size());
  std::string name = kFields[index % fields] + kDepartmentKinds[(index / fields) % 4];
  if (index >= fields * 4) name += std::to_string(index / (fields * 4) + 1);
  return name;
}

// Below a department childNumber must be at least 2, because 2 maps to the first institution and 1
// would give a negative position. At the other levels counting starts at 1. The parent's name
// stays in front, so names grow with depth.
std::string SubUnitName(const std::string& parentName, int parentLevel, int childNumber) {
  // The department's own unit takes child number 1.
  if (parentLevel == 1) return parentName + Numbered(kInstitutions, childNumber - 2);
  if (parentLevel == 2) return parentName + Numbered(kSections, childNumber - 1);
  return parentName + Numbered(kGroups, childNumber - 1);
}

std::string OrganisationCode(int serial) {
  char code[16];
  // Multiplication and remainder come before the addition, so the body stays between 40000000 and
  // 49999999. As 7 shares no factor with 10000000, serials 0 to 9999999 all give different bodies.
  const int body = 40000000 + serial * 7 % 10000000;
  // The check character is the body's remainder by 11, with X for 10. Serial 1 gives body
  // 40000007, remainder 3 and so "40000007-3".
  std::snprintf(code, sizeof code, "%08d-%c", body, "0123456789X"[body % 11]);
  return code;
}

std::string PersonName(int index) {
  // Index 1 takes surname 1 and given name 7; index 17 takes surname 1 again but given name (119 +
  // 1) % 18 = 12. The extra step per round of 16 surnames lets all 288 pairs appear before index
  // 288 repeats the first.
  return kSurnames[index % kSurnames.size()] +
         kGivenNames[(index * 7 + index / kSurnames.size()) % kGivenNames.size()];
}

// The suffix follows any numeral that Numbered adds.
std::string ProjectName(int index) { return Numbered(kProjects, index) + "项目"; }
