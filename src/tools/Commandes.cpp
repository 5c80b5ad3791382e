/*
 * Runs the commands that show, list, convert, draw and play grids, each as a function that returns
 * an exit code. Results go to standard output or to a file, messages to standard error. Each
 * command catches ErreurFichier itself and turns it into a message and kEchec. Those that save a
 * grid check the output name before reading anything, and save through TPartie once their other
 * checks have passed. Warnings share one counter, so a command that raises them calls
 * ConclureAvertissements after the last one.
 */
#include "Commandes.hpp"

#include <QBuffer>
#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QString>
#include <algorithm>
#include <cstddef>
#include <iostream>
#include <optional>
#include <variant>
#include <vector>

#include "Bornes.hpp"
#include "ClesEnDouble.hpp"
#include "ControlePaires.hpp"
#include "ConversionJson.hpp"
#include "DessinPlateau.hpp"
#include "DocGrille.hpp"
#include "Echappement.hpp"
#include "ErreurJson.hpp"
#include "ErreurSysteme.hpp"
#include "FichierSysteme.hpp"
#include "JouerIndices.hpp"
#include "JouerScript.hpp"
#include "LectureScript.hpp"
#include "ListeCarnet.hpp"
#include "MoteursDisponibles.hpp"
#include "Resume.hpp"
#include "ScriptPlateau.hpp"
#include "SortieStandard.hpp"
#include "VerrouFichier.hpp"

namespace amarovelis::outil {

namespace {

// Warnings printed in full; past them, only counted.
constexpr int kAvertissementsAffiches = 20;
// Counts the warnings raised, printed or not, over the whole run; nothing resets it.
int avertissements = 0;

void SignalerAvertissement(std::string_view message) {
    // Counted before the test, so warnings 1 to 20 are printed and the 21st is the first to be
    // only counted.
    if (++avertissements <= kAvertissementsAffiches) {
        std::cerr << "amarovelis-grd : avertissement : " << EchapperLigne(message) << '\n';
    }
}

void ConclureAvertissements() {
    // With 23 warnings raised, the line announces 3; with 20 or fewer, nothing is printed.
    if (avertissements > kAvertissementsAffiches) {
        std::cerr << "amarovelis-grd : " << avertissements - kAvertissementsAffiches
                  << " autres avertissements non affichés.\n";
    }
}

// Checked before anything is read or played, so a bad name costs nothing.
bool AccepterNomSortie(const std::string& sortie) {
    const auto refus = RefusNomSortie(sortie);
    if (refus) {
        SignalerErreur(*refus + " Rien n'a été écrit.");
    }
    // The reason has already been printed when this is false, so callers only have to return
    // kEchec.
    return !refus;
}

// An error of the whole script (its size, say) has no line to name.
void SignalerErreurScript(const TErreurScript& erreur) {
    const std::string ligne = erreur.NumeroLigne > 0
                                  ? "ligne " + std::to_string(erreur.NumeroLigne) + " : "
                                  : std::string();
    SignalerErreur(ligne + erreur.Message + " Rien n'a été joué ni écrit.");
}

// What opening found in the notebook, one warning a line.
void SignalerAvisCarnet(TPartie& partie) {
    const std::string avis = partie.PrendreAvisCarnet();
    std::size_t debut = 0;
    // A final newline adds no empty warning: "a\nb" and "a\nb\n" both give two, because debut
    // equals the size after the last newline.
    while (debut < avis.size()) {
        const std::size_t fin = std::min(avis.find('\n', debut), avis.size());
        SignalerAvertissement(avis.substr(debut, fin - debut));
        debut = fin + 1;
    }
}

using outil::Afficher;

// This overload would hide the outer Afficher inside the unnamed namespace, hence the
// using-declaration above it. The size is passed on, so the text need not end with a zero byte.
void Afficher(const QByteArray& utf8) {
    Afficher(std::string_view(utf8.constData(), std::size_t(utf8.size())));
}

void AnnoncerEnregistrement(const std::string& nom) {
    Afficher("Grille enregistrée dans « " + EchapperLigne(nom) + " ».\n");
}

}  // namespace

// Unlike warnings, errors are neither counted nor capped. Messages can repeat file names and input
// fields, so the text goes through EchapperLigne first.
void SignalerErreur(std::string_view message) {
    std::cerr << "amarovelis-grd : " << EchapperLigne(message) << '\n';
}

// Catches nothing itself: it is called inside a command's try block, where an ErreurFichier
// becomes a message and kEchec.
TPartie OuvrirGrille(const std::string& fichier) {
    TPartie partie;
    partie.Ouvrir(fichier);
    return partie;
}

bool MoteurPresent(TMoteur moteur, const TDocGrille& doc) {
    // The answer depends on the grid's shape as well as on the engine, so this can be asked only
    // once the grid is open.
    if (const auto refus = MoteurIndisponible(moteur, doc.Forme)) {
        SignalerErreur(*refus);
        return false;
    }
    return true;
}

namespace {

// The engine each kind of line reasons with; marks, pairs, undo and the
// hypotheses need none.
std::optional<TMoteur> MoteurDeLOrdre(TOrdre ordre) {
    switch (ordre) {
        case TOrdre::Indice:
        case TOrdre::Deductions:
            return TMoteur::Assistants;
        case TOrdre::Reappliquer:
            return TMoteur::Indices;
        case TOrdre::Resoudre:
        case TOrdre::Revenir:
            return TMoteur::Solveur;
        // An order added later that needs an engine must get its own case above, or
        // MoteursPresents lets it through unchecked.
        default:
            return std::nullopt;
    }
}

// Stops at the first engine that is missing, so its message appears once even when many lines need
// it.
bool MoteursPresents(const TDocGrille& doc, const std::vector<TInstruction>& instructions) {
    for (const TInstruction& instruction : instructions) {
        if (const auto moteur = MoteurDeLOrdre(instruction.Ordre)) {
            if (!MoteurPresent(*moteur, doc)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

int ExecuterShow(const std::string& fichier) {
    try {
        TPartie partie = OuvrirGrille(fichier);
        QByteArray texte = FormerResume(partie.Document()).toUtf8();
        const std::string carnet = ListerCarnet(partie.Carnet(), partie.Document());
        // The heading is added only when there are clues to list under it.
        if (!carnet.empty()) {
            texte += "Indices retenus :\n" + QByteArray::fromStdString(carnet);
        }
        Afficher(texte);
        // A notice about the notebook is only a warning here: the grid has been shown and the
        // command still succeeds.
        SignalerAvisCarnet(partie);
        ConclureAvertissements();
        return kReussite;
    } catch (const ErreurFichier& erreur) {
        SignalerErreur(erreur.what());
        return kEchec;
    }
}

int ExecuterIndices(const std::string& fichier) {
    try {
        TPartie partie = OuvrirGrille(fichier);
        // The clues are the whole output of this command, so a notebook in this state is an error,
        // where ExecuterShow only warns.
        if (partie.Carnet().Etranger()) {
            SignalerErreur(partie.PrendreAvisCarnet());
            return kEchec;
        }
        Afficher(QByteArray::fromStdString(ListerCarnet(partie.Carnet(), partie.Document())));
        return kReussite;
    } catch (const ErreurFichier& erreur) {
        SignalerErreur(erreur.what());
        return kEchec;
    }
}

int ExecuterJson(const std::string& fichier) {
    try {
        const QJsonObject objet = DocumentVersJson(OuvrirGrille(fichier).Document());
        // The compact form has no newline at its end, so one is added to finish the line.
        Afficher(QJsonDocument(objet).toJson(QJsonDocument::Compact) + '\n');
        return kReussite;
    } catch (const ErreurFichier& erreur) {
        SignalerErreur(erreur.what());
        return kEchec;
    }
}

int ExecuterCreate(const std::string& entree, const std::string& sortie) {
    if (!AccepterNomSortie(sortie)) {
        return kEchec;
    }
    try {
        // Asks for one byte more than the limit: a text of 1048576 bytes is accepted, while
        // 1048577 bytes prove the file too long without reading the rest.
        const QByteArray texte =
            QByteArray::fromStdString(LireFichier(entree, kTailleJsonMaximum + 1));
        if (std::size_t(texte.size()) > kTailleJsonMaximum) {
            SignalerErreur("« " + entree + " » dépasse " + std::to_string(kTailleJsonMaximum) +
                           " octets : ce n'est pas une grille. Rien n'a été écrit.");
            return kEchec;
        }
        QJsonParseError analyse{};
        const QJsonDocument json = QJsonDocument::fromJson(texte, &analyse);
        // Must return before ClesEnDouble is reached, which takes only text that fromJson
        // accepted.
        if (analyse.error != QJsonParseError::NoError) {
            SignalerErreur("« " + entree +
                           " » : " + DecrireErreurJson(analyse, texte).toStdString());
            return kEchec;
        }
        if (!json.isObject()) {
            SignalerErreur("« " + entree + " » : un objet JSON est attendu.");
            return kEchec;
        }
        TConversion conversion = JsonVersDocument(json.object());
        // Searches the raw text, because the parsed object no longer holds both values of a
        // repeated key.
        for (const QString& cle : ClesEnDouble(texte)) {
            conversion.Avis.push_back(
                {true, QStringLiteral("« %1 » : clé donnée deux fois.").arg(Extrait(cle))});
            // A repeated key prevents the save even when the conversion succeeded. The loop goes
            // on, so each such key is reported.
            conversion.Document.reset();
        }
        // Everything found is reported before the command decides whether to stop, so that one run
        // shows all the errors and not just the first.
        for (const TAvis& avis : conversion.Avis) {
            const std::string message = avis.Texte.toStdString();
            avis.Erreur ? SignalerErreur("erreur : " + message) : SignalerAvertissement(message);
        }
        ConclureAvertissements();
        // Empty when the conversion gave no document or when a repeated key cleared it.
        if (!conversion.Document) {
            SignalerErreur("rien n'a été écrit.");
            return kEchec;
        }
        TPartie partie(*conversion.Document, sortie);
        partie.Enregistrer();
        AnnoncerEnregistrement(partie.NomFichier());
        return kReussite;
    } catch (const ErreurFichier& erreur) {
        SignalerErreur(erreur.what());
        return kEchec;
    }
}

int ExecuterConvertir(const std::string& entree, const std::string& sortie) {
    if (!AccepterNomSortie(sortie)) {
        return kEchec;
    }
    try {
        TPartie partie = OuvrirGrille(entree);
        // A file can open without an error and still hold no grid; stopping here keeps an empty
        // one from being written over the output.
        if (!partie.GrilleOuverte()) {
            SignalerErreur("« " + entree + " » ne contient pas de grille (titre vide).");
            return kEchec;
        }
        // A notebook set aside (another grid's, unreadable) is said, and not
        // carried over.
        SignalerAvisCarnet(partie);
        ConclureAvertissements();
        partie.EnregistrerSous(sortie);
        AnnoncerEnregistrement(partie.NomFichier());
        return kReussite;
    } catch (const ErreurFichier& erreur) {
        SignalerErreur(erreur.what());
        return kEchec;
    }
}

int ExecuterRender(const std::string& fichier, const std::string& sortie) {
    try {
        const TPartie partie = OuvrirGrille(fichier);
        const QImage image = ImagePlateau(partie.Document());
        QByteArray png;
        // The image is encoded in memory first, so a failed encoding leaves an existing output
        // file untouched, and the same bytes serve both destinations below.
        QBuffer tampon(&png);
        tampon.open(QIODevice::WriteOnly);
        if (!image.save(&tampon, "PNG")) {
            SignalerErreur("l'image PNG n'a pas pu être produite.");
            return kEchec;
        }
        const std::string_view octets(png.constData(), static_cast<std::size_t>(png.size()));
        // Only the exact name "-" means standard output; a file of that name can still be written
        // as "./-".
        if (sortie == "-") {
            EcrireSortieStandard(octets);
        } else {
            EcrireFichierAtomiquement(sortie, octets);
        }
        return kReussite;
    } catch (const ErreurFichier& erreur) {
        SignalerErreur(erreur.what());
        return kEchec;
    }
}

int ExecuterPlay(const std::string& fichier, const std::string& sortie, const TRegles& regles,
                 std::string_view script) {
    if (!AccepterNomSortie(sortie)) {
        return kEchec;
    }
    try {
        const auto taille = ControlerTailleScript(script);
        // A size error is wrapped in the type LireScript returns, so the test below handles both
        // kinds of error. LireScript is not run on a script that is too long, and decltype does
        // not call it.
        const auto lecture = taille ? decltype(LireScript(script)){*taille} : LireScript(script);
        if (const auto* erreur = std::get_if<TErreurScript>(&lecture)) {
            SignalerErreurScript(*erreur);
            return kEchec;
        }
        // Held until the grid and its notebook are written back: another play
        // on the same file waits, then reads this one's moves and clues.
        const TVerrouFichier verrou(fichier);
        // Opened only once the lock is held. A grid read earlier could miss the moves that another
        // play saves during the wait, and this save would then erase them.
        TPartie partie = OuvrirGrille(fichier);
        if (!partie.GrilleOuverte()) {
            SignalerErreur("« " + fichier + " » ne contient pas de grille (titre vide).");
            return kEchec;
        }
        SignalerAvisCarnet(partie);
        // The error case has returned above, so the variant holds the instructions here.
        const auto& instructions = std::get<std::vector<TInstruction>>(lecture);
        // This check and the three below need the open grid but come before JouerScript, so a
        // script they refuse has changed nothing and written nothing.
        if (!MoteursPresents(partie.Document(), instructions)) {
            return kEchec;
        }
        // All three checks run while the list is built, but only the first error is reported, in
        // the order cases, clues, notebook.
        for (const auto& erreur : {VerifierCases(partie.Document(), instructions),
                                   VerifierIndices(partie.Document(), instructions),
                                   VerifierCarnet(partie.Carnet(), instructions)}) {
            if (erreur) {
                SignalerErreurScript(*erreur);
                return kEchec;
            }
        }
        // Doubtful pairs are announced without stopping the play.
        for (const std::string& avertissement :
             AvertissementsPaires(partie.Document(), instructions)) {
            SignalerAvertissement(avertissement);
        }
        // No warning is raised past this point, so the count is final.
        ConclureAvertissements();
        const auto refus = JouerScript(partie, regles, instructions, std::cout);
        // The script's own output first: a failed write stops before the save.
        EcrireSortieStandard({});
        // Lines refused during the play do not cancel it: they are reported here, and the grid is
        // saved all the same.
        for (const TErreurScript& r : refus) {
            SignalerErreur("ligne " + std::to_string(r.NumeroLigne) + " : " + r.Message);
        }
        // Written back in place, a grid keeps the format it was read in.
        if (sortie == fichier) {
            partie.EnregistrerSous(sortie, partie.Format());
        } else {
            partie.EnregistrerSous(sortie);
        }
        AnnoncerEnregistrement(partie.NomFichier());
        // The grid has been saved in both cases; kCommandeRefusee tells the calling program that
        // at least one line was refused.
        return refus.empty() ? kReussite : kCommandeRefusee;
    } catch (const ErreurFichier& erreur) {
        SignalerErreur(erreur.what());
        return kEchec;
    }
}

}  // namespace amarovelis::outil
