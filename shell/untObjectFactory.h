// TObjectFactory: creates a component of a registered class with an owner,
// and turns every failure of that creation into TObjectFactionError.
#pragma once

#include "platform/rtl/Exceptions.h"

class TClass;
class TComponent;

QS_DECLARE_EXCEPTION(TObjectFactionError, Exception);

class TObjectFactory {
 public:
  // The component TryCreateComponent made.
  static TComponent* CreateComponent(TComponent* Owner, const TClass* AClass);
  // Creates the component through the class's virtual constructor: a form
  // gets Position poDesigned, a control with a window-control owner gets it
  // as parent. Every failure frees what was made and raises
  // TObjectFactionError "创建对象失败！"; returns True whenever it returns.
  static bool TryCreateComponent(TComponent* Owner, const TClass* AClass, TComponent*& Obj);
};
