// "resoudre --commentee" and "pdf --solution": the commented solution of a
// generated puzzle, printed and as a page after the clues, nothing saved.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "Outil.hpp"

namespace {

// A typical Force 4 puzzle of the zoo theme (30 lines of commented
// solution), made by "generer" in the folder.
QString GrilleGeneree(const QTemporaryDir& dossier) {
    return GenererGrille(dossier, "zoo", 4, 2);
}

QString Executer(const QString& programme, const QStringList& arguments) {
    QProcess processus;
    processus.start(programme, arguments);
    EXPECT_TRUE(processus.waitForFinished(30000)) << programme.toStdString();
    return QString::fromUtf8(processus.readAllStandardOutput());
}

TEST(OutilSolutionCommentee, ResoudreCommenteeRaconteSansRienEnregistrer) {
    QTemporaryDir dossier;
    const QString grille = GrilleGeneree(dossier);
    const QByteArray avant = LireOctets(grille);
    const QByteArray carnet = LireOctets(grille + QStringLiteral(".indices"));
    const TExecution execution =
        Lancer({QStringLiteral("resoudre"), QStringLiteral("--commentee"), grille});
    ASSERT_EQ(execution.Code, 0) << execution.Erreur.toStdString();
    EXPECT_EQ(LireOctets(grille), avant);
    EXPECT_EQ(LireOctets(grille + QStringLiteral(".indices")), carnet);

    const QString texte = QString::fromUtf8(execution.Sortie);
    const QStringList lignes = texte.split('\n', Qt::SkipEmptyParts);
    EXPECT_GE(lignes.size(), 10) << texte.toStdString();
    EXPECT_LE(lignes.size(), 40) << texte.toStdString();
    EXPECT_TRUE(lignes.first().startsWith(QStringLiteral("L'indice "))) << texte.toStdString();
    EXPECT_TRUE(lignes.last().startsWith(QStringLiteral("Solution : "))) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral(", et les règles en tirent ")));
    // Neither the step list's zone codes nor its straight-quoted marks.
    for (const QString& absent :
         {QStringLiteral("Z1 "), QStringLiteral("Z4 "), QStringLiteral(" ,"), QStringLiteral("'N'"),
          QStringLiteral(" >")}) {
        EXPECT_FALSE(texte.contains(absent)) << absent.toStdString() << "\n" << texte.toStdString();
    }
    // The key steps only: fewer lines than steps.
    const TExecution etapes = Lancer({QStringLiteral("resoudre"), grille});
    EXPECT_LT(lignes.size() * 3, etapes.Sortie.count('\n'));

    const TExecution deux = Lancer({QStringLiteral("resoudre"), QStringLiteral("--json"),
                                    QStringLiteral("--commentee"), grille});
    EXPECT_EQ(deux.Code, 2);
    EXPECT_TRUE(deux.Erreur.contains("--commentee")) << deux.Erreur.toStdString();
}

TEST(OutilSolutionCommentee, PdfSolutionAjouteLaPageApresLesIndices) {
    QTemporaryDir dossier;
    const QString grille = GrilleGeneree(dossier);
    const QString pdf = dossier.filePath(QStringLiteral("grille.pdf"));
    const TExecution execution =
        Lancer({QStringLiteral("pdf"), QStringLiteral("--solution"), grille, pdf});
    ASSERT_EQ(execution.Code, 0) << execution.Erreur.toStdString();
    EXPECT_TRUE(
        Executer(QStringLiteral("pdfinfo"), {pdf}).contains(QStringLiteral("Pages:           3")));
    // The third page holds the commented solution, as resoudre --commentee gives it.
    const QString page =
        Executer(QStringLiteral("pdftotext"),
                 {QStringLiteral("-f"), QStringLiteral("3"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(page.startsWith(QStringLiteral("Solution commentée : Au zoo n° 2")))
        << page.toStdString();
    const QString commentee = QString::fromUtf8(
        Lancer({QStringLiteral("resoudre"), QStringLiteral("--commentee"), grille}).Sortie);
    const QString premiere = commentee.section('\n', 0, 0);
    EXPECT_TRUE(page.contains(premiere)) << premiere.toStdString() << "\n" << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("Solution : "))) << page.toStdString();
    // Without the option, the two pages of the printout only.
    ASSERT_EQ(Lancer({QStringLiteral("pdf"), grille, pdf}).Code, 0);
    EXPECT_TRUE(
        Executer(QStringLiteral("pdfinfo"), {pdf}).contains(QStringLiteral("Pages:           2")));
}

}  // namespace
