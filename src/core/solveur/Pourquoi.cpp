#include "Pourquoi.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "Trouvaille.hpp"
#include "solveur/Hypothese.hpp"
#include "solveur/Modele.hpp"
#include "solveur/Permis.hpp"
#include "solveur/Phrases.hpp"

namespace amarovelis::solveur {

namespace {

unsigned Bit(int k) {
    return 1U << static_cast<unsigned>(k);
}

// Vals[e]: the elements of Q that element e of P takes in some placement.
using TValeurs = std::array<unsigned, kElementsStockes + 1>;

// The placements give the rows of the elements the clues name; the
// premises' own marks narrow the others too. Without placements (none, or
// they do not read both categories), the marks alone.
TValeurs Valeurs(TForme forme, const TModele* m, const TMarques& marques, int P, int Q) {
    if (m != nullptr && (!m->Lue(P) || !m->Lue(Q))) {
        m = nullptr;
    }
    const int n = forme.Elements();
    TValeurs vals{};
    for (int e = 1; e <= n; ++e) {
        for (int v = 1; v <= n; ++v) {
            const bool exclu = m != nullptr && (P < Q ? (m->Exclus(P, Q) & BitPaire(e, v)) != 0
                                                      : (m->Exclus(Q, P) & BitPaire(v, e)) != 0);
            const TCellule c = CelluleDe(forme, P, e, Q, v);
            bool ailleurs = false;
            for (int k = 1; k <= n; ++k) {
                ailleurs = ailleurs ||
                           (k != v && Lire(marques, CelluleDe(forme, P, e, Q, k)) == kOui) ||
                           (k != e && Lire(marques, CelluleDe(forme, P, k, Q, v)) == kOui);
            }
            vals[static_cast<std::size_t>(e)] |=
                exclu || ailleurs || Lire(marques, c) == kNon ? 0U : Bit(v);
        }
    }
    // One to one: a value left to one element alone is its value, and an
    // element left one value takes it from the others.
    for (bool change = true; change;) {
        change = false;
        for (int e = 1; e <= n; ++e) {
            const unsigned seule = vals[static_cast<std::size_t>(e)];
            for (int f = 1; std::popcount(seule) == 1 && f <= n; ++f) {
                unsigned& autre = vals[static_cast<std::size_t>(f)];
                if (f != e && (autre & seule) != 0) {
                    autre &= ~seule;
                    change = true;
                }
            }
        }
        for (int v = 1; v <= n; ++v) {
            int qui = 0;
            int combien = 0;
            for (int e = 1; e <= n; ++e) {
                if ((vals[static_cast<std::size_t>(e)] & Bit(v)) != 0) {
                    qui = e;
                    ++combien;
                }
            }
            if (combien == 1 && vals[static_cast<std::size_t>(qui)] != Bit(v)) {
                vals[static_cast<std::size_t>(qui)] = Bit(v);
                change = true;
            }
        }
    }
    return vals;
}

std::vector<std::string> Noms(const TDocGrille& doc, int r, unsigned ensemble) {
    std::vector<std::string> noms;
    for (int e = 1; e <= doc.NombreElements(); ++e) {
        if ((ensemble & Bit(e)) != 0) {
            noms.push_back(NomElement(doc, r, e));
        }
    }
    return noms;
}

std::string Ou(const std::vector<std::string>& noms) {
    std::string texte;
    for (std::size_t k = 0; k < noms.size(); ++k) {
        texte += (k == 0 ? "" : k + 1 == noms.size() ? " ou " : ", ") + noms[k];
    }
    return texte;
}

// The smallest set of elements of P other than x whose values, together,
// are as many as they are and take y: then x cannot have y.
std::optional<std::string> Hall(const TDocGrille& doc, const TValeurs& vals, int P, int x, int Q,
                                int y) {
    const int n = doc.NombreElements();
    std::optional<unsigned> meilleur;
    // Sets of elements 1..n as bits 1..n: the even numbers below bit n + 1.
    for (unsigned ens = 2; ens < Bit(n + 1); ens += 2) {
        if ((ens & Bit(x)) != 0) {
            continue;
        }
        unsigned reunion = 0;
        for (int e = 1; e <= n; ++e) {
            reunion |= (ens & Bit(e)) != 0 ? vals[static_cast<std::size_t>(e)] : 0U;
        }
        if ((reunion & Bit(y)) != 0 && std::popcount(reunion) == std::popcount(ens) &&
            (!meilleur || std::popcount(ens) < std::popcount(*meilleur))) {
            meilleur = ens;
        }
    }
    if (!meilleur) {
        return std::nullopt;
    }
    unsigned reunion = 0;
    for (int e = 1; e <= n; ++e) {
        reunion |= (*meilleur & Bit(e)) != 0 ? vals[static_cast<std::size_t>(e)] : 0U;
    }
    const auto qui = Noms(doc, P, *meilleur);
    const auto quoi = Noms(doc, Q, reunion);
    if (qui.size() == 1) {
        return qui.front() + " va avec " + quoi.front();
    }
    return Enumerer(qui) + " vont avec " + Enumerer(quoi) + " dans un ordre ou un autre";
}

// Through a third category M: x can only go with elements of M that y does
// not go with. « Léa ne peut aller qu'avec Rouge ou Bleu, et ni Rouge ni
// Bleu ne va avec Tigre ».
std::optional<std::string> Tiers(const TDocGrille& doc, const TModele* m, const TMarques& marques,
                                 int P, int x, int Q, int y) {
    for (int M = 1; M <= doc.NombreRubriques(); ++M) {
        if (M == P || M == Q) {
            continue;
        }
        const unsigned permis = Valeurs(doc.Forme, m, marques, P, M)[static_cast<std::size_t>(x)];
        const TValeurs versQ = Valeurs(doc.Forme, m, marques, M, Q);
        bool exclus = permis != 0;
        for (int k = 1; k <= doc.NombreElements(); ++k) {
            exclus = exclus &&
                     ((permis & Bit(k)) == 0 || (versQ[static_cast<std::size_t>(k)] & Bit(y)) == 0);
        }
        if (!exclus) {
            continue;
        }
        const auto noms = Noms(doc, M, permis);
        const std::string sujet = NomElement(doc, P, x);
        const std::string objet = NomElement(doc, Q, y);
        if (noms.size() == 1) {
            return sujet + " va avec " + noms.front() + ", qui ne va pas avec " + objet;
        }
        std::string ni;
        for (const std::string& n : noms) {
            ni += (ni.empty() ? "ni " : " ni ") + n;
        }
        return sujet + " ne peut aller qu'avec " + Ou(noms) + ", et " + ni + " ne va avec " + objet;
    }
    return std::nullopt;
}

// Two elements whose partners in a third category cannot meet: « Histoire
// ne peut aller qu'avec Roman ou Polar, et Conte qu'avec Victor ou Rémi »
// (for elements of two other categories, the partners in a third).
std::optional<std::string> Disjoints(const TDocGrille& doc, const TModele* m,
                                     const TMarques& marques, int P, int x, int Q, int y) {
    std::optional<std::string> court;
    for (int M = 1; M <= doc.NombreRubriques(); ++M) {
        if (M == P || M == Q) {
            continue;
        }
        const unsigned dex = Valeurs(doc.Forme, m, marques, P, M)[static_cast<std::size_t>(x)];
        const unsigned dey = Valeurs(doc.Forme, m, marques, Q, M)[static_cast<std::size_t>(y)];
        if (dex == 0 || dey == 0 || (dex & dey) != 0) {
            continue;
        }
        const auto pour = [&](unsigned ens) {
            return std::popcount(ens) == 1 ? " va avec " + Noms(doc, M, ens).front()
                                           : " ne peut aller qu'avec " + Ou(Noms(doc, M, ens));
        };
        std::string texte = NomElement(doc, P, x) + pour(dex) + ", et " + NomElement(doc, Q, y) +
                            (std::popcount(dey) == 1 ? " avec " + Noms(doc, M, dey).front()
                                                     : " qu'avec " + Ou(Noms(doc, M, dey)));
        if (!court || texte.size() < court->size()) {
            court = std::move(texte);
        }
    }
    return court;
}

// A clue that says the step in so many words: « Bruno va avec Zèbre », « Bruno
// ne va pas avec Zèbre ».
bool DitLEtape(const TEtape& etape, const std::vector<indices::TIndiceGrille>& liste,
               const TPaire& c) {
    if (etape.Indices.size() != 1 || !etape.Premisses.empty()) {
        return false;
    }
    const auto* v =
        std::get_if<indices::TIndiceVraiFaux>(&liste[static_cast<std::size_t>(etape.Indices[0])]);
    const TRelation dite = etape.Proposition.Marque == kOui ? TRelation::Vrai : TRelation::Faux;
    if (v == nullptr || v->Relation != dite) {
        return false;
    }
    const indices::TElementIndice a{c.A, c.a};
    const indices::TElementIndice b{c.B, c.b};
    return (v->Premier == a && v->Second == b) || (v->Premier == b && v->Second == a);
}

// An either-or clue, « X va avec A ou avec B, pas avec les deux », read for
// its own elements: A with B would give X both or neither; X with another
// element of A's category would leave it B, which the board keeps from that
// element.
std::optional<std::string> PourquoiOuBien(const TDocGrille& doc, const TEtape& etape,
                                          const std::vector<indices::TIndiceGrille>& liste,
                                          const TPaire& c) {
    if (etape.Indices.size() != 1 || etape.Proposition.Marque != kNon) {
        return std::nullopt;
    }
    const auto* o =
        std::get_if<indices::TIndiceOuBien>(&liste[static_cast<std::size_t>(etape.Indices[0])]);
    if (o == nullptr || o->A.Rubrique == o->B.Rubrique) {
        return std::nullopt;
    }
    const indices::TElementIndice u{c.A, c.a};
    const indices::TElementIndice v{c.B, c.b};
    const auto nom = [&](const indices::TElementIndice& e) {
        return NomElement(doc, e.Rubrique, e.Element);
    };
    if ((u == o->A && v == o->B) || (u == o->B && v == o->A)) {
        return "si " + nom(u) + " allait avec " + nom(v) + ", " + nom(o->X) +
               " irait avec les deux ou avec aucun";
    }
    const indices::TElementIndice z = u == o->X ? v : v == o->X ? u : o->X;
    if (z == o->X) {
        return std::nullopt;
    }
    for (const auto& [meme, autre] : {std::pair{o->A, o->B}, std::pair{o->B, o->A}}) {
        const TPremisse tenue{
            CelluleDe(doc.Forme, autre.Rubrique, autre.Element, z.Rubrique, z.Element), kNon};
        if (z.Rubrique == meme.Rubrique && !(z == meme) &&
            std::find(etape.Premisses.begin(), etape.Premisses.end(), tenue) !=
                etape.Premisses.end()) {
            return nom(o->X) + " va avec " + nom(o->A) + " ou avec " + nom(o->B) + ", et " +
                   nom(autre) + " ne va pas avec " + nom(z);
        }
    }
    return std::nullopt;
}

// Two elements that an ordered clue puts at different places cannot go
// together: « Panda et Noir n'ont pas le même âge ».
std::optional<std::string> PourquoiEcartes(const TDocGrille& doc, const TEtape& etape,
                                           const std::vector<indices::TIndiceGrille>& liste,
                                           const TPaire& c) {
    if (etape.Indices.size() != 1 || etape.Proposition.Marque != kNon) {
        return std::nullopt;
    }
    const auto& indice = liste[static_cast<std::size_t>(etape.Indices[0])];
    int ordonnee = 0;
    std::vector<indices::TElementIndice> places;
    if (const auto* e = std::get_if<indices::TIndiceEcart>(&indice); e != nullptr && e->Ecart > 0) {
        ordonnee = e->Chrono;
        places = {e->Un, e->Deux};
    } else if (const auto* h = std::get_if<indices::TIndiceChrono>(&indice)) {
        ordonnee = h->Chrono;
        places = {h->P, h->M, h->G};
    }
    const indices::TElementIndice u{c.A, c.a};
    const indices::TElementIndice v{c.B, c.b};
    const auto place = [&](const indices::TElementIndice& x) {
        return x.Rubrique != ordonnee && std::find(places.begin(), places.end(), x) != places.end();
    };
    if (!place(u) || !place(v)) {
        return std::nullopt;
    }
    // In the clue's order.
    const bool avant =
        std::find(places.begin(), places.end(), u) < std::find(places.begin(), places.end(), v);
    const indices::TElementIndice& premier = avant ? u : v;
    const indices::TElementIndice& second = avant ? v : u;
    return NomElement(doc, premier.Rubrique, premier.Element) + " et " +
           NomElement(doc, second.Rubrique, second.Element) + " n'ont pas " + LeMeme(doc, ordonnee);
}

// With nothing shorter to say: the other mark leaves the clues' elements no
// placement at all, or no possibility on the board's marks. « Victor avec
// Conte ne laisserait aucune place à Panda et Noir ».
std::string AucunePlace(const TDocGrille& doc, const TEtape& etape, const TModele* modele) {
    const TPaire c = PaireDe(doc.Forme, etape.Proposition.Cellule);
    std::string texte = NomElement(doc, c.A, c.a) +
                        (etape.Proposition.Marque == kOui ? " sans " : " avec ") +
                        NomElement(doc, c.B, c.b) + " ne laisserait aucune ";
    std::vector<std::string> noms;
    for (const indices::TElementIndice& e :
         modele != nullptr ? modele->Elements() : std::vector<indices::TElementIndice>{}) {
        if (!(e == indices::TElementIndice{c.A, c.a}) &&
            !(e == indices::TElementIndice{c.B, c.b})) {
            noms.push_back(NomElement(doc, e.Rubrique, e.Element));
        }
    }
    if (noms.empty() || noms.size() > 3) {
        return texte + "possibilit\u00e9";
    }
    return texte + "place \u00e0 " + Enumerer(noms);
}

}  // namespace

std::string Pourquoi(const TDocGrille& doc, const TEtape& etape,
                     const std::vector<indices::TIndiceGrille>& liste) {
    const TPaire c = PaireDe(doc.Forme, etape.Proposition.Cellule);
    if (!etape.Chaine.empty() || DitLEtape(etape, liste, c)) {
        return "";
    }
    for (auto propre :
         {PourquoiOuBien(doc, etape, liste, c), PourquoiEcartes(doc, etape, liste, c)}) {
        if (propre) {
            return *propre;
        }
    }
    TMarques marques = doc.Cases;
    for (auto& zone : marques) {
        for (auto& ligne : zone) {
            ligne.fill(kBlanc);
        }
    }
    for (const TPremisse& p : etape.Premisses) {
        Ecrire(marques, p.Cellule) = p.Marque;
    }
    // The clues' placements, when they read the step's categories; else the
    // premises' marks alone say why.
    std::optional<TModele> placements;
    if (!etape.Indices.empty()) {
        placements.emplace(doc.Forme, marques, liste, etape.Indices, kBudgetModele);
        placements->Lancer(nullptr);
        if (placements->Depasse() || placements->Feuilles() == 0) {
            placements.reset();
        }
    }
    const TModele* modele = placements ? &*placements : nullptr;
    const auto nomme = [&](int r, int e) {
        if (modele == nullptr) {
            return etape.Indices.empty();
        }
        const auto& elements = modele->Elements();
        return std::find(elements.begin(), elements.end(), indices::TElementIndice{r, e}) !=
               elements.end();
    };
    const std::array<std::array<int, 4>, 2> sens = {std::array<int, 4>{c.A, c.a, c.B, c.b},
                                                    std::array<int, 4>{c.B, c.b, c.A, c.a}};
    // An "O": the one value left to the element the clues name (the
    // cell's first one when they name both or neither).
    if (etape.Proposition.Marque == kOui) {
        const bool premier = nomme(c.A, c.a) || !nomme(c.B, c.b);
        for (const auto& [P, x, Q, y] : premier ? sens : std::array{sens[1], sens[0]}) {
            if (Valeurs(doc.Forme, modele, marques, P, Q)[static_cast<std::size_t>(x)] == Bit(y)) {
                return NomElement(doc, P, x) + " ne peut aller qu'avec " + NomElement(doc, Q, y);
            }
        }
        return AucunePlace(doc, etape, modele);
    }
    // The concluded element named by the clues: the values it can still take.
    for (const auto& [P, x, Q, y] : sens) {
        const unsigned reste =
            Valeurs(doc.Forme, modele, marques, P, Q)[static_cast<std::size_t>(x)];
        if (nomme(P, x) && reste != 0 && (reste & Bit(y)) == 0 && std::popcount(reste) <= 3) {
            return NomElement(doc, P, x) + " va avec " + Ou(Noms(doc, Q, reste));
        }
    }
    // Otherwise the fewest elements that take the value among them, or a
    // third category that keeps them apart.
    std::optional<std::string> court;
    for (const auto& [P, x, Q, y] : sens) {
        for (auto h : {Hall(doc, Valeurs(doc.Forme, modele, marques, P, Q), P, x, Q, y),
                       Tiers(doc, modele, marques, P, x, Q, y),
                       Disjoints(doc, modele, marques, P, x, Q, y)}) {
            if (h && (!court || h->size() < court->size())) {
                court = std::move(h);
            }
        }
    }
    if (court) {
        return *court;
    }
    // Else the values left to either element, when they are few.
    for (const auto& [P, x, Q, y] : sens) {
        const unsigned reste =
            Valeurs(doc.Forme, modele, marques, P, Q)[static_cast<std::size_t>(x)];
        if (reste != 0 && (reste & Bit(y)) == 0 && std::popcount(reste) <= 4) {
            std::string texte = NomElement(doc, P, x) + " va avec " + Ou(Noms(doc, Q, reste));
            if (!court || texte.size() < court->size()) {
                court = std::move(texte);
            }
        }
    }
    if (court) {
        return *court;
    }
    return AucunePlace(doc, etape, modele);
}

}  // namespace amarovelis::solveur
