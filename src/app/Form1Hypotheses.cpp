// Hypotheses: "&Hypothèse" sets a save point in the journal, the marks made
// after it take the colour of their depth, "&Abandonner l'hypothèse" goes
// back to it and "&Garder l'hypothèse" keeps what followed.
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QString>

#include "Form1.hpp"
#include "Hypotheses.hpp"
#include "MarquesHypothese.hpp"
#include "VuePlateau.hpp"

namespace amarovelis {

void TForm1::ConstruireHypotheses() {
    Grille1->addSeparator();
    Hypothese1 = Grille1->addAction(QStringLiteral("&Hypothèse"));
    Hypothese1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    Hypothese1->setShortcutContext(Qt::WindowShortcut);
    connect(Hypothese1, &QAction::triggered, this, &TForm1::Hypothese1Click);
    Abandonnerhypothese1 = Grille1->addAction(QStringLiteral("&Abandonner l'hypothèse"));
    connect(Abandonnerhypothese1, &QAction::triggered, this, &TForm1::Abandonnerhypothese1Click);
    Garderhypothese1 = Grille1->addAction(QStringLiteral("&Garder l'hypothèse"));
    connect(Garderhypothese1, &QAction::triggered, this, &TForm1::Garderhypothese1Click);
    MontrerHypotheses();
}

void TForm1::MontrerHypotheses() {
    const THypotheses& hypotheses = partie_.Hypotheses();
    const bool ouverte = partie_.GrilleOuverte();
    Hypothese1->setEnabled(partie_.PeutPoserHypothese());
    Abandonnerhypothese1->setEnabled(ouverte && hypotheses.Profondeur() > 0);
    Garderhypothese1->setEnabled(ouverte && hypotheses.Profondeur() > 0);
    Image1->DefinirMarquesHypothese(ouverte ? MarquesHypothese(Document(), hypotheses)
                                            : std::vector<TMarqueHypothese>{});
}

void TForm1::Hypothese1Click() {
    partie_.PoserHypothese();
}

void TForm1::Abandonnerhypothese1Click() {
    partie_.AbandonnerHypothese();
}

void TForm1::Garderhypothese1Click() {
    partie_.GarderHypothese();
}

}  // namespace amarovelis
