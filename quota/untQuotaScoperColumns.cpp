/*
 * Turns two constant tables into the column definitions of the quota grid and the division grid.
 * Both public functions hand their table to one builder, which makes the definitions in table
 * order, so moving a row changes the index of the rows it passes. The field names are those that
 * BudgetGridSql and DividGridSql select, so a field renamed here must be renamed there too.
 */
#include "quota/untQuotaScoperColumns.h"

#include <span>

namespace {
constexpr uint8_t kHidden = 0;

// The members follow the order of the brace lists below, while NewDTFieldType takes the caption
// before the field and Shown before Kind. Kind and Shown have the same type, so swapping them
// would still compile.
struct TColumnRow {
  const char* Field;
  const char* Caption;
  uint8_t Kind;
  int32_t Width;
  uint8_t Shown;
  int32_t Output;
};

// One definition per row; the position is the row's index.
TDTFieldTypes NewFieldTypes(std::span<const TColumnRow> rows) {
  TDTFieldTypes fields;
  fields.reserve(rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    const TColumnRow& row = rows[i];
    // The index comes from the loop, so the rows carry no numbers: in both tables chk gets 0,
    // btype 1 and NumId 23.
    fields.push_back(NewDTFieldType(row.Caption, row.Field, row.Shown, row.Kind, row.Width,
                                    static_cast<int32_t>(i), row.Output, 0));
  }
  return fields;
}

// burid and burname are carried hidden, so that the divide and the batch
// division find the quota's bureau in bureau mode; the row number must
// stay the last column.
constexpr TColumnRow kBudgetColumns[] = {
    {"chk", "", fdkCheckBox, 20, kFieldShown, 1},
    {"btype", "指标类型", fdkText, 60, kHidden, 1},
    {"eid", "预算编码", fdkText, 90, kFieldShown, 1},
    {"ecode", "组织机构代码", fdkText, 95, kHidden, 1},
    {"ename", "单位名称", fdkText, 180, kFieldShown, 1},
    {"bid", "科目编码", fdkText, 60, kFieldShown, 5},
    {"bname", "科目名称", fdkText, 130, kFieldShown, 1},
    {"iid", "项目编码", fdkText, 100, kFieldShown, 1},
    {"iname", "项目名称", fdkText, 150, kFieldShown, 1},
    {"mid", "资金性质编码", fdkText, 60, kHidden, 1},
    {"mname", "资金性质", fdkText, 80, kFieldShown, 1},
    {"bkid", "预算来源编码", fdkText, 60, kHidden, 1},
    {"bkname", "预算来源", fdkText, 80, kFieldShown, 1},
    {"ipid", "收支管理编码", fdkText, 60, kHidden, 1},
    {"ipname", "收支管理", fdkText, 70, kFieldShown, 1},
    {"issecret", "涉密", fdkText, 90, kHidden, 1},
    {"secret", "密级", fdkText, 60, kFieldShown, 0},
    {"budgmoney", "控制金额(万元)", fdkNumber, 120, kFieldShown, 1},
    {"splitmoney", "已划分金额(万元)", fdkNumber, 120, kFieldShown, 1},
    {"sparemoney", "剩余金额(万元)", fdkNumber, 120, kFieldShown, 1},
    {"duemoney", "财政金额(万元)", fdkNumber, 120, kHidden, 1},
    {"burid", "处室编码", fdkText, 60, kHidden, 0},
    {"burname", "处室", fdkText, 80, kHidden, 0},
    {"NumId", "序号", fdkText, 80, kFieldShown, 0},
};

// The rows of this grid share one quota, so the unit columns eid, ecode and ename are hidden here
// though the quota grid shows eid and ename. What tells the divisions apart, budgid, pname and
// budgmoney, is shown.
constexpr TColumnRow kDividColumns[] = {
    {"chk", "", fdkCheckBox, 20, kHidden, 1},
    {"btype", "指标类型", fdkText, 60, kHidden, 1},
    {"budgid", "编号", fdkText, 50, kFieldShown, 1},
    {"eid", "预算编码", fdkText, 90, kHidden, 1},
    {"ecode", "组织机构代码", fdkText, 95, kHidden, 1},
    {"ename", "单位名称", fdkText, 180, kHidden, 1},
    {"bid", "科目编码", fdkText, 60, kFieldShown, 5},
    {"bname", "科目名称", fdkText, 130, kFieldShown, 1},
    {"iid", "项目编码", fdkText, 100, kFieldShown, 1},
    {"iname", "项目名称", fdkText, 150, kFieldShown, 1},
    {"mid", "资金性质编码", fdkText, 60, kHidden, 1},
    {"mname", "资金性质", fdkText, 80, kFieldShown, 1},
    {"bkid", "预算来源编码", fdkText, 60, kHidden, 1},
    {"bkname", "预算来源", fdkText, 80, kFieldShown, 1},
    {"pid", "支付方式编码", fdkText, 60, kHidden, 1},
    {"pname", "支付方式", fdkText, 80, kFieldShown, 1},
    {"ipid", "收支管理编码", fdkText, 60, kHidden, 1},
    {"ipname", "收支管理", fdkText, 70, kFieldShown, 1},
    {"budgmoney", "指标金额(万元)", fdkNumber, 120, kFieldShown, 1},
    {"inputdate", "划分日期", fdkText, 70, kHidden, 1},
    {"username", "划分人", fdkText, 70, kHidden, 1},
    {"issecret", "涉密", fdkText, 90, kHidden, 1},
    {"secret", "密级", fdkText, 60, kFieldShown, 0},
    {"NumId", "序号", fdkText, 80, kFieldShown, 0},
};
}  // namespace

// The span takes its length from the array, so a row added to the table needs no count changed.
TDTFieldTypes NewBudgetFieldTypes() { return NewFieldTypes(kBudgetColumns); }

TDTFieldTypes NewDividFieldTypes() { return NewFieldTypes(kDividColumns); }
