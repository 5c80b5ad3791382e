#include <QApplication>
#include <QtTest>

#include "TestsAssistants.hpp"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    int echecs = 0;
    {
        amarovelis::TestAssistEcart t;
        echecs += QTest::qExec(&t, argc, argv);
    }
    {
        amarovelis::TestAssistDeduc t;
        echecs += QTest::qExec(&t, argc, argv);
    }
    return echecs == 0 ? 0 : 1;
}
