#include "generateur/Note.hpp"

namespace amarovelis::generateur {

void AjouterEtape(TNote& note, solveur::TGenreEtape genre) {
    ++note.Etapes;
    if (genre > note.Genre) {
        note.Genre = genre;
        note.Nombre = 0;
    }
    if (genre == note.Genre) {
        ++note.Nombre;
    }
}

TNote NoterEtapes(const std::vector<solveur::TEtape>& etapes) {
    TNote note;
    for (const solveur::TEtape& etape : etapes) {
        AjouterEtape(note, etape.Genre);
    }
    return note;
}

int ForceDeNote(const TNote& note) {
    switch (note.Genre) {
        case solveur::TGenreEtape::Regle:
        case solveur::TGenreEtape::UnIndice:
            return note.Nombre >= kUnIndiceForce2 ? 2 : 1;
        case solveur::TGenreEtape::Deduction:
            return 3;
        case solveur::TGenreEtape::DeuxIndices:
            return note.Nombre >= kDeuxIndicesForce5   ? 5
                   : note.Nombre >= kDeuxIndicesForce4 ? 4
                                                       : 3;
        case solveur::TGenreEtape::Hypothese:
            return note.Nombre >= kHypothesesForce7 ? 7 : 6;
        case solveur::TGenreEtape::Profonde:
            break;
    }
    return 7;
}

}  // namespace amarovelis::generateur
