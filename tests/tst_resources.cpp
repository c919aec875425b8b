// The program's resources: the icon the windows show and the Windows icon
// and version record, made from the same picture and the same version as
// everything else.

#include "ui/icon.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QTest>
#include <QtEndian>

namespace {

// One picture in an ICO file's directory.
struct IcoEntry {
    int size = 0;
    int bitCount = 0;
    bool png = false;  // stored as PNG rather than as a bitmap
    QImage image;
};

QList<IcoEntry> icoEntries(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    const auto word = [&data](qsizetype at) { return qFromLittleEndian<quint16>(data.constData() + at); };
    const auto dword = [&data](qsizetype at) { return qFromLittleEndian<quint32>(data.constData() + at); };
    QList<IcoEntry> entries;
    if (data.size() < 6 || word(0) != 0 || word(2) != 1)
        return entries;
    QImageReader reader(path, "ico");
    for (int i = 0; i < word(4) && 6 + 16 * (i + 1) <= data.size(); ++i) {
        const qsizetype at = 6 + 16 * i;
        IcoEntry entry;
        // A width byte of 0 stands for 256.
        entry.size = quint8(data[at]) ? quint8(data[at]) : 256;
        entry.bitCount = word(at + 6);
        entry.png = data.mid(dword(at + 12), 8) == QByteArray("\x89PNG\r\n\x1a\n", 8);
        reader.jumpToImage(i);
        entry.image = reader.read();
        entries.append(entry);
    }
    return entries;
}

IcoEntry icoEntry(int size)
{
    for (const IcoEntry &entry : icoEntries(QStringLiteral(TOLVENAR_ICO))) {
        if (entry.size == size)
            return entry;
    }
    return {};
}

// The share of a picture's area that it covers, alpha weighted.
double coverage(const QImage &image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x)
            sum += qAlpha(argb.pixel(x, y)) / 255.0;
    }
    return sum / (argb.width() * argb.height());
}

} // namespace

class ResourcesTest : public QObject
{
    Q_OBJECT

private slots:
    void icons_data();
    void icons();
    void icoSizes_data();
    void icoSizes();
    void versionRecord_data();
    void versionRecord();
};

// The windows' icon holds a picture for each size a window's icon is shown
// at (title bars at 100 and 150 %, task bars), so that none is one scaled
// by Qt: the design's at 32 x 32, the icon file's drawings at the others.
void ResourcesTest::icons_data()
{
    QTest::addColumn<QImage>("icon");
    QTest::addColumn<QImage>("expected");

    const QImage design(QStringLiteral(TOLVENAR_PNG));
    QTest::newRow("Windows icon file, 32 x 32") << icoEntry(32).image << design;
    for (const int size : {16, 24, 32, 48}) {
        QTest::addRow("windows' icon, %d x %d", size, size)
            << ui::programIcon().pixmap(size, size).toImage() << (size == 32 ? design : icoEntry(size).image);
    }
}

void ResourcesTest::icons()
{
    QFETCH(QImage, icon);
    QFETCH(QImage, expected);
    QCOMPARE(QImage(QStringLiteral(TOLVENAR_PNG)).size(), QSize(32, 32));
    QVERIFY(!expected.isNull());
    QCOMPARE(icon.size(), expected.size());
    QCOMPARE(ui::programIcon().availableSizes(), (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}}));
    // The same picture, but for rounding in the edge pixels' partial alpha.
    const QImage a = icon.convertToFormat(QImage::Format_ARGB32);
    const QImage b = expected.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < b.height(); ++y) {
        for (int x = 0; x < b.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            const int off = qMax(qMax(qAbs(p.red() - q.red()), qAbs(p.green() - q.green())),
                                 qMax(qAbs(p.blue() - q.blue()), qAbs(p.alpha() - q.alpha())));
            QVERIFY2(off <= 2, qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
        }
    }
}

// The sizes Windows asks for: Explorer's views (16, 48, 256), and the
// taskbar, Start and title bars at 100 to 200 % (16 to 64). Each is the
// design's picture, drawn for its size rather than scaled from the 32.
void ResourcesTest::icoSizes_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("png");
    for (int size : {16, 20, 24, 32, 40, 48, 64})
        QTest::addRow("%d x %d", size, size) << size << false;
    // Explorer reads the large one as PNG; as a bitmap it would take 256 kB.
    QTest::newRow("256 x 256") << 256 << true;
}

void ResourcesTest::icoSizes()
{
    QFETCH(int, size);
    QFETCH(bool, png);
    const QList<IcoEntry> entries = icoEntries(QStringLiteral(TOLVENAR_ICO));
    QList<int> sizes;
    for (const IcoEntry &entry : entries)
        sizes.append(entry.size);
    QCOMPARE(sizes, (QList<int>{16, 20, 24, 32, 40, 48, 64, 256}));

    const IcoEntry entry = icoEntry(size);
    QCOMPARE(entry.bitCount, 32);
    QCOMPARE(entry.png, png);
    QCOMPARE(entry.image.size(), QSize(size, size));
    // The same calculator at every size: it covers about as much of its
    // square as the design's 32 x 32 picture does (which fills its edge
    // pixels a little more than the drawing's exact outline would).
    QVERIFY2(qAbs(coverage(entry.image) - coverage(icoEntry(32).image)) < 0.1,
             qPrintable(QStringLiteral("covers %1 against %2").arg(coverage(entry.image)).arg(coverage(icoEntry(32).image))));
}

void ResourcesTest::versionRecord_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::newRow("FILEVERSION") << R"(\n FILEVERSION 1,0,0,0\n)";
    QTest::newRow("PRODUCTVERSION") << R"(\n PRODUCTVERSION 1,0,0,0\n)";
    QTest::newRow("FileVersion") << R"(VALUE "FileVersion", "1\.00"\n)";
    QTest::newRow("ProductVersion") << R"(VALUE "ProductVersion", "1\.00"\n)";
    QTest::newRow("ProductName") << R"(VALUE "ProductName", "Tolvenar"\n)";
    QTest::newRow("icon") << R"(\nIDI_ICON1 ICON ".*/resources/tolvenar\.ico"\n)";
    QTest::newRow("application") << R"(\n FILETYPE VFT_APP\n)";
}

void ResourcesTest::versionRecord()
{
    QFETCH(QString, pattern);
    QFile rc(QStringLiteral(TOLVENAR_RC));
    QVERIFY(rc.open(QIODevice::ReadOnly));
    const QString script = QString::fromUtf8(rc.readAll());
    QVERIFY2(script.contains(QRegularExpression(pattern)), qPrintable(pattern));
}

QTEST_MAIN(ResourcesTest)
#include "tst_resources.moc"
