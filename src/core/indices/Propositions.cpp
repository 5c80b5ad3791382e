#include "Propositions.hpp"

#include <cstddef>
#include <string>
#include <utility>

#include "AssistantOuiNon.hpp"
#include "Chronologie.hpp"
#include "Cp1252.hpp"
#include "Deductions.hpp"
#include "DocGrille.hpp"
#include "Ecarts.hpp"
#include "Paires.hpp"
#include "Phrase.hpp"
#include "Saisies.hpp"

namespace amarovelis::indices {

namespace {

using TListe = std::vector<TProposition>;

void AjouterParNoms(const TDocGrille& doc, const std::string& a, const std::string& b,
                    TMarque marque, const std::vector<TCellule>& premisses,
                    const std::string& explication, TListe& liste) {
    for (const TCellule& cellule : CellulesParNoms(doc, a, b)) {
        liste.push_back({cellule, marque, premisses, explication});
    }
}

TListe Proposer(const TIndiceVraiFaux& i, const TDocGrille& doc) {
    return PropositionsPaires(doc, PairesOuiNon(SaisieVraiFaux(doc, i)), Phrase(i, doc));
}

TListe Proposer(const TIndiceChrono& i, const TDocGrille& doc) {
    TListe liste;
    const TSaisieChrono saisie = SaisieChrono(doc, i);
    const TRechercheChrono recherche = RechercherIndices(doc, saisie);
    if (recherche.Issue != TIssueChrono::Trouve) {
        return liste;
    }
    for (const TNonChrono& non : recherche.Non) {
        if (const auto noms = DecouperPaire(non.Item)) {
            AjouterParNoms(doc, noms->Premier, noms->Second, kNon, {},
                           Cp1252VersUtf8(ExpliquerNon(saisie, non.Rangee)), liste);
        }
    }
    return liste;
}

TListe Proposer(const TIndiceEcart& i, const TDocGrille& doc) {
    TEtatEcart etat;
    std::vector<TTrouvaille> trouvailles;
    ChercherEcart(doc, QuestionEcart(i), etat, trouvailles);
    return PropositionsDe(doc, trouvailles);
}

TListe Proposer(const TIndiceOuBien& i, const TDocGrille& doc) {
    TListe liste;
    const std::string x = NomElement(doc, i.X);
    const std::string a = NomElement(doc, i.A);
    const std::string b = NomElement(doc, i.B);
    const std::string phrase = "« " + x + " va avec " + a + " ou avec " + b + " » : ";
    const auto proposer = [&](const TCellule& cellule, TMarque marque,
                              std::vector<TCellule> premisses, const std::string& pourquoi) {
        if (doc.Case(cellule) != marque) {
            liste.push_back({cellule, marque, std::move(premisses), phrase + pourquoi});
        }
    };
    if (const auto ab = CelluleDe(doc.Forme, i.A, i.B)) {
        proposer(*ab, kNon, {}, a + " et " + b + " ne vont pas ensemble.");
    }
    const auto xa = CelluleDe(doc.Forme, i.X, i.A);
    const auto xb = CelluleDe(doc.Forme, i.X, i.B);
    if (!xa || !xb) {
        return liste;
    }
    const auto deduire = [&](const TCellule& lue, const TCellule& visee, const std::string& lu,
                             const std::string& vise) {
        if (doc.Case(lue) == kNon) {
            proposer(visee, kOui, {lue},
                     x + " ne va pas avec " + lu + " ⇒ " + x + " va avec " + vise + ".");
        } else if (doc.Case(lue) == kOui) {
            proposer(visee, kNon, {lue},
                     x + " va avec " + lu + " ⇒ " + x + " ne va pas avec " + vise + ".");
        }
    };
    deduire(*xa, *xb, a, b);
    deduire(*xb, *xa, b, a);
    return liste;
}

}  // namespace

std::optional<TCellule> CelluleDe(TForme forme, const TElementIndice& a, const TElementIndice& b) {
    const TCellule cellule = CelluleDePaire(forme, {a.Rubrique, a.Element, b.Rubrique, b.Element});
    if (cellule.Zone == 0) {
        return std::nullopt;
    }
    return cellule;
}

std::vector<TProposition> PropositionsDe(const TDocGrille& doc,
                                         const std::vector<TTrouvaille>& liste) {
    TListe propositions;
    for (const TTrouvaille& t : liste) {
        if (const auto noms = DecouperPaire(t.Item)) {
            AjouterParNoms(doc, noms->Premier, noms->Second, kNon, t.Premisses, t.Explication,
                           propositions);
        }
    }
    return propositions;
}

std::vector<TProposition> PropositionsPaires(const TDocGrille& doc,
                                             const std::vector<TPaireMarquee>& paires,
                                             const std::string& explication) {
    TListe liste;
    for (const TPaireMarquee& paire : paires) {
        AjouterParNoms(doc, paire.Premier, paire.Second, paire.Marque, {}, explication, liste);
    }
    return liste;
}

std::vector<TProposition> Propositions(const TIndiceGrille& indice, const TDocGrille& doc) {
    return std::visit([&doc](const auto& i) { return Proposer(i, doc); }, indice);
}

std::vector<TProposition> PropositionsDeductions(const TDocGrille& doc) {
    return PropositionsDe(doc, ChercherDeductions(doc));
}

}  // namespace amarovelis::indices
