// What the tool prints when its input or its output is hostile: an output it
// cannot write, line breaks in names, texts JSON or Qt would spoil. Every
// message is one French line of the tool's own.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QLatin1String>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

#include "Outil.hpp"

namespace {

// The tool run by the shell, so that its standard output can be redirected
// or closed: "$@" holds the tool and its arguments.
TExecution LancerRedirige(
    const QString& redirection, const QStringList& arguments,
    const QProcessEnvironment& environnement = QProcessEnvironment::systemEnvironment()) {
    QProcess processus;
    processus.setProcessEnvironment(environnement);
    // The "sh" after the script becomes $0, so "$@" starts at the tool. Arguments pass through
    // "$@" untouched by the shell, spaces included, whereas the redirection is pasted into the
    // script as shell syntax. Thanks to exec the tool replaces the shell, and the exit code is its
    // own.
    processus.start(QStringLiteral("/bin/sh"),
                    QStringList{QStringLiteral("-c"), QStringLiteral("exec \"$@\" ") + redirection,
                                QStringLiteral("sh"), QStringLiteral(AMAROVELIS_GRD)} +
                        arguments);
    // Ends the standard input at once, so a command that reads it meets the end of file instead of
    // waiting.
    processus.closeWriteChannel();
    return Terminer(processus);
}

// One line of the tool's own, in French words.
void VerifierUneLigneFrancaise(const QByteArray& erreur, const QString& attendu) {
    // A single line break together with the prefix at the very start leaves no room for a line
    // from Qt or the shell before or after the tool's own.
    EXPECT_EQ(erreur.count('\n'), 1) << erreur.toStdString();
    EXPECT_TRUE(erreur.startsWith("amarovelis-grd : ")) << erreur.toStdString();
    EXPECT_TRUE(QString::fromUtf8(erreur).contains(attendu)) << erreur.toStdString();
    // Pieces of library messages that would show through if one were passed on untranslated. They
    // are looked for in the whole line, including any path it quotes, so a file name used by a
    // test must not contain them.
    for (const char* anglais : {"illegal", "error", "document", "unterminated", "missing",
                                "QStandardPaths", "Erreur d'entrée/sortie 22"}) {
        EXPECT_FALSE(erreur.contains(anglais)) << anglais << " : " << erreur.toStdString();
    }
}

TEST(OutilSorties, SortieStandardImpossibleAEcrire) {
    QTemporaryDir dossier;
    const QString zoo = Fixture(QStringLiteral("zoo.GRD"));
    // On Linux, /dev/full opens normally and then fails each write for lack of space, while ">&-"
    // starts the tool with descriptor 1 closed. One fails on writing, the other has nowhere to
    // write, and each must give its own reason.
    const struct {
        const char* nom;
        QString redirection;
        QString raison;
    } sorties[] = {
        {"disque plein", QStringLiteral(">/dev/full"), QStringLiteral("Disque plein")},
        {"sortie fermée", QStringLiteral(">&-"),
         QStringLiteral("Descripteur de fichier fermé ou invalide")},
    };
    const std::vector<QStringList> commandes = {
        {QStringLiteral("show"), zoo},
        {QStringLiteral("json"), zoo},
        {QStringLiteral("render"), zoo, QStringLiteral("-")},
    };
    for (const auto& sortie : sorties) {
        for (const QStringList& commande : commandes) {
            SCOPED_TRACE(sortie.nom + (" " + commande.front()).toStdString());
            const TExecution execution = LancerRedirige(sortie.redirection, commande);
            EXPECT_EQ(execution.Code, 1);
            VerifierUneLigneFrancaise(
                execution.Erreur,
                QStringLiteral("Impossible d'écrire sur la sortie standard : ") + sortie.raison);
        }
        // A seed drawn and not shown would be lost: nothing is generated.
        const QString grille = dossier.filePath(QStringLiteral("tiree.GRD"));
        // For these commands the message is checked without its reason. The last one is given a
        // grid to create, and the check after each run shows that no such file was left behind.
        for (const QStringList& commande :
             std::vector<QStringList>{{QStringLiteral("verifier"), zoo},
                                      {QStringLiteral("indice"), zoo},
                                      {QStringLiteral("generer"), QStringLiteral("--liste-themes")},
                                      {QStringLiteral("generer"), grille}}) {
            SCOPED_TRACE(sortie.nom + (" " + commande.join(u' ')).toStdString());
            const TExecution execution = LancerRedirige(sortie.redirection, commande);
            EXPECT_EQ(execution.Code, 1);
            VerifierUneLigneFrancaise(execution.Erreur,
                                      QStringLiteral("Impossible d'écrire sur la sortie standard"));
            EXPECT_FALSE(QFile::exists(grille));
        }
        const TExecution aide = LancerRedirige(sortie.redirection, {QStringLiteral("--help")});
        EXPECT_EQ(aide.Code, 1) << sortie.nom;
        VerifierUneLigneFrancaise(aide.Erreur,
                                  QStringLiteral("Impossible d'écrire sur la sortie standard"));
    }
}

// Without a session's runtime folder, Qt has something to say that is none of
// the tool's business.
TEST(OutilSorties, RenderEtPdfSansRuntimeNAffichentQueLeursLignes) {
    QTemporaryDir dossier;
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    // Removed from a copy of the environment handed to the child process, so the other tests keep
    // theirs.
    environnement.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    const QString zoo = Fixture(QStringLiteral("zoo.GRD"));
    for (const char* commande : {"render", "pdf"}) {
        SCOPED_TRACE(commande);
        // The empty redirection leaves a plain exec of the tool, whose error output Terminer
        // collects. On success it must be empty, which a Qt warning about the runtime folder would
        // break.
        const TExecution reussite = LancerRedirige(
            {}, {QLatin1String(commande), zoo, dossier.filePath(QStringLiteral("sortie"))},
            environnement);
        EXPECT_EQ(reussite.Code, 0);
        EXPECT_TRUE(reussite.Erreur.isEmpty()) << reussite.Erreur.toStdString();
        // The folder "absent" is not created, so the output cannot be opened. The one line
        // expected has to name the path, and the ban on "QStandardPaths" in the helper catches
        // Qt's warning here.
        const TExecution echec = LancerRedirige(
            {}, {QLatin1String(commande), zoo, dossier.filePath(QStringLiteral("absent/sortie"))},
            environnement);
        EXPECT_EQ(echec.Code, 1);
        VerifierUneLigneFrancaise(echec.Erreur, QStringLiteral("absent/sortie"));
    }
}

// A line break read from a file stays inside its field: show's one-line
// fields and every message keep their one line.
TEST(OutilSorties, FinsDeLigneEchappeesSurUneLigne) {
    QTemporaryDir dossier;
    QByteArray grille = LireOctets(Fixture(QStringLiteral("zoo.GRD")));
    ASSERT_EQ(grille.mid(1, 6), QByteArray("Le zoo"));
    // The title's text starts at byte 1, so byte 3 is the space of "Le zoo". One byte replaces
    // another: the lengths and the place of what follows do not change, and the grid can still be
    // read.
    grille[3] = '\n';  // "Le\nzoo"
    // The literal is cut in two because a hexadecimal escape takes every hex digit after it:
    // "\x05A" in one piece would swallow the A of Alice.
    const qsizetype alice = grille.indexOf(
        "\x05"
        "Alice");
    // Not found would be -1, and the next write would then land on byte 1, in the title. From the
    // length byte found here, + 1 is the A and + 2 the l that gets replaced.
    ASSERT_GT(alice, 0);
    grille[alice + 2] = '\n';  // "A\nice"
    const QString chemin = dossier.filePath(QStringLiteral("zoo.GRD"));
    EcrireOctets(chemin, grille);

    const TExecution show = Lancer({QStringLiteral("show"), chemin});
    ASSERT_EQ(show.Code, 0) << show.Erreur.toStdString();
    const QString texte = QString::fromUtf8(show.Sortie);
    EXPECT_TRUE(texte.startsWith(QStringLiteral("Titre : Le\\u000Azoo\n"))) << show.Sortie.data();
    EXPECT_TRUE(texte.contains(QStringLiteral("  Prénom : A\\u000Aice, Bruno")))
        << show.Sortie.data();
    const TExecution normal = Lancer({QStringLiteral("show"), Fixture(QStringLiteral("zoo.GRD"))});
    // Same number of lines as the untouched fixture: this catches a raw line break in any field,
    // not just in the two looked at above.
    EXPECT_EQ(show.Sortie.count('\n'), normal.Sortie.count('\n'));

    // A file name with a line break, in an error and in the save's notice.
    const TExecution absent =
        Lancer({QStringLiteral("show"), dossier.filePath(QStringLiteral("ab\nsent.GRD"))});
    EXPECT_EQ(absent.Code, 1);
    VerifierUneLigneFrancaise(absent.Erreur, QStringLiteral("ab\\u000Asent.GRD"));
    // The grid played still has the line breaks in its title and first name, and the output's name
    // adds a third. The notice of the save must come out as one line all the same.
    const TExecution joue = Lancer(
        {QStringLiteral("play"), chemin, dossier.filePath(QStringLiteral("deux\nlignes.GRD"))},
        Script({"non Z1 1 1"}));
    EXPECT_EQ(joue.Code, 0) << joue.Erreur.toStdString();
    EXPECT_EQ(joue.Sortie.count('\n'), 1) << joue.Sortie.toStdString();
    EXPECT_TRUE(joue.Sortie.contains("deux\\u000Alignes.GRD")) << joue.Sortie.toStdString();
}

// JSON that Qt refuses, or reads into a character Windows-1252 cannot hold.
TEST(OutilSorties, CreateDitChaqueErreurJsonEnUneLigne) {
    // The brackets are not closed either, but the depth is met first, so the message expected is
    // the one about nesting.
    const QByteArray profond = "{\"indices\": " + QByteArray(2000, '[');
    const struct {
        QByteArray json;
        QString attendu;
    } cas[] = {
        {"{\"titre\": \"Essai", QStringLiteral("dans « titre » : chaîne non terminée.")},
        {"{\"titre\": tru}", QStringLiteral("dans « titre » : valeur invalide.")},
        {"{\"force\": 1.2.3}", QStringLiteral("dans « force »")},
        {"{\"titre\" \"Essai\"}", QStringLiteral("« : » attendu après le nom d'une clé.")},
        {"{\"titre\": \"Essai\"} [", QStringLiteral("texte en trop après la fin de l'objet.")},
        {profond, QStringLiteral("dans « indices » : objets et tableaux imbriqués trop")},
        {"{\"titre\": \"\\ud800\"}", QStringLiteral("« titre » : caractère hors Windows-1252")},
        {"{\"titre\": \"A\\ud800B\", \"force\": \"3\"}",
         QStringLiteral("« titre » : caractère hors Windows-1252")},
        {"{\"titre\": \"Essai\",\n \"force\": \"3\",\n \"rubriques\": [\n\"a\",\n\"b\"\n ]\n",
         QStringLiteral("JSON invalide à l'octet")},
    };
    for (const auto& c : cas) {
        // Cut at 60 bytes, or the nesting case would print its 2000 brackets with each failure.
        SCOPED_TRACE(c.json.left(60).toStdString());
        QTemporaryDir dossier;
        const QString entree = dossier.filePath(QStringLiteral("entree.json"));
        EcrireOctets(entree, c.json);
        const TExecution execution = Lancer(
            {QStringLiteral("create"), entree, dossier.filePath(QStringLiteral("sortie.GRD"))});
        EXPECT_EQ(execution.Code, 1);
        // Further lines may follow, so the one-line check gets the first alone. With no line break
        // at all, indexOf gives -1, the text is empty and the check fails.
        const QByteArray premiere = execution.Erreur.left(execution.Erreur.indexOf('\n') + 1);
        VerifierUneLigneFrancaise(premiere, c.attendu);
        // Each case has a folder of its own, so a file found here can come from this run alone: a
        // refused text must leave no grid.
        EXPECT_FALSE(QFile::exists(dossier.filePath(QStringLiteral("sortie.GRD"))));
    }
}

}  // namespace
