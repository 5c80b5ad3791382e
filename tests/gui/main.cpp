#include <QApplication>
#include <QtTest>

#include "TestsFenetre.hpp"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    int echecs = 0;
    {
        amarovelis::TestFenetre t;
        echecs += QTest::qExec(&t, argc, argv);
    }
    {
        amarovelis::TestFichiers t;
        echecs += QTest::qExec(&t, argc, argv);
    }
    {
        amarovelis::TestMarquage t;
        echecs += QTest::qExec(&t, argc, argv);
    }
    {
        amarovelis::TestConception t;
        echecs += QTest::qExec(&t, argc, argv);
    }
    {
        amarovelis::TestImpression t;
        echecs += QTest::qExec(&t, argc, argv);
    }
    {
        amarovelis::TestLecture t;
        echecs += QTest::qExec(&t, argc, argv);
    }
    return echecs == 0 ? 0 : 1;
}
