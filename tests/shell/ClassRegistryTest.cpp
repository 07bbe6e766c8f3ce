// The plug-in's class registry: registration of a class with its ancestors,
// look-up by name in any letter case, and the duplicate-name error.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "TestWindows.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Text.h"
#include "platform/vcl/Components.h"
#include "shell/untClassRegist.h"

namespace {

// Root of a small family: TBetaWindow and TGammaWindow are siblings below it, which lets the tests
// tell a shared ancestor from an unrelated class.
class TAlphaWindow : public TComponent {
  QS_CLASS(TAlphaWindow, TComponent)
 public:
  using TComponent::TComponent;
};
class TBetaWindow : public TAlphaWindow {
  QS_CLASS(TBetaWindow, TAlphaWindow)
 public:
  using TAlphaWindow::TAlphaWindow;
};
class TGammaWindow : public TAlphaWindow {
  QS_CLASS(TGammaWindow, TAlphaWindow)
 public:
  using TAlphaWindow::TAlphaWindow;
};
// Another family whose root is named like TAlphaWindow but for letter case.
class TALPHAWINDOW : public TComponent {
  QS_CLASS(TALPHAWINDOW, TComponent)
 public:
  using TComponent::TComponent;
};
// Its own name is unique; the clash with TAlphaWindow comes only from its parent, so it appears
// midway through a registration.
class TTwinChild : public TALPHAWINDOW {
  QS_CLASS(TTwinChild, TALPHAWINDOW)
 public:
  using TALPHAWINDOW::TALPHAWINDOW;
};

QS_IMPLEMENT_COMPONENT(TAlphaWindow, TComponent, {})
QS_IMPLEMENT_COMPONENT(TBetaWindow, TAlphaWindow, {})
QS_IMPLEMENT_COMPONENT(TGammaWindow, TAlphaWindow, {})
QS_IMPLEMENT_COMPONENT(TALPHAWINDOW, TComponent, {})
QS_IMPLEMENT_COMPONENT(TTwinChild, TALPHAWINDOW, {})

class ClassRegistryTest : public ::testing::Test {
 protected:
  // Creation and release are counted, so each SetUp needs exactly one matching TearDown.
  void SetUp() override { CreateClassRegistry(); }
  void TearDown() override { FreeClassRegistry(); }

  // Lists the first group in order of registration, so the expected lists also fix that order: the
  // class itself, then its ancestors upwards. It needs a registry with at least one group.
  static std::vector<std::string> RegisteredNames() {
    std::vector<std::string> names;
    for (const TClass* c : ClassRegistry->GroupList.front()->RegisteredClasses)
      names.push_back(c->ClassName());
    return names;
  }
};

TEST_F(ClassRegistryTest, RegistersTheClassAndItsAncestorsUpToTPersistent) {
  RegisterPlugInClass(TBetaWindow::StaticClass());
  EXPECT_EQ(RegisteredNames(),
            (std::vector<std::string>{"TBetaWindow", "TAlphaWindow", "TComponent", "TPersistent"}));
  // TALPHAWINDOW finds TAlphaWindow here, because the other class of that spelling has not been
  // registered.
  for (const char* name :
       {"TBetaWindow", "tbetawindow", "TALPHAWINDOW", "tComponent", "TPERSISTENT"})
    EXPECT_NE(FindPlugInClass(name), nullptr) << name;
  EXPECT_EQ(FindPlugInClass("tbetaWINDOW"), TBetaWindow::StaticClass());
  // TObject is missing because the walk ends at TPersistent, and TGammaWindow because registering
  // a class does not bring in its siblings. A name must match completely, so one extra letter is
  // enough to miss.
  for (const char* name : {"TObject", "", "TBetaWindowX", "TGammaWindow"})
    EXPECT_EQ(FindPlugInClass(name), nullptr) << name;
}

TEST_F(ClassRegistryTest, WorkingWindowRegistersTheTenClassesOfItsChain) {
  RegisterPlugInClass(TfrmTestChild::StaticClass());
  const std::vector<std::string> chain{
      "TfrmTestChild",        "TfrmBsCld",   "TfrmBase", "TForm",      "TCustomForm",
      "TScrollingWinControl", "TWinControl", "TControl", "TComponent", "TPersistent"};
  EXPECT_EQ(RegisteredNames(), chain);
  // The upper-case look-up shows that the long chain can be found regardless of letter case too.
  for (const std::string& name : chain)
    EXPECT_NE(FindPlugInClass(UpperCase(name)), nullptr) << name;
}

TEST_F(ClassRegistryTest, RegisteredAncestorStopsTheWalkAndRepeatsAddNothing) {
  RegisterPlugInClass(TBetaWindow::StaticClass());
  // TAlphaWindow is already present, so the walk ends there and only TGammaWindow is added. The
  // two calls after it find their class at once and leave the list at five names.
  RegisterPlugInClass(TGammaWindow::StaticClass());
  RegisterPlugInClass(TBetaWindow::StaticClass());
  RegisterPlugInClass(TAlphaWindow::StaticClass());
  EXPECT_EQ(RegisteredNames(),
            (std::vector<std::string>{"TBetaWindow", "TAlphaWindow", "TComponent", "TPersistent",
                                      "TGammaWindow"}));
}

TEST_F(ClassRegistryTest, NameTakenInOtherLetterCaseRaisesDuplicateClassAndReleasesGuard) {
  RegisterPlugInClass(TAlphaWindow::StaticClass());
  try {
    // The walk adds TTwinChild first, then reaches TALPHAWINDOW, whose name is taken by a
    // different class. That is an error, whereas meeting the same class again merely ends the
    // walk.
    RegisterPlugInClass(TTwinChild::StaticClass());
    FAIL() << "no error";
  } catch (const EFilerError& error) {
    EXPECT_EQ(error.Message(), "A class named TALPHAWINDOW already exists");
  }
  // The class added before the clash stays; the clashing one is not added.
  EXPECT_EQ(FindPlugInClass("TTwinChild"), TTwinChild::StaticClass());
  EXPECT_EQ(FindPlugInClass("TAlphaWindow"), TAlphaWindow::StaticClass());
  bool guardFree = false;
  // A re-entrant lock admits the thread that already holds it, so trying from the test's own
  // thread could succeed even with the guard still held. Only another thread can show that the
  // error path released it.
  std::thread other([&] {
    guardFree = ClassRegistry->Guard.TryEnter();
    if (guardFree) ClassRegistry->Guard.Leave();
  });
  // guardFree is a plain bool, so it may be read only after the thread has ended.
  other.join();
  EXPECT_TRUE(guardFree);
}

TEST_F(ClassRegistryTest, LivesFromFirstInitialisationToLastFinalisation) {
  TRegGroups* registry = ClassRegistry;
  // SetUp made the first creation and this is the second. The first release therefore leaves the
  // same registry in place, and the second one removes it and resets the pointer.
  CreateClassRegistry();
  EXPECT_EQ(ClassRegistry, registry);
  FreeClassRegistry();
  EXPECT_EQ(ClassRegistry, registry);
  FreeClassRegistry();
  EXPECT_EQ(ClassRegistry, nullptr);
  // With no registry, a look-up must return null instead of failing.
  EXPECT_EQ(FindPlugInClass("TPersistent"), nullptr);
  CreateClassRegistry();  // for TearDown
}

TEST(RegGroup, ChooseGroupPrefersTheCloserRootAndTheFirstOnEqualRoots) {
  TOwned<TRegGroup> persistent(New<TRegGroup>(TPersistent::StaticClass()));
  TOwned<TRegGroup> alpha(New<TRegGroup>(TAlphaWindow::StaticClass()));
  TOwned<TRegGroup> otherPersistent(New<TRegGroup>(TPersistent::StaticClass()));
  const TClass* beta = TBetaWindow::StaticClass();
  // TBetaWindow is one step below TAlphaWindow but three below TPersistent, so the alpha group
  // wins in either argument order.
  EXPECT_EQ(TRegGroup::ChooseGroup(persistent.get(), alpha.get(), beta), alpha.get());
  EXPECT_EQ(TRegGroup::ChooseGroup(alpha.get(), persistent.get(), beta), alpha.get());
  // Both roots are the same class, so nothing separates the groups but their order, and the first
  // one is returned.
  EXPECT_EQ(TRegGroup::ChooseGroup(otherPersistent.get(), persistent.get(), beta),
            otherPersistent.get());
  // TComponent is an ancestor of TAlphaWindow, not a descendant, so that group does not qualify.
  EXPECT_EQ(TRegGroup::ChooseGroup(alpha.get(), nullptr, TComponent::StaticClass()), nullptr);
  EXPECT_EQ(TRegGroup::ChooseGroup(nullptr, nullptr, beta), nullptr);
}

}  // namespace
