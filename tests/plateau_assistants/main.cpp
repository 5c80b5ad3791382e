/*
 * Runs the three test classes under one QApplication, which must exist before any widget.
 */
#include <QApplication>

#include "ExecuterClasses.hpp"
#include "TestsAssistants.hpp"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    using namespace amarovelis;
    return ExecuterClasses<TestAssistEcart, TestAssistDeduc, TestDispositionAssistants>(argc, argv);
}
