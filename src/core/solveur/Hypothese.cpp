#include "Hypothese.hpp"

#include <algorithm>
#include <string>
#include <variant>

#include "Deductions.hpp"
#include "Trouvaille.hpp"
#include "solveur/Lectures.hpp"
#include "solveur/Phrases.hpp"

namespace amarovelis::solveur {

namespace {

int RubriqueOrdonnee(const indices::TIndiceGrille& indice) {
    if (const auto* c = std::get_if<indices::TIndiceChrono>(&indice)) {
        return c->Chrono;
    }
    if (const auto* e = std::get_if<indices::TIndiceEcart>(&indice)) {
        return e->Chrono;
    }
    if (const auto* v = std::get_if<indices::TIndiceVraiFaux>(&indice)) {
        if (v->Relation == TRelation::PlusPetit || v->Relation == TRelation::PlusGrand) {
            return v->Second.Rubrique;
        }
    }
    return 0;
}

// Writes each conclusion in turn; a cell that an earlier one marked the other
// way is a contradiction.
bool Appliquer(const TDocGrille& noms, const std::vector<TConclusion>& conclusions,
               TPropagation& p) {
    bool change = false;
    for (const TConclusion& c : conclusions) {
        const TMarque actuelle = Lire(p.Marques, c.Cellule);
        if (actuelle == c.Marque) {
            continue;
        }
        if (actuelle == kOui || actuelle == kNon) {
            std::vector<TCellule> premisses = c.Premisses;
            premisses.push_back(c.Cellule);
            p.Contradiction = TContradiction{premisses, c.Indices,
                                             "contradiction : " + c.Source + " donne \u00ab " +
                                                 PhraseCase(noms, c.Cellule, c.Marque) +
                                                 " \u00bb, d\u00e9j\u00e0 marqu\u00e9 " +
                                                 std::string(1, actuelle)};
            return change;
        }
        p.Avant.push_back(p.Marques);
        Ecrire(p.Marques, c.Cellule) = c.Marque;
        p.Chaine.push_back(c);
        change = true;
    }
    return change;
}

// One pass of the given reasoning; true when it marked something or ended
// in a contradiction.
bool Passe(const TDocGrille& noms, const TBilan& bilan, TPropagation& p) {
    if (bilan.Contradiction) {
        p.Contradiction = bilan.Contradiction;
        return true;
    }
    return Appliquer(noms, bilan.Conclusions, p) || p.Contradiction.has_value();
}

std::vector<TConclusion> ConclureDeductions(const TDocGrille& noms, const TMarques& marques) {
    TDocGrille doc = noms;
    doc.Cases = marques;
    std::vector<TConclusion> liste;
    for (const TTrouvaille& t : ChercherDeductions(doc)) {
        TConclusion c;
        c.Cellule = t.Cellule;
        c.Marque = kNon;
        c.Genre = TGenreEtape::Deduction;
        c.Premisses = t.Premisses;
        c.Source = "les d\u00e9ductions";
        c.Explication = t.Explication;
        liste.push_back(std::move(c));
    }
    return liste;
}

long Budget(const std::vector<int>& choisis) {
    return choisis.size() == 1 ? kBudgetModele : kBudgetPaire;
}

// The marks a clue's conclusion (or contradiction) really rests on: each
// premise left out in turn, and kept out when the clues still conclude the
// same without it.
std::vector<TCellule> Essentielles(const TDocGrille& noms, TMarques etat,
                                   const std::vector<indices::TIndiceGrille>& liste,
                                   const std::vector<int>& choisis,
                                   const std::vector<TCellule>& premisses,
                                   const TConclusion* conclusion) {
    std::vector<TCellule> gardees;
    for (const TCellule& q : premisses) {
        TMarques sans = etat;
        Ecrire(sans, q) = kBlanc;
        const TBilan b = ConclureIndices(noms, sans, liste, choisis, Budget(choisis));
        bool encore = false;
        if (conclusion == nullptr) {
            encore = b.Contradiction.has_value();
        } else {
            for (const TConclusion& c : b.Conclusions) {
                encore =
                    encore || (c.Cellule == conclusion->Cellule && c.Marque == conclusion->Marque);
            }
        }
        if (encore) {
            etat = sans;
        } else {
            gardees.push_back(q);
        }
    }
    return gardees;
}

}  // namespace

std::vector<std::vector<int>> PairesDIndices(const std::vector<indices::TIndiceGrille>& liste) {
    std::vector<std::vector<int>> paires;
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const auto ei = ElementsDe(liste[i]);
        for (std::size_t j = i + 1; j < liste.size(); ++j) {
            const auto ej = ElementsDe(liste[j]);
            bool lien = RubriqueOrdonnee(liste[i]) != 0 &&
                        RubriqueOrdonnee(liste[i]) == RubriqueOrdonnee(liste[j]);
            for (const auto& x : ei) {
                lien = lien || std::find(ej.begin(), ej.end(), x) != ej.end();
            }
            if (lien) {
                paires.push_back({static_cast<int>(i), static_cast<int>(j)});
            }
        }
    }
    return paires;
}

TPropagation Propager(const TDocGrille& noms, const TMarques& depart,
                      const std::vector<indices::TIndiceGrille>& liste, bool complete) {
    TPropagation p;
    p.Marques = depart;
    const auto paires = PairesDIndices(liste);
    TLecturesIndices lectures(noms, liste);
    bool encore = true;
    while (encore && !p.Contradiction) {
        encore = Passe(noms, ConclureRegles(noms, p.Marques), p);
        for (int i = 0; !encore && i < static_cast<int>(liste.size()); ++i) {
            encore = Passe(noms, lectures.Conclure(p.Marques, {i}, kBudgetModele), p);
        }
        if (!complete) {
            continue;
        }
        if (!encore) {
            encore = Appliquer(noms, ConclureDeductions(noms, p.Marques), p) ||
                     p.Contradiction.has_value();
        }
        for (std::size_t k = 0; !encore && k < paires.size(); ++k) {
            encore = Passe(noms, lectures.Conclure(p.Marques, paires[k], kBudgetPaire), p);
        }
    }
    return p;
}

TMarques Renforcer(const TDocGrille& plateau, const std::vector<indices::TIndiceGrille>& liste) {
    const TPropagation p = Propager(plateau, plateau.Cases, liste, false);
    return p.Contradiction ? plateau.Cases : p.Marques;
}

std::optional<TConclusion> Refuter(const TDocGrille& noms, const TMarques& marques,
                                   const TCellule& cellule, TMarque supposee,
                                   const std::vector<indices::TIndiceGrille>& liste) {
    TMarques depart = marques;
    Ecrire(depart, cellule) = supposee;
    const TPropagation p = Propager(noms, depart, liste);
    if (!p.Contradiction) {
        return std::nullopt;
    }
    // Back from the contradiction, keep only the conclusions it rests on; a
    // clue's reading names only the marks it cannot do without.
    std::vector<TCellule> utiles =
        p.Contradiction->DesIndices ? Essentielles(noms, p.Marques, liste, p.Contradiction->Indices,
                                                   p.Contradiction->Premisses, nullptr)
                                    : p.Contradiction->Premisses;
    std::vector<bool> garde(p.Chaine.size(), false);
    for (std::size_t k = p.Chaine.size(); k-- > 0;) {
        const TConclusion& c = p.Chaine[k];
        if (std::find(utiles.begin(), utiles.end(), c.Cellule) != utiles.end()) {
            garde[k] = true;
            const bool desIndices =
                c.Genre == TGenreEtape::UnIndice || c.Genre == TGenreEtape::DeuxIndices;
            const std::vector<TCellule> premisses =
                desIndices ? Essentielles(noms, p.Avant[k], liste, c.Indices, c.Premisses, &c)
                           : c.Premisses;
            utiles.insert(utiles.end(), premisses.begin(), premisses.end());
        }
    }
    TConclusion etape;
    etape.Cellule = cellule;
    etape.Marque = supposee == kOui ? kNon : kOui;
    etape.Genre = TGenreEtape::Hypothese;
    etape.Indices = p.Contradiction->Indices;
    std::string texte = PhraseSupposee(noms, cellule, supposee) + " : ";
    for (std::size_t k = 0; k < p.Chaine.size(); ++k) {
        if (!garde[k]) {
            continue;
        }
        const TConclusion& c = p.Chaine[k];
        texte += c.Source + " \u21D2 " + PhraseCase(noms, c.Cellule, c.Marque) + " ; ";
        etape.Indices.insert(etape.Indices.end(), c.Indices.begin(), c.Indices.end());
    }
    texte += p.Contradiction->Texte + ". Donc " + PhraseCase(noms, cellule, etape.Marque) + ".";
    etape.Explication = std::move(texte);
    for (const TCellule& u : utiles) {
        const TMarque m = Lire(marques, u);
        if ((m == kOui || m == kNon) && !(u == cellule) &&
            std::find(etape.Premisses.begin(), etape.Premisses.end(), u) == etape.Premisses.end()) {
            etape.Premisses.push_back(u);
        }
    }
    std::sort(etape.Indices.begin(), etape.Indices.end());
    etape.Indices.erase(std::unique(etape.Indices.begin(), etape.Indices.end()),
                        etape.Indices.end());
    etape.Source = "hypoth\u00e8se";
    return etape;
}

}  // namespace amarovelis::solveur
