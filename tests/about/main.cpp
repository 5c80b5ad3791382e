/*
 * Runs the three test classes in one process under a single QApplication.
 */
#include <QApplication>

#include "ExecuterClasses.hpp"
#include "TestsAPropos.hpp"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    using namespace amarovelis;
    return ExecuterClasses<TestFormPub, TestAide, TestMenuAide>(argc, argv);
}
