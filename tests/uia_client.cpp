// Does what a UI Automation client (a screen reader) does first: asks the
// top-level window titled TITLE for its element, with WM_GETOBJECT and
// UiaRootObjectId, which makes Qt start its UI Automation bridge. Then
// prints where the window's client area is on the screen, "X Y" in pixels,
// for a click at a place in it.
//   uia_client.exe TITLE
// Exits 1, saying why on stderr, when there is no such window, and 3 when
// the window is not yet the one that takes the keys (the foreground one).
#include <windows.h>

#include <cstdio>

namespace {

// UI Automation's object id in WM_GETOBJECT (uiautomationcoreapi.h).
constexpr LPARAM uiaRootObjectId = -25;

} // namespace

int main()
{
    int count = 0;
    wchar_t **arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!arguments || count != 2) {
        std::fprintf(stderr, "usage: uia_client.exe TITLE\n");
        return 2;
    }
    HWND window = FindWindowW(nullptr, arguments[1]);
    if (!window) {
        std::fprintf(stderr, "uia_client: no window with that title\n");
        return 1;
    }
    DWORD_PTR answer = 0;
    SendMessageTimeoutW(window, WM_GETOBJECT, 0, uiaRootObjectId, SMTO_ABORTIFHUNG, 10000, &answer);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    std::printf("%ld %ld\n", static_cast<long>(origin.x), static_cast<long>(origin.y));
    return GetForegroundWindow() == window ? 0 : 3;
}
