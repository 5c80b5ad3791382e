// amarovelis-grd: reads, creates and inspects grid files, draws boards and
// replays commands, all without a window.
#include <fcntl.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLatin1String>
#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>
#include <iostream>
#include <string>
#include <variant>
#include <vector>

#include "Arguments.hpp"
#include "Bornes.hpp"
#include "Commandes.hpp"

using namespace amarovelis::outil;

namespace {

// A standard stream the caller closed is opened again on /dev/null the wrong
// way round: writing to it still fails, as it should be told, and no file
// the tool opens can take its number and receive what was meant for it.
void OccuperFluxFermes() {
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(fd, F_GETFD) < 0) {
            const int remplacant = ::open("/dev/null", fd == STDIN_FILENO ? O_WRONLY : O_RDONLY);
            if (remplacant >= 0 && remplacant != fd) {
                ::dup2(remplacant, fd);
                ::close(remplacant);
            }
        }
    }
}

// The tool prints its own lines only. Qt complains when the session has no
// runtime folder (XDG_RUNTIME_DIR), which the drawing never uses; every other
// message of Qt goes through.
QtMessageHandler gestionnaireQt = nullptr;

void FiltrerMessagesQt(QtMsgType type, const QMessageLogContext& contexte, const QString& texte) {
    if (type != QtFatalMsg && texte.startsWith(QLatin1String("QStandardPaths: "))) {
        return;
    }
    gestionnaireQt(type, contexte, texte);
}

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
        case TAction::Convertir:
            return ExecuterConvertir(f[0], f[1]);
        case TAction::Render:
            return ExecuterRender(f[0], f[1]);
        case TAction::Pdf:
            return ExecuterPdf(f[0], f[1], commande.Solution);
        case TAction::Verifier:
            return ExecuterVerifier(f[0]);
        case TAction::Indice:
            return ExecuterIndice(f[0], commande.Json);
        case TAction::Resoudre:
            return ExecuterResoudre(f[0], commande.Json, commande.Commentee);
        case TAction::Play: {
            const std::string script = LireFluxBorne(std::cin, kTailleScriptMaximum);
            return ExecuterPlay(f[0], f.size() > 1 ? f[1] : f[0], commande.Regles, script);
        }
        case TAction::Generer:
            return commande.Generer.ListeThemes ? ExecuterListeThemes()
                                                : ExecuterGenerer(commande.Generer, f[0]);
        case TAction::Aide:
            break;
    }
    std::cout << TexteAide() << std::flush;
    if (!std::cout) {
        SignalerErreur("Impossible d'écrire sur la sortie standard.");
        return kEchec;
    }
    return kReussite;
}

}  // namespace

int main(int argc, char** argv) {
    OccuperFluxFermes();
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
        gestionnaireQt = qInstallMessageHandler(FiltrerMessagesQt);
        QGuiApplication application(argcQt, argvQt);
        return Executer(commande);
    }
    QCoreApplication application(argcQt, argvQt);
    return Executer(commande);
}
