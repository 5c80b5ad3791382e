#include <QApplication>
#include <QtTest>

#include "TestsAssistants.hpp"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    int echecs = 0;
    {
        amarovelis::TestAssistOuiNon t;
        echecs += QTest::qExec(&t, argc, argv);
    }
    {
        amarovelis::TestAssistant t;
        echecs += QTest::qExec(&t, argc, argv);
    }
    return echecs == 0 ? 0 : 1;
}
