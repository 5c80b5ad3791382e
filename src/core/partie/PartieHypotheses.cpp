// The session's hypothesis commands: a save point, going back to it, keeping
// what followed it.
#include "AvisPartie.hpp"
#include "Hypotheses.hpp"
#include "Partie.hpp"

namespace amarovelis {

TResultatCommande TPartie::PoserHypothese() {
    const TEtat avant = Etat();
    if (PeutPoserHypothese()) {
        hypotheses_.Poser(doc_.NombreCoups());
        // The points are kept in the notebook beside the grid.
        doc_.Modifie = true;
    }
    Signaler(avant, TPortee::Marques);
    return {};
}

TResultatCommande TPartie::AbandonnerHypothese() {
    const TEtat avant = Etat();
    TResultatCommande resultat;
    const auto point = hypotheses_.Derniere();
    if (doc_.GrilleOuverte() && point) {
        resultat.CoupsAnnules = Reculer(*point);
        resultat.Change = resultat.CoupsAnnules > 0;
        // The point itself lies within the journal: Reculer keeps it.
        hypotheses_.Retirer();
        doc_.Modifie = true;
    }
    Signaler(avant, TPortee::Marques);
    return resultat;
}

TResultatCommande TPartie::GarderHypothese() {
    const TEtat avant = Etat();
    if (doc_.GrilleOuverte() && hypotheses_.Profondeur() > 0) {
        hypotheses_.Retirer();
        doc_.Modifie = true;
    }
    Signaler(avant, TPortee::Marques);
    return {};
}

}  // namespace amarovelis
