// A refutation made into a chain of checked links, and its sentence.
#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "solveur/Certificat.hpp"
#include "solveur/Hypothese.hpp"
#include "solveur/Phrases.hpp"
#include "solveur/VerifierEtape.hpp"

namespace amarovelis::solveur {

namespace {

bool Lit(const std::vector<TEtape>& maillons, const TCellule& c) {
    for (const TEtape& m : maillons) {
        for (const TPremisse& p : m.Premisses) {
            if (p.Cellule == c) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

std::optional<TEtape> Chainer(const TDocGrille& noms, const TMarques& marques,
                              const TCellule& cellule, TMarque supposee, const TPropagation& p,
                              std::vector<TEtape> derniers,
                              const std::vector<indices::TIndiceGrille>& liste, TGenreEtape genre) {
    // Back from the end: a conclusion is kept when a later link reads it.
    std::vector<TEtape> chaine = std::move(derniers);
    for (std::size_t k = p.Chaine.size(); k-- > 0;) {
        if (!Lit(chaine, p.Chaine[k].Cellule)) {
            continue;
        }
        auto maillon = Certifier(p.Avant[k], p.Chaine[k], liste);
        if (!maillon) {
            return std::nullopt;
        }
        chaine.insert(chaine.begin(), std::move(*maillon));
    }
    TEtape etape;
    etape.Genre = etape.Niveau = genre;
    etape.Proposition.Cellule = cellule;
    etape.Proposition.Marque = supposee == kOui ? kNon : kOui;
    for (const TEtape& m : chaine) {
        etape.Indices.insert(etape.Indices.end(), m.Indices.begin(), m.Indices.end());
        for (const TPremisse& q : m.Premisses) {
            const bool tiree = std::any_of(chaine.begin(), chaine.end(), [&](const TEtape& t) {
                return !t.Contradiction && t.Proposition.Cellule == q.Cellule;
            });
            if (!(q.Cellule == cellule) && !tiree && Lire(marques, q.Cellule) == q.Marque &&
                std::find(etape.Premisses.begin(), etape.Premisses.end(), q) ==
                    etape.Premisses.end()) {
                etape.Premisses.push_back(q);
                etape.Proposition.Premisses.push_back(q.Cellule);
            }
        }
    }
    std::sort(etape.Indices.begin(), etape.Indices.end());
    etape.Indices.erase(std::unique(etape.Indices.begin(), etape.Indices.end()),
                        etape.Indices.end());
    etape.Chaine = std::move(chaine);
    if (!VerifierEtape(etape, liste)) {
        return std::nullopt;
    }
    etape.Proposition.Explication = PhraseHypothese(noms, etape) + ".";
    return etape;
}

}  // namespace amarovelis::solveur
