// A fresh headless backend for each test and form resources taken from the
// test's own texts (class name -> resource text, file "<class>.dfm").
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/vcl/Application.h"
#include "platform/vcl/FormResourceLoader.h"
#include "platform/vcl/HeadlessBackend.h"

// Tests register texts with SetResource and then create forms, whose constructors ask the lookup
// installed here.
class HeadlessFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    auto backend = std::make_unique<THeadlessBackend>();
    // Kept as a plain pointer because Application takes ownership on the next line; it is valid
    // until TearDown replaces the backend.
    backend_ = backend.get();
    Application->SetBackend(std::move(backend));
    // The lambda captures this, so TearDown must put the previous lookup back before the fixture
    // is destroyed.
    previousLookup_ = SetFormResourceLookup(
        [this](const std::string& className) -> std::optional<TFormResourceSource> {
          auto found = resources_.find(className);
          if (found == resources_.end()) return std::nullopt;
          return TFormResourceSource{className + ".dfm", found->second};
        });
  }

  void TearDown() override {
    // Carries out pending form releases while backend and lookup still exist.
    Application->ProcessMessages();
    SetFormResourceLookup(std::move(previousLookup_));
    Application->SetBackend(nullptr);
  }

  void SetResource(const std::string& className, const std::string& text) {
    // A second text for the same class replaces the first and affects forms created afterwards.
    resources_[className] = text;
  }

  THeadlessBackend& Backend() { return *backend_; }

 private:
  THeadlessBackend* backend_ = nullptr;
  std::map<std::string, std::string> resources_;
  TFormResourceLookup previousLookup_;
};
