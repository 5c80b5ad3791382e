// Runs several Qt Test classes in one program, each on a fresh object, in
// the order given; the program fails if any of them fails.
#pragma once

#include <QtTest>

namespace amarovelis {

template <typename... TClasses>
int ExecuterClasses(int argc, char* argv[]) {
    int echecs = 0;
    const auto executer = [&](auto&& classe) { echecs += QTest::qExec(&classe, argc, argv); };
    (executer(TClasses{}), ...);
    return echecs == 0 ? 0 : 1;
}

}  // namespace amarovelis
