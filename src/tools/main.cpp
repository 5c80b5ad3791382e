// amarovelis-grd: reads, creates and inspects grid files, draws boards and
// replays commands, all without a window.
#include <QCoreApplication>
#include <QGuiApplication>
#include <iostream>
#include <string>
#include <variant>
#include <vector>

#include "Arguments.hpp"
#include "Bornes.hpp"
#include "Commandes.hpp"

using namespace amarovelis::outil;

namespace {

int Executer(const TCommande& commande) {
    const std::vector<std::string>& f = commande.Fichiers;
    switch (commande.Action) {
        case TAction::Show:
            return ExecuterShow(f[0]);
        case TAction::Indices:
            return ExecuterIndices(f[0]);
        case TAction::Json:
            return ExecuterJson(f[0]);
        case TAction::Create:
            return ExecuterCreate(f[0], f[1]);
        case TAction::Render:
            return ExecuterRender(f[0], f[1]);
        case TAction::Pdf:
            return ExecuterPdf(f[0], f[1]);
        case TAction::Verifier:
            return ExecuterVerifier(f[0]);
        case TAction::Indice:
            return ExecuterIndice(f[0]);
        case TAction::Play: {
            const std::string script = LireFluxBorne(std::cin, kTailleScriptMaximum);
            return ExecuterPlay(f[0], f.size() > 1 ? f[1] : f[0], commande.Regles, script);
        }
        case TAction::Aide:
            break;
    }
    std::cout << TexteAide();
    return kReussite;
}

}  // namespace

int main(int argc, char** argv) {
    const auto analyse = AnalyserArguments(std::vector<std::string>(argv + 1, argv + argc));
    if (const auto* erreur = std::get_if<TErreurUsage>(&analyse)) {
        SignalerErreur(erreur->Message);
        std::cerr << "Essayez « amarovelis-grd --help ».\n";
        return kUsage;
    }
    const TCommande& commande = std::get<TCommande>(analyse);
    // Qt sees only the program name: an operand must never be taken for one
    // of its own options (-platform, -style...).
    int argcQt = 1;
    char* argvQt[] = {argv[0], nullptr};
    if (commande.Action == TAction::Render || commande.Action == TAction::Pdf) {
        // The board needs fonts, hence a GUI application; offscreen so that it
        // runs without a display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        QGuiApplication application(argcQt, argvQt);
        return Executer(commande);
    }
    QCoreApplication application(argcQt, argvQt);
    return Executer(commande);
}
