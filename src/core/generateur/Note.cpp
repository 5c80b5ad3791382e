#include "generateur/Note.hpp"

#include <algorithm>
#include <cstddef>

namespace amarovelis::generateur {

using solveur::TGenreEtape;

int Maillons(const solveur::TEtape& etape) {
    int n = 0;
    for (const solveur::TEtape& maillon : etape.Chaine) {
        n += (maillon.Genre == TGenreEtape::Regle ? 0 : 1) + Maillons(maillon);
    }
    return n;
}

void AjouterEtape(TNote& note, TGenreEtape genre, int indices, int maillons) {
    ++note.Etapes;
    ++note.ParGenre[static_cast<std::size_t>(genre)];
    note.Genre = std::max(note.Genre, genre);
    note.Indices = std::max(note.Indices, indices);
    note.Chaine = std::max(note.Chaine, maillons);
}

void AjouterEtape(TNote& note, const solveur::TEtape& etape) {
    AjouterEtape(note, etape.Niveau, static_cast<int>(etape.Indices.size()), Maillons(etape));
}

TNote NoterEtapes(const std::vector<solveur::TEtape>& etapes) {
    TNote note;
    for (const solveur::TEtape& etape : etapes) {
        AjouterEtape(note, etape);
    }
    return note;
}

int ForceDeNote(const TNote& note) {
    switch (note.Genre) {
        case TGenreEtape::Regle:
        case TGenreEtape::Indice:
            return 1;
        case TGenreEtape::IndicePlateau:
            return 2;
        case TGenreEtape::Deduction:
            return 3;
        case TGenreEtape::DeuxIndices: {
            const int paires = note.De(TGenreEtape::DeuxIndices);
            return paires >= kPairesForce5 ? 5 : paires >= kPairesForce4 ? 4 : 3;
        }
        case TGenreEtape::Hypothese:
            return note.Chaine >= kMaillonsForce7 ? 7 : 6;
        case TGenreEtape::Profonde:
            return 7;
        case TGenreEtape::Elimination:
            break;
    }
    return kForceHorsEchelle;
}

}  // namespace amarovelis::generateur
