// Number reading from many threads at once: four threads read one text
// over and over, each in a locale that reads it its own way ("1,5" is 1.5
// in German and French and no number in English or C). No thread may see
// another's locale, and none may crash. The sanitizer build also runs it
// under ThreadSanitizer, as numbers_threads_tsan.
//
// A plain program, not a Qt Test suite: ThreadSanitizer takes Qt Test's
// watchdog thread for a race, as Qt ends it in its own code, which is not
// built with ThreadSanitizer.

#include "runtime/core/numbers.h"

#include <atomic>
#include <cstdio>
#include <optional>
#include <thread>
#include <vector>

int main()
{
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
    const int readings = 10000;
    std::atomic<bool> go = false;
    std::vector<std::thread> threads;
    for (Reader &reader : readers) {
        threads.emplace_back([&reader, &text, &go] {
            while (!go)
                std::this_thread::yield();
            for (int i = 0; i < readings; ++i)
                reader.wrong += runtime::toNumber(text, reader.locale) != reader.value;
        });
    }
    go = true;
    for (std::thread &thread : threads)
        thread.join();

    int status = 0;
    for (const Reader &reader : readers) {
        if (reader.wrong) {
            std::fprintf(stderr, "%s: %d of %d readings wrong\n", qPrintable(reader.locale.name()), reader.wrong,
                         readings);
            status = 1;
        }
    }
    return status;
}
