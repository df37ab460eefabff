#include "model/document/scripting_hooks.h"

int SDKEnhAddRemoveSource() { return 0; }
int SDKEnhCheckIfCodeStripped(IStorage*) { return 0; }
int SDKEnhCodeEditorIsOK() { return 0; }
int SDKEnhCodeEditorValid() { return 0; }
int SDKEnhFormFailure(IDispatch*, IDispatch*, long, long, long, long, long, const char*, const char*) { return 0; }
int SDKEnhGetInFileSaveAs() { return 0; }
short SDKEnhGetNumberOfObjects(CWinApp*, int) { return 0; }
IDispatch* SDKEnhGetObjectInterface(CWinApp*, short, int) { return nullptr; }
IUnknown* SDKEnhGetProtectedCodeObject(CODEOBJECTSOURCE*, IStorage*, int) { return nullptr; }
int SDKEnhGetStripSourceFlag() { return 0; }
IUnknown* SDKEnhGetUserCodeObject(CODEOBJECTSOURCE*, IStorage*, int) { return nullptr; }
int SDKEnhProjectValid() { return 0; }
int SDKEnhValid() { return 0; }
int VBExecCustomAutomation() { return 0; }
int VBExecInEvent(APP_VB_SUPPORT*) { return 0; }
int VBExecOnEvent(DOC_VB_SUPPORT*, unsigned long, const CString&, unsigned long*, VARIANT*, VARIANT*, VARIANT*,
                  VARIANT*) {
  return 0;
}

int SDKEnhSaveObject(CDocument*, int, int) { return 1; }
int VBExecAppFunctionAllowed(APP_VB_SUPPORT*, long) { return 1; }

HRESULT VBExecGetIDsOfNames(DOC_VB_SUPPORT*, const GUID&, unsigned short**, unsigned, unsigned long, long*) {
  return DISP_E_UNKNOWNNAME;
}
HRESULT VBExecInvoke(DOC_VB_SUPPORT*, long, const GUID&, unsigned long, unsigned short, DISPPARAMS*, VARIANT*,
                     EXCEPINFO*, unsigned*) {
  return DISP_E_MEMBERNOTFOUND;
}

void SDKEnhAddProjectTemplateChance(CWinApp*) {}
void SDKEnhAppInitAutomationChance(CWinApp*) {}
void SDKEnhAppNotifyClose(CWinApp*) {}
void SDKEnhDebugForm(const char*) {}
void SDKEnhDeleteCodeSources(CODEOBJECTSOURCE**, CODEOBJECTSOURCE**) {}
void SDKEnhEditFirstInError(CWinApp*, CDocument*) {}
void SDKEnhForcedEditorClose() {}
void SDKEnhInitCodeEditorChance(CWinApp*, const CString&, const CString&) {}
void SDKEnhInitiateCodeSources(CODEOBJECTSOURCE**, CODEOBJECTSOURCE**) {}
void SDKEnhNotifyDocClose(CWinApp*, CDocument*) {}
void SDKEnhNotifyDocOpen(CWinApp*, CDocument*, CString) {}
void SDKEnhNotifyEndSaveAs() {}
void SDKEnhNotifyStartSaveAs() {}
void SDKEnhOnAppActivate() {}
void SDKEnhOnEditFieldChanged(CWinApp*, CDocument*, CString, unsigned long) {}
void SDKEnhOnEditFieldTabIn(CWinApp*, CDocument*, CString, unsigned long) {}
void SDKEnhOnEditFieldTabOut(CWinApp*, CDocument*, CString, unsigned long) {}
void SDKEnhOnEditFunc(CWinApp*, CDocument*, CString) {}
void SDKEnhOnObjectNameChange(CWinApp*, CDocument*, CString, CString, unsigned long) {}
void SDKEnhRemoveCodeStorage(IStorage*) {}
void SDKEnhSetStripSourceFlag(int) {}
void SDKEnhStoreProtectedCode(IUnknown*, IStorage*) {}
void SDKEnhStoreUserCode(IUnknown*, IStorage*) {}
void SDKEnhStripSource(IStorage*) {}
void VBExecOnAppExit(APP_VB_SUPPORT*) {}
void VBExecOnAppOpen(APP_VB_SUPPORT**, HINSTANCE, IDispatch*, HWND) {}
void VBExecOnCloseDocument(DOC_VB_SUPPORT*) {}
void VBExecOnOpenDocument(DOC_VB_SUPPORT**, APP_VB_SUPPORT*, QLOleDispatchImpl*, IStorage*, HWND) {}
