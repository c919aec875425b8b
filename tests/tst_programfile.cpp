// The Windows program file as the system reads it: a 32-bit GUI executable
// for the i386, whose version record and icon Explorer and Apps & features
// show. Asked of the built file through the system's own calls.

#include <QFile>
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

QTEST_APPLESS_MAIN(ProgramFileTest)
#include "tst_programfile.moc"
