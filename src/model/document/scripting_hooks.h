/*
 * Declares the exported calls by which an application tells a script layer about its start, its
 * documents, its edits and its saves, and asks that layer for answers. Answers of integer and
 * pointer type are tested against zero, while the automation pair reports through HRESULT.
 */
#pragma once

// The hooks through which a script layer would see what happens to forms. This library has no such layer: they do
// nothing and give fixed answers.

#include <windows.h>

#include <oaidl.h>

#include "framework/base/export.h"
#include "framework/base/exported_string.h"

// Names suffice for these types because the declarations merely point to them, so this header does
// not pull in their definitions.
class CDocument;
class CWinApp;
class QLOleDispatchImpl;
struct APP_VB_SUPPORT;
struct CODEOBJECTSOURCE;
struct DOC_VB_SUPPORT;

// Questions that are answered with no.
VELLUM_EXPORT int SDKEnhAddRemoveSource();
VELLUM_EXPORT int SDKEnhCheckIfCodeStripped(IStorage*);
VELLUM_EXPORT int SDKEnhCodeEditorIsOK();
VELLUM_EXPORT int SDKEnhCodeEditorValid();
VELLUM_EXPORT int SDKEnhFormFailure(IDispatch*, IDispatch*, long, long, long, long, long, const char*, const char*);
VELLUM_EXPORT int SDKEnhGetInFileSaveAs();
// Here no is a count of zero, so a loop over the objects ends before it asks for a single
// interface.
VELLUM_EXPORT short SDKEnhGetNumberOfObjects(CWinApp*, int);
// For a pointer, no is null: the caller tests it before calling through it and has no reference to
// release.
VELLUM_EXPORT IDispatch* SDKEnhGetObjectInterface(CWinApp*, short, int);
VELLUM_EXPORT IUnknown* SDKEnhGetProtectedCodeObject(CODEOBJECTSOURCE*, IStorage*, int);
VELLUM_EXPORT int SDKEnhGetStripSourceFlag();
VELLUM_EXPORT IUnknown* SDKEnhGetUserCodeObject(CODEOBJECTSOURCE*, IStorage*, int);
VELLUM_EXPORT int SDKEnhProjectValid();
VELLUM_EXPORT int SDKEnhValid();
VELLUM_EXPORT int VBExecCustomAutomation();
VELLUM_EXPORT int VBExecInEvent(APP_VB_SUPPORT*);
VELLUM_EXPORT int VBExecOnEvent(DOC_VB_SUPPORT*, unsigned long, const CString&, unsigned long*, VARIANT*, VARIANT*,
                                VARIANT*, VARIANT*);

// Permissions, which are given.
VELLUM_EXPORT int SDKEnhSaveObject(CDocument*, int, int);
// The sense is the reverse of the questions above: nonzero lets the caller go on, so a zero here
// would block the function.
VELLUM_EXPORT int VBExecAppFunctionAllowed(APP_VB_SUPPORT*, long);

// Automation, which knows no name and no member.
VELLUM_EXPORT HRESULT VBExecGetIDsOfNames(DOC_VB_SUPPORT*, const GUID&, unsigned short**, unsigned, unsigned long,
                                          long*);
// Zero is success for an HRESULT, so callers test this with FAILED or SUCCEEDED and not as they
// test the int answers.
VELLUM_EXPORT HRESULT VBExecInvoke(DOC_VB_SUPPORT*, long, const GUID&, unsigned long, unsigned short, DISPPARAMS*,
                                   VARIANT*, EXCEPINFO*, unsigned*);

// Notices and requests, which are ignored.
VELLUM_EXPORT void SDKEnhAddProjectTemplateChance(CWinApp*);
VELLUM_EXPORT void SDKEnhAppInitAutomationChance(CWinApp*);
VELLUM_EXPORT void SDKEnhAppNotifyClose(CWinApp*);
VELLUM_EXPORT void SDKEnhDebugForm(const char*);
VELLUM_EXPORT void SDKEnhDeleteCodeSources(CODEOBJECTSOURCE**, CODEOBJECTSOURCE**);
VELLUM_EXPORT void SDKEnhEditFirstInError(CWinApp*, CDocument*);
VELLUM_EXPORT void SDKEnhForcedEditorClose();
VELLUM_EXPORT void SDKEnhInitCodeEditorChance(CWinApp*, const CString&, const CString&);
VELLUM_EXPORT void SDKEnhInitiateCodeSources(CODEOBJECTSOURCE**, CODEOBJECTSOURCE**);
VELLUM_EXPORT void SDKEnhNotifyDocClose(CWinApp*, CDocument*);
VELLUM_EXPORT void SDKEnhNotifyDocOpen(CWinApp*, CDocument*, CString);
VELLUM_EXPORT void SDKEnhNotifyEndSaveAs();
VELLUM_EXPORT void SDKEnhNotifyStartSaveAs();
VELLUM_EXPORT void SDKEnhOnAppActivate();
VELLUM_EXPORT void SDKEnhOnEditFieldChanged(CWinApp*, CDocument*, CString, unsigned long);
VELLUM_EXPORT void SDKEnhOnEditFieldTabIn(CWinApp*, CDocument*, CString, unsigned long);
VELLUM_EXPORT void SDKEnhOnEditFieldTabOut(CWinApp*, CDocument*, CString, unsigned long);
VELLUM_EXPORT void SDKEnhOnEditFunc(CWinApp*, CDocument*, CString);
VELLUM_EXPORT void SDKEnhOnObjectNameChange(CWinApp*, CDocument*, CString, CString, unsigned long);
VELLUM_EXPORT void SDKEnhRemoveCodeStorage(IStorage*);
// As the request is ignored, SDKEnhGetStripSourceFlag still answers no after a call with 1.
VELLUM_EXPORT void SDKEnhSetStripSourceFlag(int);
VELLUM_EXPORT void SDKEnhStoreProtectedCode(IUnknown*, IStorage*);
VELLUM_EXPORT void SDKEnhStoreUserCode(IUnknown*, IStorage*);
VELLUM_EXPORT void SDKEnhStripSource(IStorage*);
VELLUM_EXPORT void VBExecOnAppExit(APP_VB_SUPPORT*);
// Nothing is stored through the first argument, so the caller's pointer must be initialised
// beforehand. The same goes for VBExecOnOpenDocument, which takes the application's pointer as its
// second argument.
VELLUM_EXPORT void VBExecOnAppOpen(APP_VB_SUPPORT**, HINSTANCE, IDispatch*, HWND);
VELLUM_EXPORT void VBExecOnCloseDocument(DOC_VB_SUPPORT*);
VELLUM_EXPORT void VBExecOnOpenDocument(DOC_VB_SUPPORT**, APP_VB_SUPPORT*, QLOleDispatchImpl*, IStorage*, HWND);
