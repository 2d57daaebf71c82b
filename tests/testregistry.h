// SPDX-License-Identifier: MIT
// One test program holds the test classes of one library; its first argument names the
// class to run, so that CTest still runs each class in a process of its own.
#pragma once

#include <QObject>

#include <memory>

namespace zorkan::testing {

using TestFactory = std::unique_ptr<QObject> (*)();

// Makes the class that factory builds runnable as `program name [QTest options]`.
// Returns true, to be kept in a static initialiser.
bool registerTestClass(const char *name, TestFactory factory);

} // namespace zorkan::testing

// Registers TestClass under name: the test program's counterpart of QTEST_MAIN.
#define ZORKAN_TEST_CLASS(name, TestClass)                                                         \
    namespace {                                                                                    \
    [[maybe_unused]] const bool name##Registered = zorkan::testing::registerTestClass(             \
        #name, [] { return std::unique_ptr<QObject>(std::make_unique<TestClass>()); });            \
    }
