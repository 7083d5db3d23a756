#include "ui/HyperLink_win.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
constexpr int FirstLinkId = 1000;
constexpr int SecondLinkId = 1001;

HWND staticText(HWND parent, int id, const char* text, int top) {
    return CreateWindowExA(0, "Static", text, WS_CHILD | WS_VISIBLE | SS_NOTIFY, 0, top, 120, 16, parent,
                           reinterpret_cast<HMENU>(INT_PTR(id)), GetModuleHandleA(nullptr), nullptr);
}

// Whether the link sets a cursor of its own, and that cursor is alive.
bool showsItsCursor(HWND link) {
    SetCursor(nullptr);
    if (SendMessageA(link, WM_SETCURSOR, WPARAM(link), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)) != TRUE)
        return false;
    ICONINFO info{};
    if (!GetIconInfo(GetCursor(), &info))
        return false;
    if (info.hbmMask)
        DeleteObject(info.hbmMask);
    if (info.hbmColor)
        DeleteObject(info.hbmColor);
    return true;
}
}  // namespace

// The links share one hand cursor. A link that goes (its window or the object) leaves it to the
// links still shown; the last one to go takes it along.
TEST(HyperLink, ALinkThatGoesLeavesTheOthersTheirCursor) {
    HWND parent = CreateWindowExA(0, "Static", "", WS_POPUP, 0, 0, 200, 60, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    ASSERT_TRUE(parent);
    HWND first = staticText(parent, FirstLinkId, "first", 0);
    HWND second = staticText(parent, SecondLinkId, "second", 20);
    auto firstLink = std::make_unique<CHyperLink>();
    CHyperLink secondLink;
    ASSERT_TRUE(firstLink->subclassDlgItem(FirstLinkId, parent));
    ASSERT_TRUE(secondLink.subclassDlgItem(SecondLinkId, parent));
    ASSERT_TRUE(showsItsCursor(first));
    ASSERT_TRUE(showsItsCursor(second));

    DestroyWindow(first);
    EXPECT_TRUE(showsItsCursor(second)) << "the first link's window took the cursor along";
    firstLink.reset();
    EXPECT_TRUE(showsItsCursor(second)) << "the first link took the cursor along";

    CHyperLink again;
    HWND third = staticText(parent, FirstLinkId, "third", 40);
    ASSERT_TRUE(again.subclassDlgItem(FirstLinkId, parent));
    EXPECT_TRUE(showsItsCursor(third));
    DestroyWindow(parent);
}
