// libFuzzer target: the first byte ticks the rules (its bits 0 to 2 are A, B
// and C), the rest is a "play" script run on the sample grid. Whatever it
// holds, the reader names a line or returns commands, every message is valid
// UTF-8, and the grid keeps every invariant after the run.
#include <QByteArrayView>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Bornes.hpp"
#include "ControlePaires.hpp"
#include "DocGrille.hpp"
#include "EnregGrille.hpp"
#include "Exercice.hpp"
#include "FichierSysteme.hpp"
#include "GrilleZoo.hpp"
#include "JouerScript.hpp"
#include "Journal.hpp"
#include "LectureScript.hpp"
#include "Marquage.hpp"
#include "Partie.hpp"

namespace {

[[noreturn]] void Echouer(const std::string& quoi) {
    std::fprintf(stderr, "%s\n", quoi.c_str());
    std::abort();
}

void VerifierMessage(const std::string& message) {
    if (!QByteArrayView(message).isValidUtf8() || message.size() > 1000) {
        Echouer("message illisible : " + message.substr(0, 200));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    using namespace amarovelis;
    if (taille == 0) {
        return 0;
    }
    static const TDocGrille zoo = fuzz::GrilleZoo();
    TRegles regles;
    regles.DeduireOui = (donnees[0] & 1) != 0;
    regles.BarrerLigneColonne = (donnees[0] & 2) != 0;
    regles.ReporterNonZones = (donnees[0] & 4) != 0;
    const std::string_view script(reinterpret_cast<const char*>(donnees) + 1, taille - 1);
    if (const auto erreur = outil::ControlerTailleScript(script)) {
        VerifierMessage(erreur->Message);
        return 0;
    }
    const auto lecture = outil::LireScript(script);
    if (const auto* erreur = std::get_if<outil::TErreurScript>(&lecture)) {
        VerifierMessage(erreur->Message);
        return 0;
    }
    const auto& instructions = std::get<std::vector<outil::TInstruction>>(lecture);
    for (const std::string& avertissement : outil::AvertissementsPaires(zoo, instructions)) {
        VerifierMessage(avertissement);
    }
    TPartie partie(zoo, {});
    std::ostringstream listes;  // what the assistants' lines print
    outil::JouerScript(partie, regles, instructions, listes);
    const TDocGrille& doc = partie.Document();
    if (const auto echec = essais::VerifierDocument(doc)) {
        Echouer(*echec);
    }
    // What was saved reads back as the same grid.
    TDocGrille relu;
    DecoderEnreg(EncoderEnreg(doc), relu);
    RejouerJournal(relu);
    if (relu.Cases != doc.Cases || relu.IndexJournal != doc.IndexJournal) {
        Echouer("la grille relue diffère de la grille jouée");
    }
    return 0;
}
