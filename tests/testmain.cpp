// SPDX-License-Identifier: MIT
// The entry point of a test program: runs the registered test class its first argument
// names, with the application object QTest's own main would make for it.
#include "testregistry.h"
#include "waitlimits.h"

#include <QTest>
#ifdef ZORKAN_WIDGET_TESTS
#include <QApplication>
#endif

#include <cstdio>
#include <map>
#include <string>

namespace {

std::map<std::string, zorkan::testing::TestFactory> &testClasses()
{
    static std::map<std::string, zorkan::testing::TestFactory> classes;
    return classes;
}

} // namespace

bool zorkan::testing::registerTestClass(const char *name, TestFactory factory)
{
    testClasses().emplace(name, factory);
    return true;
}

int main(int argc, char *argv[])
{
    const auto found = argc > 1 ? testClasses().find(argv[1]) : testClasses().end();
    if (found == testClasses().end()) {
        std::fprintf(stderr, "usage: %s TEST [QTest options]\ntests:", argv[0]);
        for (const auto &[name, factory] : testClasses())
            std::fprintf(stderr, " %s", name.c_str());
        std::fputc('\n', stderr);
        return 2;
    }
    // QTest reads its options after the program's name: drop the test's.
    argv[1] = argv[0];
    ++argv;
    --argc;
#ifdef ZORKAN_WIDGET_TESTS
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    // A dialog that no test closes fails its test instead of stalling the program.
    const zorkan::testing::ModalWindowLimit modalLimit;
#else
    QCoreApplication app(argc, argv);
#endif
    const std::unique_ptr<QObject> test = found->second();
    return QTest::qExec(test.get(), argc, argv);
}
