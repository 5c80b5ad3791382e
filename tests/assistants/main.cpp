/*
 * Builds the QApplication that widgets need first, then hands the four test classes to
 * ExecuterClasses, whose result is the exit code.
 */
#include <QApplication>

#include "ExecuterClasses.hpp"
#include "TestsAssistants.hpp"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    using namespace amarovelis;
    return ExecuterClasses<TestAssistOuiNon, TestAssistant, TestAssistOuBien, TestAssistantsFormes>(
        argc, argv);
}
