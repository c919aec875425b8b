#include "runtime/widgets/platform.h"

#include "runtime/widgets/fonts.h"
#include "runtime/widgets/start.h"

#include "appinfo.h"

#include <QAccessible>
#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QLocale>
#include <QMessageBox>

#include <algorithm>
#include <string>

#include <windows.h>

namespace runtime::platform {

namespace {

// The face that the system draws for `name`: the face itself where it is
// installed, else whatever the system maps that name to (Wine has no
// Microsoft Sans Serif, and maps it to a face of its own).
QString systemFace(const QString &name)
{
    LOGFONTW font{};
    font.lfHeight = -11;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfOutPrecision = OUT_TT_PRECIS;
    font.lfQuality = DEFAULT_QUALITY;
    const std::wstring face = name.left(LF_FACESIZE - 1).toStdWString();
    std::copy(face.begin(), face.end(), font.lfFaceName);
    HFONT handle = CreateFontIndirectW(&font);
    HDC dc = CreateCompatibleDC(nullptr);
    wchar_t drawn[LF_FACESIZE] = {};
    if (handle && dc) {
        HGDIOBJ old = SelectObject(dc, handle);
        GetTextFaceW(dc, LF_FACESIZE, drawn);
        SelectObject(dc, old);
    }
    if (dc)
        DeleteDC(dc);
    if (handle)
        DeleteObject(handle);
    return QString::fromWCharArray(drawn);
}

} // namespace

QString fontFamily(const char *design, const char *metricCompatible, const char *scalableSuccessor)
{
    // Windows has the design's faces. A font database without them (the
    // offscreen platform's, or a machine stripped of them) takes the
    // metric-compatible face instead of whatever comes first.
    const QString family = QString::fromLatin1(scalableSuccessor ? scalableSuccessor : design);
    QFont::insertSubstitution(family, QString::fromLatin1(metricCompatible));
    if (!scalableSuccessor)
        return family;
    // Qt's font database knows the faces installed, not the system's
    // mapping of other names: the face the system maps the successor to,
    // where it scales, else the metric-compatible one.
    const QString drawn = systemFace(family);
    return !drawn.isEmpty() && QFontDatabase::isSmoothlyScalable(drawn) ? drawn : family;
}

QStringList uiLanguages()
{
    return QLocale::system().uiLanguages();
}

bool webAddressWentNowhere()
{
    // ShellExecute's own answer says whether anything took the address.
    return false;
}

bool isHelpHabit(const QString &argument)
{
    return argument == QLatin1String("/?");
}

namespace {

// Whether the program was started from a console (cmd, PowerShell) and
// writes its answer there. A GUI program gets no console of its own.
bool toConsole = false;

// Writes `text` and a line end on the standard output or error as the
// console gave them: to the console itself in Unicode, or to the file or
// pipe they were sent to in the console's code page, as console programs
// write there. Where the console gave none, to the console's screen.
void writeToConsole(const QString &text, bool refusal)
{
    QString lines = text + u'\n';
    lines.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    const std::wstring line = lines.toStdWString();
    HANDLE handle = GetStdHandle(refusal ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    HANDLE opened = INVALID_HANDLE_VALUE;
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) {
        opened = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                             nullptr, OPEN_EXISTING, 0, nullptr);
        handle = opened;
    }
    if (handle == INVALID_HANDLE_VALUE)
        return;
    DWORD mode = 0;
    DWORD written = 0;
    if (GetConsoleMode(handle, &mode)) {
        WriteConsoleW(handle, line.data(), DWORD(line.size()), &written, nullptr);
    } else {
        const UINT codePage = GetConsoleOutputCP();
        const int size = WideCharToMultiByte(codePage, 0, line.data(), int(line.size()), nullptr, 0, nullptr, nullptr);
        std::string bytes(size_t(std::max(size, 0)), '\0');
        WideCharToMultiByte(codePage, 0, line.data(), int(line.size()), bytes.data(), size, nullptr, nullptr);
        WriteFile(handle, bytes.data(), DWORD(bytes.size()), &written, nullptr);
    }
    if (opened != INVALID_HANDLE_VALUE)
        CloseHandle(opened);
}

// Whether the standard output or error was sent to a file or a pipe
// (`tolvenar --help > help.txt`, or `| more`): the answer goes there, as a
// console program's would. Wine 10 hands a GUI program typed in a console
// that console's handles, but no console to attach.
bool sentToFileOrPipe(DWORD which)
{
    HANDLE handle = GetStdHandle(which);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE)
        return false;
    const DWORD type = GetFileType(handle);
    return type == FILE_TYPE_DISK || type == FILE_TYPE_PIPE;
}

} // namespace

std::unique_ptr<QCoreApplication> commandLineApplication(const char *programName)
{
    // Typed in a console, the answer goes to that console, as a console
    // user expects, and needs no display; started from the desktop or a
    // shortcut, the program has no console, and the answer shows in a box.
    // Wine hands a GUI program its parent's console from the start, and
    // then refuses to attach it again.
    toConsole = sentToFileOrPipe(STD_OUTPUT_HANDLE) || sentToFileOrPipe(STD_ERROR_HANDLE)
        || AttachConsole(ATTACH_PARENT_PROCESS) || GetLastError() == ERROR_ACCESS_DENIED;
    if (toConsole) {
        return nameOnlyApplication<QCoreApplication>(programName);
    }
    return startApplication(programName);
}

void tellUser(const QString &text, bool refusal)
{
    if (toConsole) {
        writeToConsole(text, refusal);
        return;
    }
    QMessageBox box(refusal ? QMessageBox::Warning : QMessageBox::Information,
                    QString::fromLatin1(appinfo::name), text, QMessageBox::Ok);
    box.setFont(messageBoxFont(box.font()));
    box.exec();
}

void tellScreenReaders(QWidget *source, const QString &text)
{
    // Narrator and NVDA speak UI Automation notifications (NVDA those of
    // the program in the foreground). Qt 6.4's bridge raises one for a
    // value change that carries a string (where the system has
    // UiaRaiseNotificationEvent, from Windows 10 1709 on), on `source`'s
    // element, and moves no focus. Qt 6.8's raises one for the
    // announcement the announcer makes there itself.
    QAccessibleValueChangeEvent event(source, text);
    QAccessible::updateAccessibility(&event);
}

} // namespace runtime::platform
