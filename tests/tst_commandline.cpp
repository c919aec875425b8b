// The program as a command: what it answers to its arguments, on which
// stream and with which status, and what it says where there is no display.

#include <QProcess>
#include <QTest>

class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void arguments_data();
    void arguments();
    void noDisplay_data();
    void noDisplay();
};

void CommandLineTest::arguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("stream");  // where the one answer goes; the other stays empty
    QTest::addColumn<QString>("pattern");

    const QString usage = QStringLiteral("^Usage: tolvenar \\[--help \\| --version\\]\\nOpens a window that works out a body mass index from a weight and a height\\.\\n$");
    const QString tryHelp = QStringLiteral(" Try 'tolvenar --help'\\.\\n$");
    QTest::newRow("--help") << QStringList{"--help"} << 0 << "stdout" << usage;
    QTest::newRow("-h") << QStringList{"-h"} << 0 << "stdout" << usage;
    QTest::newRow("--version") << QStringList{"--version"} << 0 << "stdout" << "^Tolvenar 1\\.00\\n$";
    QTest::newRow("unknown option") << QStringList{"--metric"} << 2 << "stderr" << "^tolvenar: Unknown option 'metric'\\." + tryHelp;
    QTest::newRow("a file name") << QStringList{"weights.txt"} << 2 << "stderr" << "^tolvenar: Unexpected argument 'weights\\.txt'\\." + tryHelp;
    // Windows' habit for help is an argument like any other here.
    QTest::newRow("Windows' /?") << QStringList{"/?"} << 2 << "stderr" << "^tolvenar: Unexpected argument '/\\?'\\." + tryHelp;
    QTest::newRow("Qt's -platform") << QStringList{"-platform", "offscreen"} << 2 << "stderr" << "^tolvenar: Unknown option 'platform'\\." + tryHelp;
    QTest::newRow("Qt's -stylesheet") << QStringList{"-stylesheet", "/etc/passwd"} << 2 << "stderr" << "^tolvenar: Unknown option 'stylesheet'\\." + tryHelp;
    QTest::newRow("help with more") << QStringList{"--help", "--bogus"} << 2 << "stderr" << "^tolvenar: Unknown option 'bogus'\\." + tryHelp;
}

void CommandLineTest::arguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, stream);
    QFETCH(QString, pattern);

    // With a platform that would show a window at once, so that an argument
    // taken for a start is seen as a timeout rather than passing unnoticed.
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(TOLVENAR_EXE), arguments);
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), status);
    const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    const QString &answer = stream == QLatin1String("stdout") ? out : err;
    const QString &other = stream == QLatin1String("stdout") ? err : out;
    QVERIFY2(QRegularExpression(pattern).match(answer).hasMatch(), qPrintable(answer));
    QCOMPARE(other, QString());
}

void CommandLineTest::noDisplay_data()
{
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("message");
    QTest::newRow("none set") << "" << "tolvenar: cannot connect to a display: neither DISPLAY nor WAYLAND_DISPLAY is set.\n";
    QTest::newRow("a display that is not there") << ":4711" << "tolvenar: cannot connect to the display (DISPLAY=:4711, WAYLAND_DISPLAY=).\n";
}

void CommandLineTest::noDisplay()
{
    QFETCH(QString, display);
    QFETCH(QString, message);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QLatin1String(name));
    if (!display.isEmpty())
        env.insert(QStringLiteral("DISPLAY"), display);
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(TOLVENAR_EXE), {});
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()), message);
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
}

QTEST_APPLESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
