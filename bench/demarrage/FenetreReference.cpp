// The yardsticks of the start-up harness, started the way the program is: a
// Qt main window of the given size showing a label alone ("etiquette"), or
// what any first picture needs of the toolkit, a label and a push button
// with the style's standard icon ("bouton").
//
// Usage: fenetre_reference etiquette|bouton LARGEUR HAUTEUR
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const bool bouton = arguments.size() > 1 && arguments[1] == QStringLiteral("bouton");
    const int largeur = arguments.size() > 3 ? arguments[2].toInt() : 640;
    const int hauteur = arguments.size() > 3 ? arguments[3].toInt() : 480;
    QMainWindow fenetre;
    fenetre.setFixedSize(largeur, hauteur);
    auto* client = new QWidget(&fenetre);
    auto* disposition = new QVBoxLayout(client);
    disposition->addWidget(new QLabel(QStringLiteral("Amarovelis"), client));
    if (bouton) {
        disposition->addWidget(
            new QPushButton(fenetre.style()->standardIcon(QStyle::SP_ArrowForward),
                            QStringLiteral("&Ou bien"), client));
    }
    fenetre.setCentralWidget(client);
    fenetre.show();
    return QApplication::exec();
}
