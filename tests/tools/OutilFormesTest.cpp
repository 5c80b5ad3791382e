// Grids of other shapes than 4 x 5 through the companion: it reads, draws,
// plays and converts them, and runs each engine the shape is served by.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <string>

#include "MoteursDisponibles.hpp"
#include "Outil.hpp"

namespace {

// A ".grille" of k categories of n elements named Rr and Ere, one move made:
// "non" on the last cell of the last zone.
QString GrilleDeForme(const QTemporaryDir& dossier, int k, int n, const QString& nom) {
    QJsonArray rubriques;
    for (int r = 1; r <= k; ++r) {
        QJsonArray elements;
        for (int e = 1; e <= n; ++e) {
            // Category 2, element 3 is named "E23". The names stay distinct as long as both
            // numbers have one digit, which holds for the shapes used here.
            elements.append(QStringLiteral("E%1%2").arg(r).arg(e));
        }
        rubriques.append(QJsonObject{{QStringLiteral("nom"), QStringLiteral("R%1").arg(r)},
                                     {QStringLiteral("ordonnee"), false},
                                     {QStringLiteral("elements"), elements}});
    }
    // One zone for each pair of categories: 3 for k = 3, 10 for k = 5, 15 for k = 6.
    const int zones = k * (k - 1) / 2;
    // The move uses the highest zone, row and column of the shape, so a reader that kept the
    // bounds of a smaller shape would trip on it. It also records the mark before ("B") and after
    // ("N").
    const QJsonObject coup{{QStringLiteral("zone"), zones},
                           {QStringLiteral("ligne"), n},
                           {QStringLiteral("colonne"), n},
                           {QStringLiteral("marque"), QStringLiteral("N")},
                           {QStringLiteral("avant"), QStringLiteral("B")}};
    // The file holds no "cases" key: the move stands only in the journal. A test that finds its
    // "N" in the cells therefore shows that the journal was applied on reading.
    const QJsonObject grille{{QStringLiteral("format"), QStringLiteral("amarovelis-grille")},
                             {QStringLiteral("version"), 1},
                             {QStringLiteral("forme"), QJsonArray{k, n}},
                             {QStringLiteral("titre"), QStringLiteral("Forme")},
                             {QStringLiteral("force"), 3},
                             {QStringLiteral("rubriques"), rubriques},
                             {QStringLiteral("journal"), QJsonArray{coup}}};
    const QString chemin = dossier.filePath(nom);
    EcrireOctets(chemin, QJsonDocument(grille).toJson());
    return chemin;
}

TEST(OutilFormes, LectureDessinEtJsonDeChaqueForme) {
    QTemporaryDir dossier;
    // A shape, k categories of n elements, with the size in pixels expected of its drawing.
    struct TCas {
        int k;
        int n;
        int largeur;
        int hauteur;
    };
    for (const TCas c : {TCas{3, 4, 418, 514}, TCas{5, 6, 725, 874}, TCas{6, 8, 1045, 1234}}) {
        SCOPED_TRACE(std::to_string(c.k) + " x " + std::to_string(c.n));
        // The grid, image and PDF keep the same names from one shape to the next. An image left by
        // the previous turn would not pass for the new one, because the three expected sizes
        // differ.
        const QString grille = GrilleDeForme(dossier, c.k, c.n, QStringLiteral("f.grille"));
        const TExecution show = Lancer({QStringLiteral("show"), grille});
        ASSERT_EQ(show.Code, 0) << show.Erreur.toStdString();
        EXPECT_TRUE(show.Sortie.contains(
            QStringLiteral("Forme : %1 rubriques de %2 éléments").arg(c.k).arg(c.n).toUtf8()));
        const int zones = c.k * (c.k - 1) / 2;
        // The last zone must open a line of its own. The space and colon after the number keep
        // "Z1" from being found inside "Z10" or "Z15".
        EXPECT_TRUE(show.Sortie.contains(QStringLiteral("\nZ%1 :").arg(zones).toUtf8()));

        const QJsonObject json = JsonDe(grille);
        // The parentheses around the array keep the macro from taking the comma between its braces
        // as an argument separator.
        EXPECT_EQ(json[QStringLiteral("forme")].toArray(), (QJsonArray{c.k, c.n}));
        const QJsonArray cases = json[QStringLiteral("cases")].toArray();
        // Asserted before last() is called, which needs an array that is not empty.
        ASSERT_EQ(cases.size(), zones);
        // Cells are nested by zone, row and column, so the last of each level is the cell of the
        // move made by GrilleDeForme.
        EXPECT_EQ(cases.last().toArray().last().toArray().last().toString(), QStringLiteral("N"));

        const QString png = dossier.filePath(QStringLiteral("f.png"));
        const TExecution rendu = Lancer({QStringLiteral("render"), grille, png});
        ASSERT_EQ(rendu.Code, 0) << rendu.Erreur.toStdString();
        // An image that is missing or unreadable loads as a null QImage of size 0 x 0, so this
        // check covers those failures too.
        EXPECT_EQ(QImage(png).size(), QSize(c.largeur, c.hauteur));

        const QString pdf = dossier.filePath(QStringLiteral("f.pdf"));
        EXPECT_EQ(Lancer({QStringLiteral("pdf"), grille, pdf}).Code, 0);
    }
}

TEST(OutilFormes, PlayMarqueLesCasesDeLaForme) {
    QTemporaryDir dossier;
    const QString grille = GrilleDeForme(dossier, 5, 6, QStringLiteral("cinq.grille"));
    // No output path is given, so play writes its result back to the grid it read, and the check
    // below reads that same file.
    const TExecution jeu = Lancer({QStringLiteral("play"), grille}, Script({"oui Z7 3 6"}));
    ASSERT_EQ(jeu.Code, 0) << jeu.Erreur.toStdString();
    // Commands count from 1 and JSON arrays from 0: "oui Z7 3 6" is found at indices 6, 2 and 5.
    const QJsonArray z7 = JsonDe(grille)[QStringLiteral("cases")].toArray().at(6).toArray();
    EXPECT_EQ(z7.at(2).toArray().at(5).toString(), QStringLiteral("O"));

    // Outside the shape: the line is named and nothing is played.
    const QByteArray avant = LireOctets(grille);
    // Each line is one step past a bound of 5 x 6, which has zones 1 to 10 and rows 1 to 6.
    for (const char* ligne : {"oui Z11 1 1", "non Z1 7 1"}) {
        const TExecution refus =
            Lancer({QStringLiteral("play"), grille}, Script({"non Z1 1 1", ligne}));
        EXPECT_EQ(refus.Code, 1) << ligne;
        EXPECT_TRUE(refus.Erreur.contains("ligne 2")) << refus.Erreur.toStdString();
        EXPECT_EQ(LireOctets(grille), avant) << ligne;
    }
}

// Clue lines name the elements of the grid's shape: 5.6 on 5 x 6, refused
// on 3 x 4 with the bounds of that shape.
TEST(OutilFormes, PlayLitLesIndicesDansLaForme) {
    QTemporaryDir dossier;
    const QString cinq = GrilleDeForme(dossier, 5, 6, QStringLiteral("cinq.grille"));
    // The clue comes first, so that "deductions" has something to work on. It ties element 6 of
    // category 5 to element 1 of category 1.
    const TExecution jeu =
        Lancer({QStringLiteral("play"), cinq}, Script({"vraifaux 5.6 O 1.1", "deductions"}));
    ASSERT_EQ(jeu.Code, 0) << jeu.Erreur.toStdString();
    // Categories 1 and 5 meet in zone 4, with category 1 on the rows and category 5 on the
    // columns. The tie is therefore expected at row 1, column 6, that is indices 3, 0 and 5.
    const QJsonArray z4 = JsonDe(cinq)[QStringLiteral("cases")].toArray().at(3).toArray();
    EXPECT_EQ(z4.at(0).toArray().at(5).toString(), QStringLiteral("O"));

    const QString trois = GrilleDeForme(dossier, 3, 4, QStringLiteral("trois.grille"));
    const QByteArray avant = LireOctets(trois);
    // In 3.5 the category fits the shape and only the element is too high, as it stops at 4. A
    // valid move again comes first, to show that nothing of the script is kept.
    const TExecution refus =
        Lancer({QStringLiteral("play"), trois}, Script({"non Z1 1 1", "vraifaux 3.5 O 1.1"}));
    EXPECT_EQ(refus.Code, 1);
    EXPECT_TRUE(refus.Erreur.contains("ligne 2")) << refus.Erreur.toStdString();
    EXPECT_TRUE(refus.Erreur.contains("rubrique de 1 à 3 et élément de 1 à 4"))
        << refus.Erreur.toStdString();
    EXPECT_EQ(LireOctets(trois), avant);
}

// Every engine's command on a 3 x 4 grid: it runs where the engine serves
// the shape; where one does not, the refusal is its own sentence and the file
// stays as it was.
TEST(OutilFormes, CommandesDesMoteursSelonLaForme) {
    using amarovelis::TMoteur;
    QTemporaryDir dossier;
    const QString grille = GrilleDeForme(dossier, 3, 4, QStringLiteral("trois.grille"));
    const QString pdf = dossier.filePath(QStringLiteral("s.pdf"));
    // A command, its script if it is a play, and the engine that decides whether it runs or is
    // refused.
    struct TCas {
        QStringList Arguments;
        QByteArray Script;
        TMoteur Moteur;
    };
    const TCas cas[] = {
        {{QStringLiteral("verifier"), grille}, {}, TMoteur::Solveur},
        {{QStringLiteral("indice"), grille}, {}, TMoteur::Solveur},
        {{QStringLiteral("resoudre"), grille}, {}, TMoteur::Solveur},
        {{QStringLiteral("pdf"), QStringLiteral("--solution"), grille, pdf}, {}, TMoteur::Solveur},
        {{QStringLiteral("play"), grille},
         Script({"non Z1 1 1", "deductions"}),
         TMoteur::Assistants},
        {{QStringLiteral("play"), grille}, Script({"reappliquer"}), TMoteur::Indices},
        {{QStringLiteral("play"), grille}, Script({"resoudre"}), TMoteur::Solveur},
    };
    // All cases share one grid, and play may write back to it, so each case starts from what the
    // earlier ones left. That is why the bytes are read again on every turn.
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Arguments.join(' ').toStdString());
        const QByteArray avant = LireOctets(grille);
        const TExecution execution = Lancer(c.Arguments, c.Script);
        // An empty result means the engine serves the shape; otherwise it holds the refusal
        // sentence. Asking the program itself lets the test hold whichever engines are available.
        const auto refus = amarovelis::MoteurIndisponible(c.Moteur, amarovelis::TForme(3, 4));
        if (!refus) {
            EXPECT_EQ(execution.Code, 0) << execution.Erreur.toStdString();
            continue;
        }
        EXPECT_EQ(execution.Code, 1);
        EXPECT_TRUE(execution.Erreur.contains(QByteArray::fromStdString(*refus)))
            << execution.Erreur.toStdString();
        EXPECT_EQ(LireOctets(grille), avant);
        // This matters only for the command that names the PDF: once refused, it must leave no
        // output file. For the other cases the first operand is false.
        EXPECT_FALSE(c.Arguments.contains(pdf) && QFile::exists(pdf));
    }
}

// A shape other than 4 x 5 converts to ".grille" and never to ".GRD".
TEST(OutilFormes, ConvertirGardeLaForme) {
    QTemporaryDir dossier;
    // This shape has as many categories as 4 x 5 and differs only in its elements, so checking the
    // categories alone would not be enough to refuse ".GRD".
    const QString grille = GrilleDeForme(dossier, 4, 4, QStringLiteral("quatre.grille"));
    const QString copie = dossier.filePath(QStringLiteral("copie.grille"));
    ASSERT_EQ(Lancer({QStringLiteral("convertir"), grille, copie}).Code, 0);
    // What is compared is the JSON the two grids give, not their bytes, so layout may differ while
    // content may not.
    EXPECT_EQ(JsonDe(copie), JsonDe(grille));
    const QString grd = dossier.filePath(QStringLiteral("copie.GRD"));
    const TExecution refus = Lancer({QStringLiteral("convertir"), grille, grd});
    EXPECT_EQ(refus.Code, 1);
    EXPECT_TRUE(refus.Erreur.contains("« .grille »")) << refus.Erreur.toStdString();
    // Refusing is not enough: the command must not leave an empty or partial file behind.
    EXPECT_FALSE(QFile::exists(grd));
}

}  // namespace
