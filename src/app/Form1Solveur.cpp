// Solving in the window: the "Ou bien" assistant, "&Vérifier la grille",
// "&Indice suivant", "Résoudre pas à pas" and "Revenir avant l'erreur". The
// reasoning is the core's; the window shows it on the board and in boxes.
#include <QAction>
#include <QGroupBox>
#include <QKeySequence>
#include <QList>
#include <QMenu>
#include <QPushButton>
#include <QString>
#include <string>

#include "Dialogues.hpp"
#include "DocGrille.hpp"
#include "Form1.hpp"
#include "FormAssistOuBien.hpp"
#include "FormIndiceSuivant.hpp"
#include "FormResolution.hpp"
#include "VuePlateau.hpp"
#include "indices/Retenus.hpp"
#include "solveur/Etapes.hpp"
#include "solveur/Phrases.hpp"
#include "solveur/Rapport.hpp"
#include "solveur/SolutionCommentee.hpp"
#include "solveur/Verification.hpp"

namespace amarovelis {

// Hands over each of the three dialogs as a factory with this window as parent, then adds the
// solver's actions to "&Grille". Grille1, Assistant4 and BtAssistantOuBien must exist before this
// runs.
void TForm1::ConstruireSolveur() {
    FormAssistOuBien.DefinirFabrique([this] { return new TFormAssistOuBien(*this, *this, this); });
    FormIndiceSuivant.DefinirFabrique([this] { return new TFormIndiceSuivant(this); });
    FormResolution.DefinirFabrique([this] {
        return new TFormResolution(
            [this](const TApercu& apercu) { MontrerApercu(apercu); },
            [this](const QString& texte) { ImprimerSolutionCommentee(texte); }, this);
    });

    // The fifth assistant comes right after the four others in "&Grille".
    AssistantOuBien1 = new QAction(QStringLiteral("Assistant &Ou bien"), this);
    const QList<QAction*> actions = Grille1->actions();
    // indexOf counts from 0, so with Assistant4 at index 6 the new action goes before the one at
    // index 7. When Assistant4 is the last action, the null pointer makes insertAction append.
    // Were it not in the menu, -1 + 1 would put the new action first.
    const qsizetype apres = actions.indexOf(Assistant4) + 1;
    Grille1->insertAction(apres < actions.size() ? actions[apres] : nullptr, AssistantOuBien1);
    connect(AssistantOuBien1, &QAction::triggered, this, &TForm1::BtAssistantOuBienClick);
    connect(BtAssistantOuBien, &QPushButton::clicked, this, &TForm1::BtAssistantOuBienClick);

    Grille1->addSeparator();
    VerifierGrille1 = Grille1->addAction(QStringLiteral("&Vérifier la grille"));
    IndiceSuivant1 = Grille1->addAction(QStringLiteral("&Indice suivant"));
    IndiceSuivant1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    IndiceSuivant1->setShortcutContext(Qt::WindowShortcut);
    ResoudrePasAPas1 = Grille1->addAction(QStringLiteral("Résoudre pas à pas"));
    RevenirAvantErreur1 = Grille1->addAction(QStringLiteral("Revenir avant l'erreur"));
    connect(VerifierGrille1, &QAction::triggered, this, &TForm1::VerifierGrille1Click);
    connect(IndiceSuivant1, &QAction::triggered, this, &TForm1::IndiceSuivant1Click);
    connect(ResoudrePasAPas1, &QAction::triggered, this, &TForm1::ResoudrePasAPas1Click);
    connect(RevenirAvantErreur1, &QAction::triggered, this, &TForm1::RevenirAvantErreur1Click);
    // Must come last: it dereferences the five actions created above. They stay grey until
    // ActiverSolveur is called with true.
    ActiverSolveur(false);
}

// Two engines are asked separately: Solveur rules the four menu actions, Assistants rules "Ou
// bien" and its button. An empty refusal means that the engine may be used, but actives must be
// true as well. The tips are set in both cases, so an empty text wipes an earlier refusal.
void TForm1::ActiverSolveur(bool actives) {
    const QString refus = RefusMoteur(TMoteur::Solveur);
    for (QAction* a : {VerifierGrille1, IndiceSuivant1, ResoudrePasAPas1, RevenirAvantErreur1}) {
        a->setEnabled(actives && refus.isEmpty());
        a->setStatusTip(refus);
    }
    const QString refusAssistant = RefusMoteur(TMoteur::Assistants);
    AssistantOuBien1->setEnabled(actives && refusAssistant.isEmpty());
    AssistantOuBien1->setStatusTip(refusAssistant);
    BtAssistantOuBien->setEnabled(actives && refusAssistant.isEmpty());
    BtAssistantOuBien->setStatusTip(refusAssistant);
}

// Goes through the game with the current rules, and passes on the command part of the result, so
// that a full journal is reported as it is for the solver's steps.
void TForm1::PlacerIndice(const indices::TIndiceGrille& indice) {
    SignalerJournalPlein(partie_.PlacerIndice(indice, Regles()).Commande);
}

void TForm1::BtAssistantOuBienClick() {
    dialogues_->Executer(*FormAssistOuBien);
}

void TForm1::VerifierGrille1Click() {
    const indices::TIndicesRetenus retenus = indices::IndicesRetenus(partie_.Carnet());
    // Not read below, yet it has to be a named local: it then lives until the method returns,
    // through the check and the writing of the report. An unnamed temporary would be gone before
    // the next line.
    const solveur::TNumerotationIndices numeros(retenus.Numeros);
    const solveur::TVerification v = solveur::VerifierGrille(Document(), retenus.Indices);
    // The cells on which two solutions differ stay outlined while the box is read.
    TApercu apercu;
    apercu.Cibles = v.Differences;
    MontrerApercu(apercu);
    dialogues_->Informer(
        QString::fromStdString(solveur::RapportVerification(Document(), v, retenus)).trimmed());
    MontrerApercu({});
}

// Works out one step from the board and the retained clues, previews it, and applies it when the
// dialog is accepted. Closing the dialog any other way leaves the game as it was.
void TForm1::IndiceSuivant1Click() {
    const indices::TIndicesRetenus retenus = indices::IndicesRetenus(partie_.Carnet());
    const solveur::TNumerotationIndices numeros(retenus.Numeros);
    const solveur::TResultatEtape r = solveur::EtapeSuivante(Document(), retenus.Indices);
    // Both tests are needed before r.Etape is dereferenced further down. Without a step, the
    // solver's message is shown and no preview has been set yet.
    if (r.Issue != solveur::TIssueEtape::Etape || !r.Etape) {
        dialogues_->Informer(QString::fromStdString(r.Message));
        return;
    }
    MontrerApercu(ApercuEtape(*r.Etape));
    FormIndiceSuivant->Montrer(r.Etape->Proposition.Explication);
    const bool appliquer = dialogues_->Executer(*FormIndiceSuivant) == QDialog::Accepted;
    // Removes the preview on both paths, before the step is applied, so that the outline does not
    // remain over the changed board.
    MontrerApercu({});
    if (appliquer) {
        SignalerJournalPlein(partie_.Appliquer(*r.Etape, Regles()));
    }
}

// The solving is done in full before the dialog opens: the dialog lists steps already played, and
// closing it takes none of them back.
void TForm1::ResoudrePasAPas1Click() {
    const indices::TIndicesRetenus retenus = indices::IndicesRetenus(partie_.Carnet());
    const solveur::TNumerotationIndices numeros(retenus.Numeros);
    // The commented solution tells the solving from the board as it was.
    const TDocGrille avant = Document();
    const solveur::TResolution resolution = partie_.ResoudrePasAPas(retenus.Indices, Regles());
    // ResoudrePasAPas reports a full journal in its own result type, so the flag is carried over
    // into a command result for SignalerJournalPlein. The other fields keep their defaults.
    TResultatCommande commande;
    commande.JournalPlein = resolution.JournalPlein;
    SignalerJournalPlein(commande);
    // Captured by value because the dialog stores this function and calls it later, when its
    // second tab is opened. By then the board already holds the steps, so the copy taken before
    // solving is the one to comment.
    FormResolution->Montrer(resolution, [avant, retenus] {
        return solveur::TexteCommente(solveur::SolutionCommentee(avant, retenus));
    });
    dialogues_->Executer(*FormResolution);
    MontrerApercu({});
}

// The game looks for the point to go back to and undoes the moves itself; this method puts the
// outcome into words.
void TForm1::RevenirAvantErreur1Click() {
    const indices::TIndicesRetenus retenus = indices::IndicesRetenus(partie_.Carnet());
    const solveur::TNumerotationIndices numeros(retenus.Numeros);
    const TRetourAvantErreur retour = partie_.RevenirAvantErreur(retenus.Indices);
    QString texte = QString::fromStdString(retour.Message);
    // With three moves undone, the box gains a line beginning "3 coup(s) annulé(s)". With none,
    // the message stands alone, since there would be nothing to restore.
    if (const int n = retour.Resultat.CoupsAnnules; n > 0) {
        texte += QStringLiteral("\n%1 coup(s) annulé(s) : « Rétablir » les remet.").arg(n);
    }
    dialogues_->Informer(texte);
}

}  // namespace amarovelis
