/*
 * Builds everything a plug-in call needs from the options and the database. The constructor opens
 * the connection, settles the login, fills the user and unit lists from it, and finally links the
 * records together by address. Database errors come out as THostStartError with the database path
 * in front. The records point at members of the session, so it must outlive their use.
 */
#include "host/app/HostSession.h"

#include <functional>

#include "host/app/HostStartError.h"
#include "platform/db/ADOQuery.h"
#include "platform/db/ConnectionString.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Text.h"
#include "shell/CountedText.h"

namespace {
// The first row of a query on "Def"; false when there is none.
bool FirstRow(TAdoConn* def, const std::string& sql, const std::function<void(TADOQuery&)>& read) {
  // The query is owned by this function, so the reader must take its values out before it returns.
  TOwned<TADOQuery> query(New<TADOQuery>(nullptr));
  query->SetConnection(def);
  query->SetSQLText(sql);
  query->Open();
  if (query->IsEmpty()) return false;
  read(*query);
  return true;
}
}  // namespace

// ReadLogin has to come before the two lists, which are built from login_. SetOptions follows the
// steps that raise THostStartError: the destructor does not run after a throwing constructor, so
// texts allocated earlier would not be freed.
THostSession::THostSession(const THostOptions& options, const std::string& databasePath,
                           TApplication* application, TScreen* screen)
    : manager_(New<TDbManager>(nullptr)) {
  manager_->SetConnectionString("Provider=SQLite;Data Source=" +
                                QuotedConnectionValue(databasePath));
  // The errors ReadLogin raises itself are THostStartError, which this handler does not catch, so
  // they pass on without the database path.
  try {
    def_ = manager_->GetConnection("Def");
    def_->Open();
    ReadLogin(options);
  } catch (const Exception& e) {
    throw THostStartError("数据库 " + databasePath + "：" + e.Message());
  }
  // Positions matter: the user's code is at 0, the name at 1 and the bureau at 7, with blanks
  // between. A user without a bureau gets Null there, not an empty text.
  userInfo_ = std::make_unique<THostValueList>(std::vector<Variant>{
      Variant(login_.UserId), Variant(login_.UserName), Variant(), Variant(), Variant(), Variant(),
      Variant(), login_.BureauId.empty() ? Variant::Null() : Variant(login_.BureauId)});
  // Here the code is at 0, the name at 3 and the class at 4.
  unitInfo_ = std::make_unique<THostValueList>(
      std::vector<Variant>{Variant(login_.UnitCode), Variant(), Variant(), Variant(login_.UnitName),
                           Variant(login_.UnitClass)});
  SetOptions(options);
  context_ = {login_.Year, manager_.get(), nullptr, userInfo_.get(), &options_, unitInfo_.get()};
  info_.Handle = kPlugInHandle;
  callRecord_ = {&context_, &info_, &notify_, application, screen};
}

// These are the four texts SetOptions allocated; another counted text added there must be freed
// here too.
THostSession::~THostSession() {
  for (TCountedText* option : {&options_.ConfirmDeleteFlag, &options_.PleaFlag,
                               &options_.StatusFlag, &options_.BureauFlag})
    FreeCountedText(*option);
}

void THostSession::ReadLogin(const THostOptions& options) {
  // The comparison is 0 for a six-character code and 1 otherwise, so "101001" sorts ahead of
  // "001". A shorter or longer code is still chosen when no six-character one exists.
  const std::string unitWhere = options.UnitCode.empty()
                                    ? " order by length(eid) <> 6, eid"
                                    : " where eid = " + QuotedStr(options.UnitCode);
  if (!FirstRow(def_, "select eid, ename, deptclass from pubdept" + unitWhere, [&](TADOQuery& q) {
        login_.UnitCode = q.FieldByName("eid")->AsString();
        login_.UnitName = q.FieldByName("ename")->AsString();
        login_.UnitClass = q.FieldByName("deptclass")->AsInteger();
      }))
    throw THostStartError(options.UnitCode.empty() ? "数据库中没有任何单位"
                                                   : "单位 " + options.UnitCode + " 不存在");
  // Without a chosen user, those of the login unit sort first, but any other user serves if the
  // unit has none; coalesce makes a null unit compare as different. A user named in the options is
  // not checked against the unit.
  const std::string userWhere =
      options.UserId.empty()
          ? " order by coalesce(eid, '') <> " + QuotedStr(login_.UnitCode) + ", userid"
          : " where userid = " + QuotedStr(options.UserId);
  if (!FirstRow(def_, "select userid, username, burid from sysuser" + userWhere, [&](TADOQuery& q) {
        login_.UserId = q.FieldByName("userid")->AsString();
        login_.UserName = q.FieldByName("username")->AsString();
        login_.BureauId = q.FieldByName("burid")->AsString();
      }))
    throw THostStartError(options.UserId.empty() ? "数据库中没有任何用户"
                                                 : "用户 " + options.UserId + " 不存在");
  // A chosen year must have at least one quota. If it has none, the years that do are gathered for
  // the message.
  if (options.Year) {
    login_.Year = *options.Year;
    const std::string year = std::to_string(login_.Year);
    if (FirstRow(def_, "select 1 from busibudget where datayear = " + year + " limit 1",
                 [](TADOQuery&) {}))
      return;
    std::string years;
    FirstRow(def_,
             "select group_concat(datayear, '、') as years from"
             " (select distinct datayear from busibudget order by datayear)",
             [&](TADOQuery& q) { years = q.FieldByName("years")->AsString(); });
    throw THostStartError("数据库中没有 " + year + " 年度的指标" +
                          (years.empty() ? "" : "（有指标的年度：" + years + "）"));
  }
  // max over an empty table still returns one row, holding null, so the null test is what leaves
  // Year at 0 for the check below.
  FirstRow(def_, "select max(DataYear) as year from busibudget", [&](TADOQuery& q) {
    if (!q.FieldByName("year")->IsNull()) login_.Year = q.FieldByName("year")->AsInteger();
  });
  if (login_.Year == 0)
    throw THostStartError("数据库中没有指标，无法确定预算年度（请用 --year 指定）");
}

void THostSession::SetOptions(const THostOptions& options) {
  options_.ConfirmDeleteFlag = NewCountedText(options.ConfirmDeleteFlag);
  options_.PleaFlag = NewCountedText(options.PleaFlag);
  options_.StatusFlag = NewCountedText(options.StatusFlag);
  options_.BureauFlag = NewCountedText(options.BureauFlag);
  options_.BureauSource = options.BureauSource;
  options_.DefaultBType = options.DefaultBType;
}
