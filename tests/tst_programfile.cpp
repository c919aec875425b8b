// The Windows program file as the system reads it: a 32-bit GUI executable
// for the i386, whose version record and icons Explorer and Apps & features
// show, and whose manifest the loader reads. Asked of the built file through
// the system's own calls.

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <windows.h>
#include <shellapi.h>

namespace {

QString programFile() { return QStringLiteral(TOLVENAR_EXE); }

QString versionString(const QByteArray &record, const QString &field)
{
    // The record's one string table, US English in Unicode.
    const std::wstring path = (QStringLiteral("\\StringFileInfo\\040904B0\\") + field).toStdWString();
    void *value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(record.constData(), path.c_str(), &value, &length) || length == 0)
        return {};
    return QString::fromWCharArray(static_cast<const wchar_t *>(value), int(length) - 1);
}

// The program file loaded as data, for its resources.
struct ResourceModule {
    HMODULE module = LoadLibraryExW(programFile().toStdWString().c_str(), nullptr,
                                    LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ~ResourceModule()
    {
        if (module)
            FreeLibrary(module);
    }

    QByteArray resource(LPCWSTR type, LPCWSTR name) const
    {
        HRSRC found = module ? FindResourceW(module, name, type) : nullptr;
        HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
        if (!loaded)
            return {};
        return QByteArray(static_cast<const char *>(LockResource(loaded)), int(SizeofResource(module, found)));
    }

    // The first icon group, which Explorer shows for the file, by its name.
    std::wstring firstIconGroup() const
    {
        std::wstring name;
        EnumResourceNamesW(module, MAKEINTRESOURCEW(14) /* RT_GROUP_ICON */, &takeFirst,
                           reinterpret_cast<LONG_PTR>(&name));
        return name;
    }

private:
    static BOOL CALLBACK takeFirst(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR found)
    {
        // Named groups only: the resource script names its one icon.
        if (!IS_INTRESOURCE(name))
            *reinterpret_cast<std::wstring *>(found) = name;
        return FALSE;
    }
};

// A shown top-level window of the process `id`, if it has one.
struct WindowSearch {
    DWORD process;
    HWND found;
};

BOOL CALLBACK takeShownWindow(HWND window, LPARAM data)
{
    auto *search = reinterpret_cast<WindowSearch *>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != search->process || !IsWindowVisible(window))
        return TRUE;
    search->found = window;
    return FALSE;
}

HWND shownWindowOf(DWORD id)
{
    WindowSearch search{id, nullptr};
    EnumWindows(&takeShownWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// An icon group's directory as the resource compiler stores it.
#pragma pack(push, 2)
struct GroupIconEntry {
    BYTE width, height, colours, reserved;
    WORD planes, bitCount;
    DWORD bytes;
    WORD id;
};
#pragma pack(pop)

} // namespace

class ProgramFileTest : public QObject
{
    Q_OBJECT

private slots:
    void header();
    void versionRecord_data();
    void versionRecord();
    void fixedVersion();
    void icon();
    void iconSizes_data();
    void iconSizes();
    void manifest_data();
    void manifest();
    void commandLine_data();
    void commandLine();

private:
    QByteArray versionInfo() const;
};

void ProgramFileTest::header()
{
    QFile file(programFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray image = file.readAll();
    QVERIFY(image.startsWith("MZ"));
    const auto peOffset = *reinterpret_cast<const quint32 *>(image.constData() + 0x3c);
    QCOMPARE(image.mid(peOffset, 4), QByteArray("PE\0\0", 4));
    const auto *header = reinterpret_cast<const IMAGE_FILE_HEADER *>(image.constData() + peOffset + 4);
    QCOMPARE(header->Machine, WORD(IMAGE_FILE_MACHINE_I386));
    const auto *optional = reinterpret_cast<const IMAGE_OPTIONAL_HEADER32 *>(header + 1);
    QCOMPARE(optional->Magic, WORD(IMAGE_NT_OPTIONAL_HDR32_MAGIC));
    QCOMPARE(optional->Subsystem, WORD(IMAGE_SUBSYSTEM_WINDOWS_GUI));
    // Loaded anywhere, no code run from data, and left alone by Remote
    // Desktop's compatibility shims.
    const WORD wanted = IMAGE_DLLCHARACTERISTICS_DYNAMIC_BASE | IMAGE_DLLCHARACTERISTICS_NX_COMPAT
                        | IMAGE_DLLCHARACTERISTICS_TERMINAL_SERVER_AWARE;
    QCOMPARE(optional->DllCharacteristics & wanted, wanted);
}

QByteArray ProgramFileTest::versionInfo() const
{
    const std::wstring path = programFile().toStdWString();
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &handle);
    QByteArray record(int(size), '\0');
    if (size == 0 || !GetFileVersionInfoW(path.c_str(), 0, size, record.data()))
        return {};
    return record;
}

void ProgramFileTest::versionRecord_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::newRow("file version") << "FileVersion" << "1.00";
    QTest::newRow("product version") << "ProductVersion" << "1.00";
    QTest::newRow("product name") << "ProductName" << "Tolvenar";
    QTest::newRow("copyright") << "LegalCopyright" << QString::fromUtf8("Copyright \u00a9 2026 Tolvenar developers");
    QTest::newRow("original file name") << "OriginalFilename" << "tolvenar.exe";
}

void ProgramFileTest::versionRecord()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    const QByteArray record = versionInfo();
    QVERIFY2(!record.isEmpty(), "no version record");
    QCOMPARE(versionString(record, field), value);
}

void ProgramFileTest::fixedVersion()
{
    const QByteArray record = versionInfo();
    VS_FIXEDFILEINFO *fixed = nullptr;
    UINT length = 0;
    QVERIFY(VerQueryValueW(record.constData(), L"\\", reinterpret_cast<void **>(&fixed), &length));
    QCOMPARE(fixed->dwSignature, DWORD(0xFEEF04BD));
    QCOMPARE(fixed->dwFileVersionMS, DWORD(MAKELONG(0, 1)));
    QCOMPARE(fixed->dwFileVersionLS, DWORD(0));
    QCOMPARE(fixed->dwProductVersionMS, DWORD(MAKELONG(0, 1)));
    QCOMPARE(fixed->dwFileType, DWORD(VFT_APP));
}

void ProgramFileTest::icon()
{
    const std::wstring path = programFile().toStdWString();
    QCOMPARE(ExtractIconExW(path.c_str(), -1, nullptr, nullptr, 0), UINT(1));
    HICON large = nullptr;
    QCOMPARE(ExtractIconExW(path.c_str(), 0, &large, nullptr, 1), UINT(1));
    QVERIFY(large);
    ICONINFO info{};
    QVERIFY(GetIconInfo(large, &info));
    BITMAP bitmap{};
    QVERIFY(GetObjectW(info.hbmColor, sizeof bitmap, &bitmap));
    QCOMPARE(int(bitmap.bmWidth), 32);
    QCOMPARE(int(bitmap.bmHeight), 32);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    DestroyIcon(large);
}

// Explorer's views, the taskbar and Start ask for these at 100 to 200 %; each
// must be in the file as it is, so none is scaled from another.
void ProgramFileTest::iconSizes_data()
{
    QTest::addColumn<int>("size");
    for (int size : {16, 20, 24, 32, 40, 48, 64, 256})
        QTest::addRow("%d x %d", size, size) << size;
}

void ProgramFileTest::iconSizes()
{
    QFETCH(int, size);
    const ResourceModule program;
    QVERIFY(program.module);
    const std::wstring name = program.firstIconGroup();
    QVERIFY(!name.empty());
    const LPCWSTR group = name.c_str();
    const QByteArray directory = program.resource(MAKEINTRESOURCEW(14), group);
    QVERIFY(directory.size() >= 6);
    const int count = reinterpret_cast<const WORD *>(directory.constData())[2];
    QCOMPARE(directory.size(), qsizetype(6 + count * sizeof(GroupIconEntry)));
    const auto *entries = reinterpret_cast<const GroupIconEntry *>(directory.constData() + 6);
    const GroupIconEntry *entry = nullptr;
    for (int i = 0; i < count; ++i) {
        if ((entries[i].width ? entries[i].width : 256) == size)
            entry = &entries[i];
    }
    QVERIFY2(entry, "no picture of this size");
    QCOMPARE(int(entry->bitCount), 32);
    const QByteArray picture = program.resource(MAKEINTRESOURCEW(3) /* RT_ICON */, MAKEINTRESOURCEW(entry->id));
    QCOMPARE(picture.startsWith("\x89PNG"), size == 256);

    // What the system makes of it, asked for at that size.
    auto *icon = static_cast<HICON>(LoadImageW(program.module, group, IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
    QVERIFY(icon);
    ICONINFO info{};
    QVERIFY(GetIconInfo(icon, &info));
    BITMAP bitmap{};
    QVERIFY(GetObjectW(info.hbmColor, sizeof bitmap, &bitmap));
    QCOMPARE(int(bitmap.bmWidth), size);
    QCOMPARE(int(bitmap.bmHeight), size);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    DestroyIcon(icon);
}

void ProgramFileTest::manifest_data()
{
    QTest::addColumn<QString>("pattern");
    const QString os = QStringLiteral(R"(<supportedOS Id="\{%1\}"/>)");
    QTest::newRow("Windows 10 and 11") << os.arg("8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a");
    QTest::newRow("Windows 8.1") << os.arg("1f676c76-80e1-4239-95bb-83d0f6d0da78");
    QTest::newRow("Windows 8") << os.arg("4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38");
    QTest::newRow("Windows 7") << os.arg("35138b9a-5d96-4fbd-8e2d-a2440225f93a");
    QTest::newRow("the user's own rights") << R"(<requestedExecutionLevel level="asInvoker" uiAccess="false"/>)";
    QTest::newRow("per-monitor DPI, version 2 first")
        << R"(<dpiAwareness xmlns="http://schemas.microsoft.com/SMI/2016/WindowsSettings">PerMonitorV2, PerMonitor</dpiAwareness>)";
    QTest::newRow("per-monitor DPI on Windows 8.1")
        << R"(<dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings">true/pm</dpiAware>)";
    QTest::newRow("common controls 6")
        << R"(<assemblyIdentity type="win32" name="Microsoft\.Windows\.Common-Controls" version="6\.0\.0\.0" )";
    QTest::newRow("the program's identity")
        << R"(<assemblyIdentity type="win32" name="example\.tolvenar\.Tolvenar" version="1\.0\.0\.0" processorArchitecture="x86"/>)";
}

void ProgramFileTest::manifest()
{
    QFETCH(QString, pattern);
    const ResourceModule program;
    QVERIFY(program.module);
    // The loader reads the manifest with resource id 1 of an executable.
    const QByteArray manifest = program.resource(RT_MANIFEST, CREATEPROCESS_MANIFEST_RESOURCE_ID);
    QVERIFY2(!manifest.isEmpty(), "no manifest");
    QVERIFY2(QString::fromUtf8(manifest).contains(QRegularExpression(pattern)), qPrintable(pattern));
}

// Started from the desktop, the program has no console, and the command
// line's answer shows in a message box; the status it ends with once the
// box is closed, as a user would close it, says which answer it was: help
// and the version end with 0, a refusal with 2. Typed in a console (cmd's
// here), the answer goes to that console's output or error, which this test
// reads, and no window comes up.
void ProgramFileTest::commandLine_data()
{
    QTest::addColumn<bool>("console");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::newRow("Windows' /? for help") << false << QStringList{"/?"} << 0 << QString() << QString();
    QTest::newRow("--help") << false << QStringList{"--help"} << 0 << QString() << QString();
    QTest::newRow("--version") << false << QStringList{"--version"} << 0 << QString() << QString();
    QTest::newRow("/? with more") << false << QStringList{"/?", "--bogus"} << 2 << QString() << QString();
    QTest::newRow("another slash option") << false << QStringList{"/h"} << 2 << QString() << QString();
    const QString usage = QStringLiteral("Usage: tolvenar [--help | --version]\r\nOpens a window that works out a "
                                         "body mass index from a weight and a height.\r\n");
    QTest::newRow("console, /?") << true << QStringList{"/?"} << 0 << usage << QString();
    QTest::newRow("console, --version") << true << QStringList{"--version"} << 0 << "Tolvenar 1.00\r\n" << QString();
    QTest::newRow("console, refused") << true << QStringList{"/h"} << 2 << QString()
                                      << "tolvenar: Unexpected argument '/h'. Try 'tolvenar --help'.\r\n";
}

void ProgramFileTest::commandLine()
{
    QFETCH(bool, console);
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("windows"));
    program.setProcessEnvironment(env);
    if (console) {
        program.start(QStringLiteral("cmd.exe"), QStringList{"/c", QDir::toNativeSeparators(programFile())} + arguments);
    } else {
        // As from the desktop: a parent without a console, which this test
        // has from its start, and no file or pipe to write to.
        FreeConsole();
        program.setStandardOutputFile(QProcess::nullDevice());
        program.setStandardErrorFile(QProcess::nullDevice());
        program.start(programFile(), arguments);
    }
    QVERIFY(program.waitForStarted());

    if (console) {
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(QString::fromLocal8Bit(program.readAllStandardOutput()), out);
        QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()), err);
    } else {
        // The program's one window is its message box.
        HWND box = nullptr;
        const QDeadlineTimer deadline(20000);
        while (!box && !deadline.hasExpired() && program.state() == QProcess::Running) {
            box = shownWindowOf(DWORD(program.processId()));
            QTest::qSleep(50);
        }
        QVERIFY2(box, "no message box came up");
        PostMessageW(box, WM_CLOSE, 0, 0);
        QVERIFY(program.waitForFinished(20000));
    }
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), status);
}

QTEST_APPLESS_MAIN(ProgramFileTest)
#include "tst_programfile.moc"
