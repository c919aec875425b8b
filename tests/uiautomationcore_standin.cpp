// A stand-in for Windows' UI Automation core (uiautomationcore.dll) that
// says a client listens and writes down, one line each, what the program
// hands a screen reader through it: every UiaRaise* call, with the control
// type and name of the element it is raised on and the text it carries. For
// the windows_listening test, which puts it where Qt's UI Automation bridge
// loads the core from, in a Wine prefix of its own: Wine's own core says no
// client ever listens, so Qt raises nothing there at all.
//
// Lines go, in UTF-8, to the file that TOLVENAR_UIA_LOG names, as
//   notification (other, important most recent) on custom "NAME": TEXT
//   focus on button "NAME"
//   property value on edit "NAME": VALUE
//   window "NAME" says: TEXT / TEXT
//   element handed to a client: window "NAME"
// the last for each WM_GETOBJECT a client sends; "window ... says" where the
// focus moves into another window, with the names of that window's texts,
// which a screen reader reads with it. The rest of the core's API that a
// provider may call is here too, doing nothing.
#include <windows.h>
#include <initguid.h>
#include <oleauto.h>
#include <uiautomationcore.h>

#include <string>

namespace {

// UI Automation's numbers, from its documentation.
enum : PROPERTYID {
    ControlTypeProperty = 30003,
    NameProperty = 30005,
};

const char *controlTypeName(long id)
{
    switch (id) {
    case 50000: return "button";
    case 50002: return "check box";
    case 50003: return "combo box";
    case 50004: return "edit";
    case 50005: return "hyperlink";
    case 50006: return "image";
    case 50007: return "list item";
    case 50008: return "list";
    case 50020: return "text";
    case 50025: return "custom";
    case 50026: return "group";
    case 50032: return "window";
    case 50033: return "pane";
    default: return nullptr;
    }
}

const char *eventName(EVENTID id)
{
    switch (id) {
    case 20005: return "focus";
    case 20009: return "invoked";
    case 20012: return "element selected";
    case 20014: return "text selection changed";
    case 20015: return "text changed";
    case 20016: return "window opened";
    case 20017: return "window closed";
    case 20024: return "live region changed";
    default: return nullptr;
    }
}

const char *propertyName(PROPERTYID id)
{
    switch (id) {
    case 30005: return "name";
    case 30045: return "value";
    case 30047: return "range value";
    case 30086: return "toggle state";
    case 30159: return "full description";
    default: return nullptr;
    }
}

const char *notificationKindName(int kind)
{
    static const char *const names[] = {"item added", "item removed", "action completed", "action aborted", "other"};
    return kind >= 0 && kind < 5 ? names[kind] : "unknown kind";
}

const char *notificationProcessingName(int processing)
{
    static const char *const names[] = {"important all", "important most recent", "all", "most recent",
                                        "current then most recent"};
    return processing >= 0 && processing < 5 ? names[processing] : "unknown processing";
}

std::string utf8(const wchar_t *text, int length = -1)
{
    if (!text || length == 0)
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    if (size <= 0)
        return {};
    std::string bytes(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, bytes.data(), size, nullptr, nullptr);
    if (length < 0)
        bytes.pop_back(); // the terminating null
    return bytes;
}

std::string utf8(BSTR text)
{
    return text ? utf8(text, static_cast<int>(SysStringLen(text))) : std::string();
}

// What a variant holds, as the log writes it.
std::string variantText(const VARIANT &value)
{
    switch (value.vt) {
    case VT_BSTR: return utf8(value.bstrVal);
    case VT_I4: return std::to_string(value.lVal);
    case VT_R8: return std::to_string(value.dblVal);
    case VT_BOOL: return value.boolVal ? "true" : "false";
    case VT_EMPTY: return "(nothing)";
    default: return "(of variant type " + std::to_string(value.vt) + ")";
    }
}

std::string property(IRawElementProviderSimple *element, PROPERTYID id)
{
    VARIANT value;
    VariantInit(&value);
    if (!element || FAILED(element->GetPropertyValue(id, &value)))
        return {};
    std::string text;
    if (id == ControlTypeProperty && value.vt == VT_I4) {
        const char *name = controlTypeName(value.lVal);
        text = name ? name : "control type " + std::to_string(value.lVal);
    } else if (value.vt == VT_BSTR) {
        text = utf8(value.bstrVal);
    }
    VariantClear(&value);
    return text;
}

// An element as the log names it: its control type and its name.
std::string element(IRawElementProviderSimple *provider)
{
    if (!provider)
        return "no element";
    return property(provider, ControlTypeProperty) + " \"" + property(provider, NameProperty) + '"';
}

void writeLine(std::string line)
{
    wchar_t path[MAX_PATH];
    const DWORD length = GetEnvironmentVariableW(L"TOLVENAR_UIA_LOG", path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return;
    line += '\n';
    // Opened for each line, so that every line is on disk as soon as it is
    // written, for the test that waits for it.
    HANDLE file = CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    DWORD written = 0;
    WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
    CloseHandle(file);
}

// The element's fragment interface, or null; the caller releases it.
IRawElementProviderFragment *fragment(IUnknown *provider)
{
    IRawElementProviderFragment *result = nullptr;
    if (!provider || FAILED(provider->QueryInterface(IID_IRawElementProviderFragment, reinterpret_cast<void **>(&result))))
        return nullptr;
    return result;
}

IRawElementProviderFragment *navigate(IRawElementProviderFragment *from, NavigateDirection direction)
{
    IRawElementProviderFragment *to = nullptr;
    if (FAILED(from->Navigate(direction, &to)))
        return nullptr;
    return to;
}

IRawElementProviderSimple *simple(IRawElementProviderFragment *from)
{
    IRawElementProviderSimple *result = nullptr;
    if (FAILED(from->QueryInterface(IID_IRawElementProviderSimple, reinterpret_cast<void **>(&result))))
        return nullptr;
    return result;
}

// The names of the texts (static text elements) in and under `parent`, in
// the tree's order, with " / " between them.
void collectTexts(IRawElementProviderFragment *parent, std::string &texts, int depth)
{
    if (depth > 8)
        return;
    for (IRawElementProviderFragment *child = navigate(parent, NavigateDirection_FirstChild); child;) {
        if (IRawElementProviderSimple *element = simple(child)) {
            if (property(element, ControlTypeProperty) == "text") {
                if (!texts.empty())
                    texts += " / ";
                texts += property(element, NameProperty);
            }
            element->Release();
        }
        collectTexts(child, texts, depth + 1);
        IRawElementProviderFragment *next = navigate(child, NavigateDirection_NextSibling);
        child->Release();
        child = next;
    }
}

// The window that the focus was last in, by its name and its texts.
std::string lastWindow;

// Where the focus moves into another window, that window and its texts, as
// a screen reader reads them: the top of the focused element's tree.
void logWindowOf(IRawElementProviderSimple *focused)
{
    IRawElementProviderFragment *top = fragment(focused);
    if (!top)
        return;
    while (IRawElementProviderFragment *parent = navigate(top, NavigateDirection_Parent)) {
        top->Release();
        top = parent;
    }
    std::string texts;
    collectTexts(top, texts, 0);
    std::string window = "window \"";
    if (IRawElementProviderSimple *element = simple(top)) {
        window += property(element, NameProperty);
        element->Release();
    }
    window += "\" says: " + texts;
    top->Release();
    if (window != lastWindow) {
        lastWindow = window;
        writeLine(window);
    }
}

} // namespace

extern "C" {

__declspec(dllexport) BOOL WINAPI UiaClientsAreListening()
{
    return TRUE;
}

__declspec(dllexport) LRESULT WINAPI UiaReturnRawElementProvider(HWND, WPARAM, LPARAM, IRawElementProviderSimple *provider)
{
    // A real core hands the client a reference to the element; this one
    // has no client to hand it to.
    if (provider)
        writeLine("element handed to a client: " + element(provider));
    return 0;
}

__declspec(dllexport) HRESULT WINAPI UiaHostProviderFromHwnd(HWND, IRawElementProviderSimple **provider)
{
    if (!provider)
        return E_INVALIDARG;
    *provider = nullptr;
    return E_NOTIMPL;
}

__declspec(dllexport) HRESULT WINAPI UiaRaiseAutomationEvent(IRawElementProviderSimple *provider, EVENTID id)
{
    const char *name = eventName(id);
    writeLine((name ? std::string(name) : "event " + std::to_string(id)) + " on " + element(provider));
    if (id == 20005)
        logWindowOf(provider);
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI UiaRaiseAutomationPropertyChangedEvent(IRawElementProviderSimple *provider,
                                                                          PROPERTYID id, VARIANT, VARIANT value)
{
    const char *name = propertyName(id);
    writeLine("property " + (name ? std::string(name) : std::to_string(id)) + " on " + element(provider) + ": "
              + variantText(value));
    return S_OK;
}

// The kind and processing are enums of Windows 10's SDK, which older MinGW
// headers lack; they are passed as ints.
__declspec(dllexport) HRESULT WINAPI UiaRaiseNotificationEvent(IRawElementProviderSimple *provider, int kind,
                                                             int processing, BSTR displayString, BSTR)
{
    writeLine(std::string("notification (") + notificationKindName(kind) + ", " + notificationProcessingName(processing)
              + ") on " + element(provider) + ": " + utf8(displayString));
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI UiaRaiseStructureChangedEvent(IRawElementProviderSimple *provider, int type,
                                                                 int *, int)
{
    writeLine("structure changed (" + std::to_string(type) + ") on " + element(provider));
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI UiaRaiseAsyncContentLoadedEvent(IRawElementProviderSimple *provider, int, double)
{
    writeLine("async content loaded on " + element(provider));
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI UiaRaiseTextEditTextChangedEvent(IRawElementProviderSimple *provider, int,
                                                                    SAFEARRAY *)
{
    writeLine("text edit text changed on " + element(provider));
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI UiaRaiseChangesEvent(IRawElementProviderSimple *provider, int, void *)
{
    writeLine("changes on " + element(provider));
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI UiaDisconnectProvider(IRawElementProviderSimple *)
{
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI UiaDisconnectAllProviders()
{
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI UiaGetReservedNotSupportedValue(IUnknown **value)
{
    if (!value)
        return E_INVALIDARG;
    *value = nullptr;
    return E_NOTIMPL;
}

__declspec(dllexport) HRESULT WINAPI UiaGetReservedMixedAttributeValue(IUnknown **value)
{
    if (!value)
        return E_INVALIDARG;
    *value = nullptr;
    return E_NOTIMPL;
}

} // extern "C"
