// The program as a command: what it answers to its arguments, on which
// stream and with which status, and what it says when Qt cannot start.

#include "runtime/widgets/start.h"

#include <QApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <locale.h>

class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void arguments_data();
    void arguments();
    void startUp_data();
    void startUp();
    void startTwice();

private:
    QProcessEnvironment withRow(QProcessEnvironment env, const QStringList &row);

    QTemporaryDir m_locales;
};

// The row's variables on top of env. The C library takes a locale only
// where it is compiled, and Qt says so on standard error where it is not: a
// locale the machine lacks is compiled for the test, and LOCPATH named only
// then, since with it set the C library no longer reads the machine's own.
QProcessEnvironment CommandLineTest::withRow(QProcessEnvironment env, const QStringList &row)
{
    for (const QString &variable : row)
        env.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    QString name = env.value(QStringLiteral("LC_ALL"));
    if (name.isEmpty())
        name = env.value(QStringLiteral("LANG"));
    if (name.isEmpty() || name.startsWith(QLatin1String("C")))
        return env;
    if (locale_t found = newlocale(LC_ALL_MASK, name.toLatin1().constData(), locale_t(nullptr))) {
        freelocale(found);
        return env;
    }
    const QString compiled = m_locales.filePath(name);
    if (!QFileInfo::exists(compiled)) {
        const int status = QProcess::execute(QStringLiteral("localedef"),
                                             {QStringLiteral("-i"), name.section(QLatin1Char('.'), 0, 0),
                                              QStringLiteral("-f"), QStringLiteral("UTF-8"), compiled});
        if (status != 0)
            qWarning("could not compile the locale %s (localedef: %d)", qPrintable(name), status);
    }
    env.insert(QStringLiteral("LOCPATH"), m_locales.path());
    return env;
}

void CommandLineTest::arguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment");  // NAME=VALUE, on top of the tests' own (English)
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("stream");  // where the one answer goes; the other stays empty
    QTest::addColumn<QString>("pattern");

    const QString usage = QStringLiteral("^Usage: tolvenar \\[--help \\| --version\\]\\nOpens a window that works out a body mass index from a weight and a height\\.\\n$");
    const QString tryHelp = QStringLiteral(" Try 'tolvenar --help'\\.\\n$");
    const QStringList english;
    QTest::newRow("--help") << QStringList{"--help"} << english << 0 << "stdout" << usage;
    QTest::newRow("-h") << QStringList{"-h"} << english << 0 << "stdout" << usage;
    QTest::newRow("--version") << QStringList{"--version"} << english << 0 << "stdout" << "^Tolvenar 1\\.00\\n$";
    // An option is named as it was typed, dashes and all.
    QTest::newRow("unknown option") << QStringList{"--metric"} << english << 2 << "stderr" << "^tolvenar: Unknown option '--metric'\\." + tryHelp;
    QTest::newRow("unknown short option") << QStringList{"-x"} << english << 2 << "stderr" << "^tolvenar: Unknown option '-x'\\." + tryHelp;
    QTest::newRow("unknown option with a value") << QStringList{"--metric=yes"} << english << 2 << "stderr" << "^tolvenar: Unknown option '--metric'\\." + tryHelp;
    QTest::newRow("a file name") << QStringList{"weights.txt"} << english << 2 << "stderr" << "^tolvenar: Unexpected argument 'weights\\.txt'\\." + tryHelp;
    QTest::newRow("an option's name after --") << QStringList{"--", "--metric"} << english << 2 << "stderr" << "^tolvenar: Unexpected argument '--metric'\\." + tryHelp;
    // Windows' habit for help is an argument like any other here.
    QTest::newRow("Windows' /?") << QStringList{"/?"} << english << 2 << "stderr" << "^tolvenar: Unexpected argument '/\\?'\\." + tryHelp;
    QTest::newRow("Qt's -platform") << QStringList{"-platform", "offscreen"} << english << 2 << "stderr" << "^tolvenar: Unknown option '-platform'\\." + tryHelp;
    QTest::newRow("Qt's -stylesheet") << QStringList{"-stylesheet", "/etc/passwd"} << english << 2 << "stderr" << "^tolvenar: Unknown option '-stylesheet'\\." + tryHelp;
    QTest::newRow("a value for --version") << QStringList{"--version=2"} << english << 2 << "stderr" << "^tolvenar: Unexpected value after '--version'\\." + tryHelp;
    QTest::newRow("help with more") << QStringList{"--help", "--bogus"} << english << 2 << "stderr" << "^tolvenar: Unknown option '--bogus'\\." + tryHelp;
    // In Arabic and Hebrew the line opens with a right-to-left mark, so that
    // a terminal that lays it out takes it from the right (a line that starts
    // with Latin letters reads left to right), and the argument is isolated,
    // so that an option's dashes stay in front of it.
    QTest::newRow("in Arabic")
        << QStringList{"--bogus"} << QStringList{"LC_ALL=", "LANG=ar_EG.UTF-8"} << 2 << "stderr"
        << QString::fromUtf8("^\u200Ftolvenar: خيار غير معروف «\u2068--bogus\u2069»\\. جرّب «tolvenar --help»\\.\\n$");
    QTest::newRow("in Hebrew")
        << QStringList{"x.txt"} << QStringList{"LC_ALL=", "LANG=he_IL.UTF-8"} << 2 << "stderr"
        << QString::fromUtf8("^\u200Ftolvenar: ארגומנט לא צפוי \"\u2068x\\.txt\u2069\"\\. לפרטים נוספים: \"tolvenar --help\"\\.\\n$");
}

void CommandLineTest::arguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(int, status);
    QFETCH(QString, stream);
    QFETCH(QString, pattern);

    // With a platform that would show a window at once, so that an argument
    // taken for a start is seen as a timeout rather than passing unnoticed.
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(withRow(env, environment));
    program.start(QStringLiteral(TOLVENAR_EXE), arguments);
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), status);
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    const QString err = QString::fromUtf8(program.readAllStandardError());
    const QString &answer = stream == QLatin1String("stdout") ? out : err;
    const QString &other = stream == QLatin1String("stdout") ? err : out;
    QVERIFY2(QRegularExpression(pattern).match(answer).hasMatch(), qPrintable(answer));
    QCOMPARE(other, QString());
}

void CommandLineTest::startUp_data()
{
    QTest::addColumn<QStringList>("environment");  // NAME=VALUE, on top of none of the display's variables
    QTest::addColumn<QString>("pattern");          // the whole of the standard error

    const QString noPlugin = QStringLiteral(
        "qt\\.qpa\\.plugin: Could not find the Qt platform plugin \"bogus\" in \"\"\\n"
        "This application failed to start because no Qt platform plugin could be initialized\\. "
        "Reinstalling the application may fix this problem\\.\\n\\n"
        "Available platform plugins are: [^\\n]*offscreen[^\\n]*\\.\\n");
    QTest::newRow("no display set")
        << QStringList{}
        << "^tolvenar: cannot connect to a display: neither DISPLAY nor WAYLAND_DISPLAY is set\\.\\n$";
    QTest::newRow("a display that is not there")
        << QStringList{"DISPLAY=:4711"}
        << "^tolvenar: cannot connect to the display \\(DISPLAY=:4711, WAYLAND_DISPLAY=\\)\\.\\n$";
    QTest::newRow("the X11 platform asked for, no display")
        << QStringList{"QT_QPA_PLATFORM=xcb", "DISPLAY=:4711"}
        << "^tolvenar: cannot connect to the display \\(DISPLAY=:4711, WAYLAND_DISPLAY=\\)\\.\\n$";
    // In the user's language, which is installed as Qt gives up.
    QTest::newRow("no display set, in German")
        << QStringList{"LC_ALL=", "LANG=de_DE.UTF-8"}
        << "^tolvenar: Keine Verbindung zu einer Anzeige möglich: Weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt\\.\\n$";
    QTest::newRow("a display that is not there, in French")
        << QStringList{"LC_ALL=", "LANG=fr_FR.UTF-8", "DISPLAY=:4711"}
        << QString::fromUtf8("^tolvenar\u00A0: impossible de se connecter à l\u2019écran "
                             "\\(DISPLAY=:4711, WAYLAND_DISPLAY=\\)\\.\\n$");
    // Right to left from its first mark, the variables left to right in
    // their isolate, with the ASCII comma between them.
    QTest::newRow("a display that is not there, in Arabic")
        << QStringList{"LC_ALL=", "LANG=ar_EG.UTF-8", "DISPLAY=:4711"}
        << QString::fromUtf8("^\u200Ftolvenar: تعذّر الاتصال بشاشة العرض "
                             "\u2066\\(DISPLAY=:4711, WAYLAND_DISPLAY=\\)\u2069\\.\\n$");
    QTest::newRow("a display that is not there, in Hebrew")
        << QStringList{"LC_ALL=", "LANG=he_IL.UTF-8", "DISPLAY=:4711"}
        << QString::fromUtf8("^\u200Ftolvenar: אין אפשרות להתחבר לתצוגה "
                             "\u2066\\(DISPLAY=:4711, WAYLAND_DISPLAY=\\)\u2069\\.\\n$");
    QTest::newRow("no display set, LC_ALL=C and LANGUAGE=de")
        << QStringList{"LC_ALL=C", "LANGUAGE=de", "LANG=de_DE.UTF-8"}
        << "^tolvenar: cannot connect to a display: neither DISPLAY nor WAYLAND_DISPLAY is set\\.\\n$";
    // Not a display problem, wherever DISPLAY points: Qt's own reason, which
    // names the plugins there are.
    QTest::newRow("a platform that is not there")
        << QStringList{"QT_QPA_PLATFORM=bogus", "DISPLAY=:4711"} << "^" + noPlugin + "$";
    QTest::newRow("a platform that is not there, no display set")
        << QStringList{"QT_QPA_PLATFORM=bogus"} << "^" + noPlugin + "$";
    // The notes held back while Qt starts keep their category and context.
    QTest::newRow("a platform that is not there, with a message pattern")
        << QStringList{"QT_QPA_PLATFORM=bogus", "DISPLAY=:4711", "QT_MESSAGE_PATTERN=[%{type}|%{category}] %{message}"}
        << "^\\[warning\\|qt\\.qpa\\.plugin\\] Could not find the Qt platform plugin \"bogus\" in \"\"\\n"
           "\\[fatal\\|default\\] This application failed to start because no Qt platform plugin could be initialized\\.";
}

void CommandLineTest::startUp()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, pattern);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_MESSAGE_PATTERN"})
        env.remove(QLatin1String(name));
    QProcess program;
    program.setProcessEnvironment(withRow(env, environment));
    program.start(QStringLiteral(TOLVENAR_EXE), {});
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    const QString err = QString::fromUtf8(program.readAllStandardError());
    QVERIFY2(QRegularExpression(pattern).match(err).hasMatch(), qPrintable(err));
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
}

// The application keeps the program's name after the caller's buffer has
// gone, the second time too (the Windows answer to the command line starts
// one of its own).
void CommandLineTest::startTwice()
{
    for (const char *name : {"first", "second"}) {
        QByteArray buffer(name);
        const auto app = runtime::startApplication(buffer.data());
        buffer.fill('x');
        QCOMPARE(QCoreApplication::arguments(), QStringList{QString::fromLatin1(name)});
    }
}

QTEST_APPLESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
