#include "quota_faults/SweepActions.h"

namespace {
constexpr char kSaveFailed[] = "指标划分失败！";

const std::vector<TSweepAction> kActions = {
    // P03 has no division: two inserts.
    {"SaveInsert",
     [](TActionWorld& w) {
       w.SelectQuota("P03");
       w.Save("2");
     },
     kSaveFailed, nullptr},
    // P02's authorised division grows, its direct one stays.
    {"SaveUpdate",
     [](TActionWorld& w) {
       w.SelectQuota("P02");
       w.Save("5");
     },
     kSaveFailed, nullptr},
    // P02's authorised division goes, its direct one takes the whole.
    {"SaveDeleteAndUpdate",
     [](TActionWorld& w) {
       w.SelectQuota("P02");
       w.Save("0");
     },
     kSaveFailed, nullptr},
    // P01's authorised division changes and a direct one is added.
    {"SaveUpdateAndInsert",
     [](TActionWorld& w) {
       w.SelectQuota("P01");
       w.Save("6");
     },
     kSaveFailed, nullptr},
    // P01 and P02 grow their authorised divisions, P03 gets a new one.
    {"BatchAuthorised", [](TActionWorld& w) { w.Batch("20"); }, "自动批量划分为授权支付失败！",
     "自动批量划分为授权支付成功！"},
    // P02 grows its direct division, P01 and P03 get new ones.
    {"BatchDirect", [](TActionWorld& w) { w.Batch("10"); }, "自动批量划分为直接支付失败！",
     "自动批量划分为直接支付成功！"},
    // Both methods per quota: grown and new divisions of each.
    {"BatchSplit", [](TActionWorld& w) { w.Batch("4", "50"); }, "自动批量划分为组合设置失败！",
     "自动批量划分为组合设置成功！"},
    {"RevokeTwoQuotas",
     [](TActionWorld& w) {
       w.Tick("P01");
       w.Tick("P02");
       w.Revoke();
     },
     "撤销失败！", "撤销成功"},
    // The quota's divided amount is corrected and the division goes.
    {"DeleteOneDivision",
     [](TActionWorld& w) {
       w.SelectQuota("P02");
       w.DeleteDivid("3");
     },
     "删除失败！", nullptr},
};
}  // namespace

const std::vector<TSweepAction>& SweepActions() { return kActions; }
