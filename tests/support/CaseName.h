// The name generator of parametrised tests whose cases carry a `name`:
// CTest then lists "Quotas/ProposalTest.WholeRemainderGoesToOnePaymentMethod/WithProject".
#pragma once

#include <gtest/gtest.h>

#include <string>

struct CaseName {
  template <typename Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return info.param.name;
  }
};
