/*
 * Creates the QApplication that widgets need, then hands the window's test classes to
 * ExecuterClasses, whose result becomes the exit code.
 */
#include <QApplication>

#include "ExecuterClasses.hpp"
#include "TestsFenetre.hpp"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    using namespace amarovelis;
    return ExecuterClasses<TestFenetre, TestFichiers, TestMarquage, TestConception, TestGeneration,
                           TestImpression, TestLecture, TestOuvertures, TestTableau, TestSolveur,
                           TestCarnet, TestVuePlateau, TestFormes>(argc, argv);
}
