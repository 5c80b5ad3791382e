// The yardstick of the start-up harness: a bare Qt main window of the given
// size and nothing else, started the way the program is.
#include <QApplication>
#include <QMainWindow>
#include <QString>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const int largeur = arguments.size() > 2 ? arguments[1].toInt() : 640;
    const int hauteur = arguments.size() > 2 ? arguments[2].toInt() : 480;
    QMainWindow fenetre;
    fenetre.setFixedSize(largeur, hauteur);
    fenetre.show();
    return QApplication::exec();
}
