// libFuzzer target: one clue kind's play line. The first byte chooses the kind
// ("vraifaux", "chrono", "ecart", "oubien") and the rules (bits 2 to 4), the
// rest is the line's fields. A line read is written back to the same clue;
// run as play runs it on the sample grid, the grid keeps every invariant and
// the notebook, written and read again, still holds the clue it kept.
#include <QByteArrayView>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>

#include "DocGrille.hpp"
#include "EnregGrille.hpp"
#include "Exercice.hpp"
#include "GrilleZoo.hpp"
#include "JouerIndices.hpp"
#include "Journal.hpp"
#include "LectureScript.hpp"
#include "Marquage.hpp"
#include "Partie.hpp"
#include "indices/Carnet.hpp"
#include "indices/LigneJeu.hpp"
#include "indices/Phrase.hpp"

namespace {

constexpr std::string_view kGenres[] = {"vraifaux", "chrono", "ecart", "oubien"};

[[noreturn]] void Echouer(const std::string& quoi) {
    std::fprintf(stderr, "%s\n", quoi.c_str());
    std::abort();
}

bool Utf8(std::string_view texte) {
    return QByteArrayView(texte.data(), static_cast<qsizetype>(texte.size())).isValidUtf8();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    using namespace amarovelis;
    if (taille == 0) {
        return 0;
    }
    const std::string_view champs(reinterpret_cast<const char*>(donnees) + 1, taille - 1);
    // play refuses a script that is not UTF-8 before reading its lines.
    if (!Utf8(champs) || champs.find('\n') != std::string_view::npos) {
        return 0;
    }
    static const TDocGrille zoo = fuzz::GrilleZoo();
    const std::string ligne = std::string(kGenres[donnees[0] % 4]) + "\t" + std::string(champs);
    const indices::TLectureIndice lu = indices::LireLigneJeu(ligne);
    if (const auto* message = std::get_if<std::string>(&lu)) {
        if (!Utf8(*message) || message->size() > 1000) {
            Echouer("message illisible : " + message->substr(0, 200));
        }
        return 0;
    }
    const indices::TIndiceGrille& indice = std::get<indices::TIndiceGrille>(lu);
    const indices::TLectureIndice relu = indices::LireLigneJeu(indices::LigneJeu(indice));
    if (!std::holds_alternative<indices::TIndiceGrille>(relu) ||
        std::get<indices::TIndiceGrille>(relu) != indice) {
        Echouer("la ligne écrite ne relit pas l'indice : " + indices::LigneJeu(indice));
    }
    if (indices::VerifierIndice(indice, zoo)) {
        return 0;
    }
    if (!Utf8(indices::Phrase(indice, zoo))) {
        Echouer("phrase illisible");
    }
    TRegles regles;
    regles.DeduireOui = (donnees[0] & 4) != 0;
    regles.BarrerLigneColonne = (donnees[0] & 8) != 0;
    regles.ReporterNonZones = (donnees[0] & 16) != 0;
    TPartie partie(zoo, {});
    outil::TInstruction instruction;
    instruction.Ordre = outil::TOrdre::Indice;
    instruction.NumeroLigne = 1;
    instruction.Indice = indice;
    std::ostringstream sortie;
    std::ostringstream erreurs;
    outil::JouerIndice(partie, regles, instruction, sortie, erreurs);
    if (const auto echec = essais::VerifierDocument(partie.Document())) {
        Echouer(*echec);
    }
    if (!Utf8(sortie.str()) || !Utf8(erreurs.str())) {
        Echouer("sortie illisible");
    }
    const indices::TCarnet carnet =
        indices::TCarnet::Lire(partie.Carnet().Ecrire(partie.Document()), partie.Document());
    // A chronology that names an element twice is refused as its dialog
    // refuses it, and kept nowhere.
    if (carnet.Etranger() ||
        (partie.Carnet().Numero(indice) != 0) != (carnet.Numero(indice) != 0)) {
        Echouer("l'indice gardé n'est pas dans le carnet relu");
    }
    return 0;
}
