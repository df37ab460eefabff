// What a field tells a script layer, and what that may ask of it.

#include "framework/base/scope.h"
#include "model/document/scripting_hooks.h"
#include "model/objects/field/field.h"

std::vector<int> FFIELD::GetPropertyKinds() const {
  const int first = GetFirstScriptEvent();
  return {first, first + 1, first + 2};
}

BSTR FFIELD::GetTableName() const { return SysAllocString(L""); }

BSTR FFIELD::GetColumnName() const { return SysAllocString(L""); }

void FFIELD::FireEvent(void* script_host, ScriptEvent event, VARIANT* argument) {
  if (!script_host) return;
  const int index = static_cast<int>(event);
  VBExecOnEvent(static_cast<DOC_VB_SUPPORT*>(script_host), GetFirstScriptEvent() + index, CString(GetScriptName()),
                &script_event_ids_[index], argument, nullptr, nullptr, nullptr);
}

void FFIELD::FireEnter(void* script_host) { FireEvent(script_host, ScriptEvent::Enter, nullptr); }

void FFIELD::FireExit(void* script_host, bool by_tab) {
  VARIANT flag{};
  flag.vt = VT_I2;
  flag.iVal = by_tab;
  FireEvent(script_host, ScriptEvent::Exit, &flag);
}

bool FFIELD::FireChange(void* script_host) {
  VARIANT answer{};
  const ScopeExit release([&] { VariantClear(&answer); });
  FireEvent(script_host, ScriptEvent::Change, &answer);
  return answer.vt == VT_EMPTY || FAILED(VariantChangeType(&answer, &answer, 0, VT_BOOL)) || answer.boolVal;
}
