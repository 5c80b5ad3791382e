#include <QApplication>
#include <QtTest>

#include "TestsAPropos.hpp"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    int echecs = 0;
    {
        amarovelis::TestFormPub t;
        echecs += QTest::qExec(&t, argc, argv);
    }
    {
        amarovelis::TestAide t;
        echecs += QTest::qExec(&t, argc, argv);
    }
    {
        amarovelis::TestMenuAide t;
        echecs += QTest::qExec(&t, argc, argv);
    }
    return echecs == 0 ? 0 : 1;
}
