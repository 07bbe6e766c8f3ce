/*
 * Holds the fixed code tables of the demo database and writes them in one pass. The same arrays
 * answer which subjects and bureaux other demo data may use, so inserted rows and offered codes
 * cannot drift apart. Nothing here opens a transaction; the caller provides it. The arrays are
 * built during static initialisation, so the functions must not be called from another file's
 * static initialisers.
 */
#include "host/database/DemoCodeTables.h"

#include "platform/db/SqliteEngine.h"

namespace {

// One row of a code table: code, name and leafflag ('0' bottom level).
struct CodeRow {
  const char* code;
  const char* name;
  // A parent row carries '1', and DemoLeafSubjects leaves such rows out.
  const char* leafflag;
};

// A child's code starts with its parent's code: 21 and 22 belong under 2. In this table and the
// next two, one-digit codes are the parents and two-digit codes the bottom level.
const std::vector<CodeRow> kBudgetKinds = {
    {"1", "上年结转", "1"},  {"11", "上年结转资金", "0"}, {"2", "本年预算", "1"},
    {"21", "年初预算", "0"}, {"22", "追加预算", "0"},
};

const std::vector<CodeRow> kMoneyKinds = {
    {"1", "财政拨款", "1"},          {"11", "一般公共预算", "0"}, {"12", "政府性基金预算", "0"},
    {"13", "国有资本经营预算", "0"}, {"2", "财政专户", "1"},      {"21", "财政专户管理资金", "0"},
    {"3", "其他资金", "1"},          {"31", "单位资金", "0"},
};

const std::vector<CodeRow> kIncomePays = {
    {"1", "财政拨款支出", "1"},      {"11", "基本支出", "0"},
    {"12", "项目支出", "0"},         {"17", "事业收入安排支出", "0"},
    {"18", "经营收入安排支出", "0"}, {"19", "其他收入安排支出", "0"},
    {"2", "专户资金支出", "1"},      {"21", "专户基本支出", "0"},
    {"22", "专户项目支出", "0"},
};

// Codes grow from three to five to seven digits, as in 201, 20103 and 2010301, and each parent is
// listed before its children. Only the seven-digit rows are bottom level, so a new one should come
// with both of its parents. Names may repeat under different parents; the code tells them apart.
const std::vector<CodeRow> kSubjects = {
    {"201", "一般公共服务支出", "1"},
    {"20103", "政府办公厅（室）及相关机构事务", "1"},
    {"2010301", "行政运行", "0"},
    {"2010302", "一般行政管理事务", "0"},
    {"2010350", "事业运行", "0"},
    {"205", "教育支出", "1"},
    {"20501", "教育管理事务", "1"},
    {"2050101", "行政运行", "0"},
    {"2050102", "一般行政管理事务", "0"},
    {"20502", "普通教育", "1"},
    {"2050204", "高中教育", "0"},
    {"2050205", "高等教育", "0"},
    {"206", "科学技术支出", "1"},
    {"20602", "基础研究", "1"},
    {"2060201", "机构运行", "0"},
    {"2060203", "自然科学基金", "0"},
    {"20603", "应用研究", "1"},
    {"2060301", "机构运行", "0"},
    {"2060302", "社会公益研究", "0"},
    {"207", "文化旅游体育与传媒支出", "1"},
    {"20701", "文化和旅游", "1"},
    {"2070104", "图书馆", "0"},
    {"2070109", "群众文化", "0"},
    {"208", "社会保障和就业支出", "1"},
    {"20805", "行政事业单位养老支出", "1"},
    {"2080501", "行政单位离退休", "0"},
    {"2080502", "事业单位离退休", "0"},
    {"210", "卫生健康支出", "1"},
    {"21011", "行政事业单位医疗", "1"},
    {"2101101", "行政单位医疗", "0"},
    {"2101102", "事业单位医疗", "0"},
    {"213", "农林水支出", "1"},
    {"21301", "农业农村", "1"},
    {"2130101", "行政运行", "0"},
    {"2130106", "科技转化与推广服务", "0"},
    {"221", "住房保障支出", "1"},
    {"22102", "住房改革支出", "1"},
    {"2210201", "住房公积金", "0"},
    {"2210203", "购房补贴", "0"},
};

// Secrecy levels have no hierarchy, so the flag is blank and is not written to the database.
const std::vector<CodeRow> kSecrets = {
    {"1", "非涉密", ""},
    {"2", "秘密", ""},
    {"3", "机密", ""},
};

// A bureau: code, name, leafflag, useflag ('0' in use), mainBurview.
struct BureauRow {
  const char* burid;
  const char* burname;
  const char* leafflag;
  // '0' means in use, the reverse of what a flag usually suggests; '1' takes the bureau out of
  // DemoBureauxInUse.
  const char* useflag;
  const char* mainBurview;
};

// The rows include one of each kind that is not offered: 00 is a parent, 11 is out of use and 12
// has no main-budget view.
const std::vector<BureauRow> kBureaux = {
    {"00", "部机关", "1", "0", "1"},     {"01", "办公厅", "0", "0", "1"},
    {"02", "规划财务司", "0", "0", "1"}, {"03", "预算处", "0", "0", "1"},
    {"04", "国库处", "0", "0", "1"},     {"05", "综合处", "0", "0", "1"},
    {"06", "行政政法处", "0", "0", "1"}, {"07", "教科文处", "0", "0", "1"},
    {"08", "经济建设处", "0", "0", "1"}, {"09", "社会保障处", "0", "0", "1"},
    {"10", "农业处", "0", "0", "1"},     {"11", "监督检查局", "0", "1", "1"},
    {"12", "会计处", "0", "0", "0"},
};

// The statement is prepared once and run for each row. Values are bound by position, so the SQL
// must name its columns in the order code, name, leafflag.
void InsertCodeRows(sqlite3* db, const char* sql, const std::vector<CodeRow>& rows) {
  TSqliteStatement insert(db, sql);
  for (const CodeRow& row : rows)
    insert.Run(std::string(row.code), std::string(row.name), std::string(row.leafflag));
}

}  // namespace

void InsertDemoCodeTables(sqlite3* db) {
  InsertCodeRows(db, "insert into pubbudgetkind (bkid, bkname, leafflag) values (?, ?, ?)",
                 kBudgetKinds);
  InsertCodeRows(db, "insert into pubmoneykind (mid, mname, leafflag) values (?, ?, ?)",
                 kMoneyKinds);
  InsertCodeRows(db, "insert into PubIncomePay (ipid, ipname, leafflag) values (?, ?, ?)",
                 kIncomePays);
  InsertCodeRows(db, "insert into PubSubject (bid, bname, leafflag) values (?, ?, ?)", kSubjects);
  // This table takes two columns only, so it cannot go through InsertCodeRows, which binds three.
  TSqliteStatement secret(db, "insert into PubSecret (issecret, secret) values (?, ?)");
  for (const CodeRow& row : kSecrets) secret.Run(std::string(row.code), std::string(row.name));
  TSqliteStatement bureau(db,
                          "insert into PubBureaux (burid, burname, leafflag, useflag, mainBurview)"
                          " values (?, ?, ?, ?, ?)");
  // The five values follow the column order of the statement above.
  for (const BureauRow& row : kBureaux)
    bureau.Run(std::string(row.burid), std::string(row.burname), std::string(row.leafflag),
               std::string(row.useflag), std::string(row.mainBurview));
}

// Codes come back in table order, 21 of them with the rows above. Parents such as 205 and 20501
// are skipped.
std::vector<std::string> DemoLeafSubjects() {
  std::vector<std::string> codes;
  for (const CodeRow& row : kSubjects)
    if (std::string(row.leafflag) == "0") codes.push_back(row.code);
  return codes;
}

// All three conditions must hold, which leaves the ten codes 01 to 10.
std::vector<std::string> DemoBureauxInUse() {
  std::vector<std::string> codes;
  for (const BureauRow& row : kBureaux)
    if (std::string(row.leafflag) == "0" && std::string(row.useflag) == "0" &&
        std::string(row.mainBurview) == "1")
      codes.push_back(row.burid);
  return codes;
}
