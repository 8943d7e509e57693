#pragma once
// The test program's one QApplication, made on first use and taken down when
// the tests are done, before the process exits: Qt's own statics must outlive
// it.
#include <errno.h>
#include <gtest/gtest.h>

#include <QApplication>

#include <memory>

namespace lvtest {

namespace detail {

inline std::unique_ptr<QApplication>& qtAppStore() {
    static std::unique_ptr<QApplication> app;
    return app;
}

struct QtTeardown : ::testing::Environment {
    void TearDown() override { qtAppStore().reset(); }
};

inline const auto* const kQtTeardown = ::testing::AddGlobalTestEnvironment(new QtTeardown);

} // namespace detail

inline QApplication& qtApp() {
    static int argc = 1;
    static char* argv[] = {program_invocation_short_name, nullptr};
    if (!detail::qtAppStore()) detail::qtAppStore() = std::make_unique<QApplication>(argc, argv);
    return *detail::qtAppStore();
}

} // namespace lvtest
