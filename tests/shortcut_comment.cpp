// Prints the comment of a shell link (.lnk), the tip Explorer and the Start
// menu show for it, as the shell itself reads it, in UTF-8 with no line end.
//   shortcut_comment.exe C:\path\to\shortcut.lnk
// Exits 1, saying why on stderr, when the link cannot be read.
#include <windows.h>
#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>

#include <cstdio>
#include <string>

namespace {

int failed(const char *what, HRESULT result)
{
    std::fprintf(stderr, "shortcut_comment: %s failed (0x%08lx)\n", what, static_cast<unsigned long>(result));
    return 1;
}

// Raw bytes to the handle: the C runtime would turn them into the console's
// code page, and the reader wants UTF-8.
bool writeUtf8(const wchar_t *text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 0)
        return false;
    std::string bytes(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), size, nullptr, nullptr);
    bytes.pop_back();  // the terminating null
    DWORD written = 0;
    return WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                     nullptr)
        && written == bytes.size();
}

} // namespace

int main()
{
    int count = 0;
    wchar_t **arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!arguments || count != 2) {
        std::fputs("usage: shortcut_comment.exe SHORTCUT.lnk\n", stderr);
        return 2;
    }
    HRESULT result = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    if (FAILED(result))
        return failed("CoInitializeEx", result);

    int status = 1;
    IShellLinkW *link = nullptr;
    IPersistFile *file = nullptr;
    // A comment can be at most INFOTIPSIZE characters.
    wchar_t comment[INFOTIPSIZE + 1] = {};
    result = CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              reinterpret_cast<void **>(&link));
    if (FAILED(result)) {
        status = failed("creating a shell link", result);
    } else if (FAILED(result = link->QueryInterface(IID_IPersistFile, reinterpret_cast<void **>(&file)))) {
        status = failed("IShellLinkW::QueryInterface(IPersistFile)", result);
    } else if (FAILED(result = file->Load(arguments[1], STGM_READ))) {
        status = failed("IPersistFile::Load", result);
    } else if (FAILED(result = link->GetDescription(comment, INFOTIPSIZE))) {
        status = failed("IShellLinkW::GetDescription", result);
    } else if (!writeUtf8(comment)) {
        std::fputs("shortcut_comment: writing the comment failed\n", stderr);
    } else {
        status = 0;
    }
    if (file)
        file->Release();
    if (link)
        link->Release();
    CoUninitialize();
    LocalFree(arguments);
    return status;
}
