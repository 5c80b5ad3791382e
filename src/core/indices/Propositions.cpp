/*
 * Turns a clue, or an assistant's findings, into marks proposed for cells, each with its reason.
 * Propositions picks the Proposer overload for the clue's kind; the assistants' kinds run their
 * search, then AjouterParNoms spreads each pair of elements over the cells their names match. The
 * "ou bien" kind has no such search and reads the board cell by cell. The grid is only read:
 * placing the marks is left to the caller.
 */
#include "Propositions.hpp"

#include <string>
#include <utility>

#include "AssistantOuiNon.hpp"
#include "Chronologie.hpp"
#include "Cp1252.hpp"
#include "Deductions.hpp"
#include "DocGrille.hpp"
#include "Ecarts.hpp"
#include "Homonymes.hpp"
#include "Paires.hpp"
#include "Phrase.hpp"

namespace amarovelis::indices {

namespace {

using TListe = std::vector<TProposition>;

// Every cell of the two elements' names, as the dialogs place them.
void AjouterParNoms(const TDocGrille& doc, const TElementIndice& a, const TElementIndice& b,
                    TMarque marque, const std::vector<TCellule>& premisses,
                    const std::string& explication, TListe& liste) {
    // One pair can add several proposals, as elements sharing a name are taken together; they all
    // carry the same premises and explanation.
    for (const TCellule& cellule : CellulesHomonymes(doc, a, b)) {
        liste.push_back({cellule, marque, premisses, explication});
    }
}

TListe Proposer(const TIndiceVraiFaux& i, const TDocGrille& doc) {
    TListe liste;
    if (!ConstruirePhrase(doc, i)) {
        return liste;  // the dialog cannot state it
    }
    // The dialog's list takes the second category by its name.
    TIndiceVraiFaux vu = i;
    // Only the search for pairs uses this resolved category; the explanation is built from the
    // clue as given.
    vu.Second.Rubrique = RubriqueNommee(doc, doc.Rubrique(i.Second.Rubrique).str());
    const std::string explication = Phrase(i, doc);
    for (const TPaireTypee& paire : PairesOuiNon(doc, vu)) {
        AjouterParNoms(doc, paire.Premier, paire.Second, paire.Marque, {}, explication, liste);
    }
    return liste;
}

TListe Proposer(const TIndiceChrono& i, const TDocGrille& doc) {
    TListe liste;
    const TRechercheChrono recherche = RechercherIndicesMontres(doc, i);
    if (recherche.Issue != TIssueChrono::Trouve) {
        return liste;
    }
    for (const TNonChrono& non : recherche.Non) {
        // The reason depends on the row that ruled the pair out, and comes in Windows-1252 while
        // Explication is UTF-8.
        AjouterParNoms(doc, non.Premier, non.Second, kNon, {},
                       Cp1252VersUtf8(ExpliquerNon(doc, i, non.Rangee)), liste);
    }
    return liste;
}

TListe Proposer(const TIndiceEcart& i, const TDocGrille& doc) {
    // New working fields on each call, so nothing from an earlier search changes the result.
    TEtatEcart etat;
    std::vector<TTrouvaille> trouvailles;
    ChercherEcart(doc, i, etat, trouvailles);
    return PropositionsDe(doc, ItemsMontres(doc, trouvailles));
}

TListe Proposer(const TIndiceOuBien& i, const TDocGrille& doc) {
    TListe liste;
    const std::string x = NomElement(doc, i.X);
    const std::string a = NomElement(doc, i.A);
    const std::string b = NomElement(doc, i.B);
    const std::string phrase = "« " + x + " va avec " + a + " ou avec " + b + " » : ";
    const auto proposer = [&](const TCellule& cellule, TMarque marque,
                              std::vector<TCellule> premisses, const std::string& pourquoi) {
        // Skips a mark the board already holds. A cell with the opposite mark is still proposed,
        // so a board that contradicts the clue shows up in the list.
        if (doc.Case(cellule) != marque) {
            liste.push_back({cellule, marque, std::move(premisses), phrase + pourquoi});
        }
    };
    // This exclusion needs no premise and comes before the test on X, so it is proposed even when
    // X shares a category with A or B.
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
        // An empty cell proves nothing. If X-A is a no, X-B is proposed as a yes with X-A as its
        // premise; if X-A is a yes, X-B is proposed as a no.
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
    // Zone 0 is how CelluleDePaire reports that the pair has no cell.
    if (cellule.Zone == 0) {
        return std::nullopt;
    }
    return cellule;
}

std::vector<TProposition> PropositionsDe(const TDocGrille& doc,
                                         const std::vector<TTrouvaille>& liste) {
    TListe propositions;
    for (const TTrouvaille& t : liste) {
        // Findings carry no mark of their own here: each one is placed as a no.
        AjouterParNoms(doc, t.Premier, t.Second, kNon, t.Premisses, t.Explication, propositions);
    }
    return propositions;
}

std::vector<TProposition> Propositions(const TIndiceGrille& indice, const TDocGrille& doc) {
    return std::visit([&doc](const auto& i) { return Proposer(i, doc); }, indice);
}

std::vector<TProposition> PropositionsDeductions(const TDocGrille& doc) {
    return PropositionsDe(doc, ChercherDeductions(doc));
}

}  // namespace amarovelis::indices
