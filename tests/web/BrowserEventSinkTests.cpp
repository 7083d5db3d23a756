/*
 * Exercises the browser event sink: its COM identity and reference counting, its dispatch of the
 * quit event to a callback, detaching, and its connection to a real browser control. Each test
 * builds a sink through CEventSink::create with a callback that counts calls, then drives it only
 * through its IUnknown and IDispatch methods. The reference count is read by a paired AddRef and
 * Release. A weak pointer to the count shows when the callback, and so the sink that holds it, has
 * been destroyed.
 */
#include "web/BrowserEventSink_win.h"

#include <exdisp.h>

#include <gtest/gtest.h>

#include <memory>

#include "web/BrowserAutomation_win.h"
#include "web/ComPtr_win.h"

namespace {

// A sink whose OnQuit counts its calls; the counter lives as long as the sink does.
struct CountingSink {
    // The lambda below captures a copy of this pointer, so the count stays alive for as long as
    // the sink keeps its callback, not only as long as this struct does.
    std::shared_ptr<int> quits = std::make_shared<int>(0);
    // Expires only once both this struct and the sink's callback have dropped the count.
    std::weak_ptr<int> alive = quits;
    ComPtr<CEventSink> sink{CEventSink::create([quits = quits] { ++*quits; })};
};

// Calls a member with no arguments, as a connection point fires an event; the result variant is
// initialised so the callee receives a valid empty VARIANT.
HRESULT invoke(IDispatch& sink, DISPID id) {
    DISPPARAMS none{};
    VARIANT result;
    VariantInit(&result);
    return sink.Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &none, &result, nullptr, nullptr);
}

// Release returns the count left after it, so pairing it with AddRef reads the current count
// without changing it: for example 2 while one answered QueryInterface is still held.
ULONG referenceCount(IUnknown& object) {
    object.AddRef();
    return object.Release();
}

}  // namespace

TEST(BrowserEventSink, IsConnectableAsTheBrowsersEventInterface) {
    CountingSink counting;
    struct Case {
        const char* name;
        const IID& iid;
        bool answered;
    };
    const Case cases[] = {
        {"IUnknown", IID_IUnknown, true},
        {"IDispatch", IID_IDispatch, true},
        {"DWebBrowserEvents2", DIID_DWebBrowserEvents2, true},
        {"DWebBrowserEvents, the old event interface", DIID_DWebBrowserEvents, false},
        {"IWebBrowser2", IID_IWebBrowser2, false},
        {"IConnectionPoint", IID_IConnectionPoint, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Preset to a non-null value so that a refused request is seen to clear the out pointer.
        void* object = reinterpret_cast<void*>(1);
        HRESULT result = counting.sink->QueryInterface(c.iid, &object);
        if (c.answered) {
            EXPECT_EQ(result, S_OK);
            // Every answered interface yields the same IDispatch pointer, so IUnknown and the
            // event interface share one identity.
            EXPECT_EQ(object, static_cast<IDispatch*>(counting.sink.get()));
            EXPECT_EQ(referenceCount(*counting.sink), 2u) << "an answered request holds a reference";
            static_cast<IUnknown*>(object)->Release();
        } else {
            EXPECT_EQ(result, E_NOINTERFACE);
            EXPECT_EQ(object, nullptr);
        }
        // Every pass, answered or not, must end back at the creator's single reference.
        EXPECT_EQ(referenceCount(*counting.sink), 1u);
    }
}

TEST(BrowserEventSink, OnlyOnQuitIsAMember) {
    CountingSink counting;
    struct Case {
        const char* name;
        DISPID id;
        HRESULT result;
        int quits;
    };
    const Case cases[] = {
        {"OnQuit", 253, S_OK, 1},
        {"BeforeNavigate2", 250, DISP_E_MEMBERNOTFOUND, 0},
        {"NavigateError", 271, DISP_E_MEMBERNOTFOUND, 0},
        {"DocumentComplete", 259, DISP_E_MEMBERNOTFOUND, 0},
        {"OnVisible", 254, DISP_E_MEMBERNOTFOUND, 0},
        {"the default member", DISPID_VALUE, DISP_E_MEMBERNOTFOUND, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        *counting.quits = 0;
        EXPECT_EQ(invoke(*counting.sink, c.id), c.result);
        EXPECT_EQ(*counting.quits, c.quits);
    }

    // Preset to a non-zero value so the test sees that the count is actually written.
    UINT typeInfos = 7;
    EXPECT_EQ(counting.sink->GetTypeInfoCount(&typeInfos), S_OK);
    EXPECT_EQ(typeInfos, 0u);
    // Name lookup ignores case: both spellings map to the OnQuit identifier.
    for (const wchar_t* known : {L"OnQuit", L"onquit"}) {
        LPOLESTR names[] = {const_cast<LPOLESTR>(known)};
        DISPID id = 0;
        EXPECT_EQ(counting.sink->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id), S_OK);
        EXPECT_EQ(id, 253);
    }
    LPOLESTR unknown[] = {const_cast<LPOLESTR>(L"OnVisible")};
    DISPID id = 0;
    EXPECT_EQ(counting.sink->GetIDsOfNames(IID_NULL, unknown, 1, LOCALE_USER_DEFAULT, &id), DISP_E_UNKNOWNNAME);
    // A refused name still fills its slot with DISPID_UNKNOWN.
    EXPECT_EQ(id, DISPID_UNKNOWN);
}

// The view goes while a browser might still hold the sink: later events reach nobody.
TEST(BrowserEventSink, DetachedSinkNoLongerCallsItsOwner) {
    CountingSink counting;
    // After detach the sink still answers the event with S_OK but no longer runs the callback.
    counting.sink->detach();
    EXPECT_EQ(invoke(*counting.sink, 253), S_OK);
    EXPECT_EQ(*counting.quits, 0);
}

// The last reference goes when its holder is gone, and not before, even when OnQuit itself lets go
// of the browser that holds the sink.
TEST(BrowserEventSink, LivesAsLongAsSomeoneHoldsIt) {
    auto quits = std::make_shared<int>(0);
    std::weak_ptr<int> alive = quits;
    IDispatch* heldByBrowser = nullptr;
    // The callback captures heldByBrowser by reference, so releasing it during Invoke drops the
    // sink's last reference from inside the sink's own method.
    CEventSink* sink = CEventSink::create([quits, &heldByBrowser] {
        ++*quits;
        // The owner releases the browser, and the browser its connection to the sink.
        std::exchange(heldByBrowser, nullptr)->Release();
    });
    // Leaves the lambda as the count's only owner, so alive expires exactly when the sink is
    // destroyed.
    quits.reset();
    ASSERT_EQ(sink->QueryInterface(DIID_DWebBrowserEvents2, reinterpret_cast<void**>(&heldByBrowser)), S_OK);
    EXPECT_EQ(sink->Release(), 1u) << "the creator let go; the browser holds on";
    EXPECT_FALSE(alive.expired());

    // Invoke must still return normally although the callback released the last reference partway
    // through the call.
    EXPECT_EQ(invoke(*sink, 253), S_OK);
    EXPECT_EQ(heldByBrowser, nullptr);
    EXPECT_TRUE(alive.expired()) << "the sink outlived its last reference";
}

// Connected to a real browser object (the embeddable browser control, which needs no window),
// the connection holds the sink, and disconnecting lets go of it.
TEST(BrowserEventSink, ConnectionToABrowserHoldsTheSinkUntilDisconnected) {
    ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
    {
        // Scoped so that the browser and the sink are released before CoUninitialize.
        ComPtr<IWebBrowser2> browser;
        if (FAILED(CoCreateInstance(CLSID_WebBrowser, nullptr, CLSCTX_INPROC_SERVER, IID_IWebBrowser2,
                                    reinterpret_cast<void**>(browser.put())))) {
            // GTEST_SKIP returns from the test, so COM is uninitialised before it.
            CoUninitialize();
            GTEST_SKIP() << "no browser control on this system";
        }
        CountingSink counting;
        // A zero cookie would mean no connection was made.
        DWORD cookie = connectEventSink(*browser, *counting.sink);
        EXPECT_NE(cookie, 0u);
        EXPECT_GT(referenceCount(*counting.sink), 1u) << "the connection holds no reference";
        disconnectEventSink(*browser, cookie);
        EXPECT_EQ(referenceCount(*counting.sink), 1u) << "disconnecting kept a reference";
    }
    CoUninitialize();
}
