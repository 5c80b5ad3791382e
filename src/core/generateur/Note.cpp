#include "generateur/Note.hpp"

namespace amarovelis::generateur {

TNote NoterEtapes(const std::vector<solveur::TEtape>& etapes) {
    TNote note;
    for (const solveur::TEtape& etape : etapes) {
        ++note.Etapes;
        if (etape.Genre > note.Genre) {
            note.Genre = etape.Genre;
            note.Nombre = 0;
        }
        if (etape.Genre == note.Genre) {
            ++note.Nombre;
        }
    }
    return note;
}

int ForceDeNote(const TNote& note) {
    const int haute = note.Nombre >= kEtapesForceHaute ? 1 : 0;
    switch (note.Genre) {
        case solveur::TGenreEtape::Regle:
        case solveur::TGenreEtape::UnIndice:
            return 1;
        case solveur::TGenreEtape::Deduction:
            return 2 + haute;
        case solveur::TGenreEtape::DeuxIndices:
            return 4 + haute;
        case solveur::TGenreEtape::Hypothese:
            return 6 + haute;
        case solveur::TGenreEtape::Profonde:
            break;
    }
    return 7;
}

}  // namespace amarovelis::generateur
