/*
 * A minimal COM event sink: QueryInterface hands out one dispatch pointer, the reference count
 * deletes the object at zero, and name lookup and Invoke know only OnQuit, which runs the callback
 * unless detach() has cleared it.
 */
#include "web/BrowserEventSink_win.h"

#include <exdisp.h>

CEventSink* CEventSink::create(std::function<void()> onQuit) { return new CEventSink(std::move(onQuit)); }

void CEventSink::detach() { onQuit = nullptr; }

HRESULT CEventSink::QueryInterface(REFIID iid, void** object) {
    if (!object)
        return E_POINTER;
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDispatch) || IsEqualIID(iid, DIID_DWebBrowserEvents2)) {
        *object = static_cast<IDispatch*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG CEventSink::AddRef() { return ULONG(InterlockedIncrement(&references)); }

ULONG CEventSink::Release() {
    LONG left = InterlockedDecrement(&references);
    if (left == 0)
        delete this;
    return ULONG(left);
}

HRESULT CEventSink::GetTypeInfoCount(UINT* count) {
    if (!count)
        return E_POINTER;
    *count = 0;
    return S_OK;
}

HRESULT CEventSink::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
    if (info)
        *info = nullptr;
    return DISP_E_BADINDEX;
}

HRESULT CEventSink::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
    if (!names || !ids)
        return E_POINTER;
    // One member without parameters: only a lone name can be known; names are not case-sensitive.
    HRESULT result = S_OK;
    for (UINT i = 0; i < count; ++i) {
        // Only index 0 can match, since later names would be parameters; for "OnQuit","x" the ids
        // are 253 and DISPID_UNKNOWN, with DISP_E_UNKNOWNNAME.
        bool known = i == 0 && names[i] && CompareStringOrdinal(names[i], -1, L"OnQuit", -1, TRUE) == CSTR_EQUAL;
        ids[i] = known ? OnQuitId : DISPID_UNKNOWN;
        if (!known)
            result = DISP_E_UNKNOWNNAME;
    }
    return result;
}

HRESULT CEventSink::Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) {
    if (id != OnQuitId)
        return DISP_E_MEMBERNOTFOUND;
    // The owner may let go of the browser, and with it of this sink, inside the call.
    AddRef();
    // A copy runs, so a detach inside the callback does not destroy the function being called.
    if (std::function<void()> callback = onQuit)
        callback();
    // This may delete the sink; nothing is touched after it.
    Release();
    return S_OK;
}
