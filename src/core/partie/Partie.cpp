#include "Partie.hpp"

#include <cstddef>
#include <utility>

#include "EnregGrille.hpp"
#include "ErreurSysteme.hpp"
#include "Journal.hpp"
#include "Zones.hpp"

namespace amarovelis {

TPartie::TPartie(std::string nomFichier) : nomFichier_(std::move(nomFichier)) {}

TPartie::TPartie(const TDocGrille& doc, std::string nomFichier)
    : doc_(doc), nomFichier_(std::move(nomFichier)), format_(FormatSelonNom(nomFichier_)) {}

void TPartie::AjouterEcouteur(IEcouteurPartie& ecouteur) {
    ecouteurs_.push_back(&ecouteur);
}

void TPartie::RetirerEcouteur(IEcouteurPartie& ecouteur) {
    std::erase(ecouteurs_, &ecouteur);
}

TPartie::TEtat TPartie::Etat() const {
    return {doc_.Cases, doc_.IndexJournal, doc_.Modifie, nomFichier_, hypotheses_.Points()};
}

void TPartie::Signaler(const TEtat& avant, TPortee portee) {
    TAvisPartie avis;
    avis.Grille = portee != TPortee::Marques;
    avis.Fermeture = portee == TPortee::Fermeture;
    // Another grid or design changes everything: no list of cells then.
    const int n = doc_.NombreElements();
    for (int z = 1; z <= doc_.NombreZones() && !avis.Grille; ++z) {
        for (int l = 1; l <= n; ++l) {
            for (int c = 1; c <= n; ++c) {
                const TCellule cellule{z, l, c};
                const auto& ancienne =
                    avant.Cases[static_cast<std::size_t>(z)][static_cast<std::size_t>(l)]
                               [static_cast<std::size_t>(c)];
                if (ancienne != doc_.Case(cellule)) {
                    avis.Cases.push_back(cellule);
                }
            }
        }
    }
    avis.Plateau = avis.Grille || !avis.Cases.empty() || avant.IndexJournal != doc_.IndexJournal;
    avis.NomFichier = avant.NomFichier != nomFichier_;
    avis.Modifie = avant.Modifie != doc_.Modifie;
    avis.Carnet = std::exchange(carnetChange_, false);
    avis.Hypotheses = avant.Hypotheses != hypotheses_.Points();
    if (!avis.Plateau && !avis.NomFichier && !avis.Modifie && !avis.Carnet && !avis.Hypotheses) {
        return;
    }
    // The one place listeners are told. A copy: a listener may remove itself
    // while being told.
    const std::vector<IEcouteurPartie*> ecouteurs = ecouteurs_;
    for (IEcouteurPartie* ecouteur : ecouteurs) {
        ecouteur->PartieChangee(avis);
    }
}

void TPartie::Ouvrir(const std::string& nom) {
    const TEtat avant = Etat();
    // Read and replay into a copy: a failure leaves the grid on display whole.
    TDocGrille lu = doc_;
    const TGrilleLue grille = ChargerGrille(nom, lu);
    lu.Modifie = false;
    RejouerJournal(lu);
    if (grille.Format == TFormatGrille::Grille) {
        LireCarnetInterne(grille.Carnet, lu);
    } else {
        LireCarnet(nom, lu);
    }
    doc_ = lu;
    nomFichier_ = nom;
    format_ = grille.Format;
    origine_ = grille.Origine;
    identite_ = grille.Identite;
    retablir_.Vider();
    hypotheses_.Definir(carnet_.Hypotheses(), doc_.NombreCoups());
    Signaler(avant, TPortee::Grille);
}

void TPartie::Fermer() {
    const TEtat avant = Etat();
    ViderDocument(doc_);
    retablir_.Vider();
    carnet_ = {};
    avisCarnet_.clear();
    origine_.clear();
    hypotheses_.Vider();
    Signaler(avant, TPortee::Fermeture);
}

TPartie::TOuverture TPartie::OuvrirAutre(const TQuestionsOuverture& questions) {
    TOuverture ouverture;
    if (DoitProposerEnregistrement() && questions.Enregistrer()) {
        if (!Enregistrer(questions.Remplacer)) {
            return ouverture;
        }
        ouverture.Enregistree = nomFichier_;
    }
    const std::string nom = questions.Fichier();
    if (!nom.empty()) {
        Ouvrir(nom);
        ouverture.Ouverte = true;
    }
    return ouverture;
}

bool TPartie::DoitProposerEnregistrement() const {
    return doc_.GrilleOuverte() && doc_.Modifie;
}

void TPartie::Sauver() {
    // The name takes its suffix only once the file is written, so a failed
    // save leaves the file name alone.
    std::string nom = nomFichier_;
    carnet_.DefinirHypotheses(hypotheses_.Points());
    if (format_ == TFormatGrille::Grille) {
        // The notebook goes inside the file: nothing beside it.
        identite_ = SauverGrilleJson(nom, doc_, carnet_, origine_);
        nomFichier_ = nom;
        return;
    }
    identite_ = SauverFichier(nom, doc_);
    nomFichier_ = nom;
    SauverCarnet(nom);
}

void TPartie::LireCarnetInterne(const std::string& texte, const TDocGrille& doc) {
    // The text was checked when the file was read: it is this grid's.
    carnet_ = indices::TCarnet::Lire(texte, doc);
    avisCarnet_ = carnet_.Avis();
    AccorderCarnet(doc);
}

void TPartie::LireCarnet(const std::string& nomGrille, const TDocGrille& doc) {
    const std::string nom = indices::NomCarnet(nomGrille);
    carnet_ = {};
    avisCarnet_.clear();
    if (!IdentiteFichier(nom)) {
        return;
    }
    try {
        // A byte past the bound and its byte order mark is enough to refuse it.
        carnet_ = indices::TCarnet::Lire(LireFichier(nom, indices::kTailleCarnetMaximum + 4), doc);
        avisCarnet_ = carnet_.Avis();
    } catch (const ErreurFichier& erreur) {
        // Unread, so never written over: what it holds is unknown.
        carnet_ = indices::TCarnet::NonLu(std::string("Le carnet d'indices n'est pas appliqué : ") +
                                          erreur.what());
        avisCarnet_ = carnet_.Avis();
        return;
    }
    AccorderCarnet(doc);
}

void TPartie::AccorderCarnet(const TDocGrille& doc) {
    if (carnet_.AccorderRaisons(doc)) {
        if (!avisCarnet_.empty()) {
            avisCarnet_ += '\n';
        }
        avisCarnet_ +=
            "Le journal a changé hors du programme : les raisons des coups sont oubliées à partir "
            "du premier coup changé.";
    }
}

void TPartie::SauverCarnet(const std::string& nomGrille) {
    const std::string nom = indices::NomCarnet(nomGrille);
    // Another grid's notebook stays as it is; a grid without clues leaves no
    // file, unless one is there to bring up to date.
    if (carnet_.Etranger() || (carnet_.Vide() && !IdentiteFichier(nom))) {
        return;
    }
    EcrireFichierAtomiquement(nom, carnet_.Ecrire(doc_));
}

bool TPartie::Enregistrer(const TRemplacerFichierChange& remplacer) {
    const TEtat avant = Etat();
    const std::string nom = AvecSuffixe(nomFichier_, format_);
    if (remplacer && FichierChangeDepuis(nom, identite_) && !remplacer(nom)) {
        return false;
    }
    Sauver();
    Signaler(avant, TPortee::Marques);
    return true;
}

void TPartie::EnregistrerSous(const std::string& nom) {
    EnregistrerSous(nom, FormatSelonNom(nom));
}

void TPartie::EnregistrerSous(const std::string& nom, TFormatGrille format) {
    const TEtat avant = Etat();
    format_ = format;
    nomFichier_ = AvecSuffixe(nom, format);
    // The file dialog asked before replacing whatever is there.
    identite_ = IdentiteFichier(nomFichier_);
    try {
        Sauver();
    } catch (...) {
        // The grid bears the chosen name all the same.
        Signaler(avant, TPortee::Marques);
        throw;
    }
    Signaler(avant, TPortee::Marques);
}

void TPartie::Creer(const TDocGrille& conception, const std::string& nom) {
    const TEtat avant = Etat();
    doc_ = conception;
    retablir_.Vider();
    carnet_ = {};
    avisCarnet_.clear();
    origine_.clear();
    hypotheses_.Vider();
    ReinitialiserJournal(doc_);
    RejouerJournal(doc_);
    // Until the file is written the new grid exists only here.
    doc_.Modifie = true;
    nomFichier_ = nom;
    format_ = FormatSelonNom(nom);
    // The file dialog asked before replacing whatever is there.
    identite_ = IdentiteFichier(AvecSuffixe(nom, format_));
    Signaler(avant, TPortee::Grille);
    Enregistrer();
}

bool TPartie::ChangerConception(const TDocGrille& conception,
                                const TRemplacerFichierChange& remplacer) {
    const TEtat avant = Etat();
    CopierConception(conception, doc_);
    RejouerJournal(doc_);
    doc_.Modifie = true;
    Signaler(avant, TPortee::Grille);
    return Enregistrer(remplacer);
}

}  // namespace amarovelis
