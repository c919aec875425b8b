// The program's resources: the icon the windows show and the Windows icon
// and version record, made from the same picture and the same version as
// everything else.

#include "ui/icon.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QTest>

class ResourcesTest : public QObject
{
    Q_OBJECT

private slots:
    void icons_data();
    void icons();
    void versionRecord_data();
    void versionRecord();
};

void ResourcesTest::icons_data()
{
    QTest::addColumn<QImage>("icon");

    QImageReader ico(QStringLiteral(TOLVENAR_ICO), "ico");
    QCOMPARE(ico.imageCount(), 1);
    QTest::newRow("Windows icon file") << ico.read();
    QTest::newRow("windows' icon") << ui::programIcon().pixmap(32, 32).toImage();
}

void ResourcesTest::icons()
{
    QFETCH(QImage, icon);
    QCOMPARE(icon.size(), QSize(32, 32));
    const QImage png(QStringLiteral(TOLVENAR_PNG));
    QCOMPARE(png.size(), QSize(32, 32));
    // The same picture, but for rounding in the edge pixels' partial alpha.
    const QImage a = icon.convertToFormat(QImage::Format_ARGB32);
    const QImage b = png.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            const int off = qMax(qMax(qAbs(p.red() - q.red()), qAbs(p.green() - q.green())),
                                 qMax(qAbs(p.blue() - q.blue()), qAbs(p.alpha() - q.alpha())));
            QVERIFY2(off <= 2, qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
        }
    }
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
