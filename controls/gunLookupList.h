// Lookups on the host's code tables over the connection "Def": drop-down
// lists filled with names, the fixed list of figure types, and the codes
// that belong to chosen names.
//
// Lists hold names only. "<全部>" (all) may come first; it is no name in any
// code table, so its lookup gives an empty code. Statements that cannot be
// opened count as giving no rows: nothing is raised and nothing is shown.
#pragma once

#include <string>

class TComboBox;

// The entry that stands for every code.
inline constexpr char kAllEntry[] = "<全部>";

// Whether a list starts with "<全部>".
enum class TAllEntry : bool { Without, With };
// The order of a code table's names, by code.
enum class TCodeOrder : bool { Ascending, Descending };
// Whether the figure types include 临时指标.
enum class TTempBType : bool { Without, With };

// Value := the first field of the first row of "select Field from Table
// where 1=1" plus " and " Cond (when Cond is not blank). False, with Value
// empty, when there is no row or the statement fails. Cond is appended as
// given: the caller quotes what it puts there.
bool LookupFieldValue(const std::string& Table, const std::string& Field, const std::string& Cond,
                      std::string& Value);
// Replaces the entries of Combo by the column "name" of SQL's rows,
// preceded by "<全部>" with AddAll and when rows came back, and selects
// the first entry; the number of rows. A result with rows but without a
// "name" column raises EDatabaseError and leaves the list empty.
int FillComboBySql(TComboBox* Combo, const std::string& SQL, TAllEntry AddAll);

// The code of the row whose name equals Name as given or, when there is
// none, Name with the blanks around it trimmed (matched literally); False
// and an empty code when neither is found.
bool GetBKidByName(const std::string& Name, std::string& BKid);
bool GetMidByName(const std::string& Name, std::string& Mid);
bool GetIPidByName(const std::string& Name, std::string& IPid);
bool GetBurIdByName(const std::string& Name, std::string& BurId);

using TNameToCode = bool (*)(const std::string& Name, std::string& Code);
// The code a filter list's selected entry stands for, by Lookup on its
// text. "<全部>", and a list with no entry selected and no text, stand for
// every code: True with an empty code. An entry whose name has no code (no
// row, or a null code) gives False, so that the filter matches nothing
// rather than everything.
bool GetFilterCode(const TComboBox& Combo, TNameToCode Lookup, std::string& Code);

// The bottom-level names of one code table, chosen by Kind; Extra is
// appended to the statement as given (before the ordering). Each gives the
// number of rows.
int FillMoneyKindCombo(TComboBox* Combo, TAllEntry AddAll, int Kind, TCodeOrder Order,
                       const std::string& Extra);
int FillIncomePayCombo(TComboBox* Combo, TAllEntry AddAll, int Kind, const std::string& Extra,
                       TCodeOrder Order);
int FillBudgetKindCombo(TComboBox* Combo, TAllEntry AddAll, int Kind, const std::string& Extra);
int FillBureauxCombo(TComboBox* Combo, TAllEntry AddAll, const std::string& Extra);

// The figure types 控制数, 预算数 (and 临时指标 with WithTemp), after
// "<全部>" with AddAll; selects the position of the host's default figure
// type (控制数 when that is 临时指标 and the list lacks it).
void FillBTypeCombo(TComboBox* Combo, TAllEntry AddAll, TTempBType WithTemp);
