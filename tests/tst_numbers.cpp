// Numbers as the calculation reads and writes them, without a window:
// reading from many threads at once.

#include "runtime/core/numbers.h"

#include <QTest>

#include <atomic>
#include <thread>
#include <vector>

class NumbersTest : public QObject
{
    Q_OBJECT

private slots:
    void readsFromManyThreads();
};

void NumbersTest::readsFromManyThreads()
{
    // One text that each thread's locale reads its own way, read over and
    // over at once: no thread may see another's locale, and none may crash
    // (ThreadSanitizer runs this too: tst_numbers_tsan).
    struct Reader {
        QLocale locale;
        std::optional<double> value;
        int wrong = 0;
    };
    std::vector<Reader> readers = {
        {QLocale(QLocale::German, QLocale::Germany), 1.5},
        {QLocale(QLocale::English, QLocale::UnitedStates), std::nullopt},
        {QLocale(QLocale::French, QLocale::France), 1.5},
        {QLocale::c(), std::nullopt},
    };
    const QString text = QStringLiteral("1,5");
    std::atomic<bool> go = false;
    std::vector<std::thread> threads;
    for (Reader &reader : readers) {
        threads.emplace_back([&reader, &text, &go] {
            while (!go)
                std::this_thread::yield();
            for (int i = 0; i < 10000; ++i)
                reader.wrong += runtime::toNumber(text, reader.locale) != reader.value;
        });
    }
    go = true;
    for (std::thread &thread : threads)
        thread.join();
    for (const Reader &reader : readers)
        QVERIFY2(reader.wrong == 0, qPrintable(reader.locale.name() + QStringLiteral(": %1 wrong").arg(reader.wrong)));
}

QTEST_APPLESS_MAIN(NumbersTest)
#include "tst_numbers.moc"
