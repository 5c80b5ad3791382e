// Grids of other shapes than 4 x 5 through the companion: what needs no
// reasoning engine reads, draws, plays and converts them; what needs one says
// why not and ends with 1, the file untouched.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <string>

#include "Outil.hpp"

namespace {

// A ".grille" of k categories of n elements named Rr and Ere, one move made:
// "non" on the last cell of the last zone.
QString GrilleDeForme(const QTemporaryDir& dossier, int k, int n, const QString& nom) {
    QJsonArray rubriques;
    for (int r = 1; r <= k; ++r) {
        QJsonArray elements;
        for (int e = 1; e <= n; ++e) {
            elements.append(QStringLiteral("E%1%2").arg(r).arg(e));
        }
        rubriques.append(QJsonObject{{QStringLiteral("nom"), QStringLiteral("R%1").arg(r)},
                                     {QStringLiteral("ordonnee"), false},
                                     {QStringLiteral("elements"), elements}});
    }
    const int zones = k * (k - 1) / 2;
    const QJsonObject coup{{QStringLiteral("zone"), zones},
                           {QStringLiteral("ligne"), n},
                           {QStringLiteral("colonne"), n},
                           {QStringLiteral("marque"), QStringLiteral("N")},
                           {QStringLiteral("avant"), QStringLiteral("B")}};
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
    struct TCas {
        int k;
        int n;
        int largeur;
        int hauteur;
    };
    for (const TCas c : {TCas{3, 4, 418, 514}, TCas{5, 6, 725, 874}, TCas{6, 8, 1045, 1234}}) {
        SCOPED_TRACE(std::to_string(c.k) + " x " + std::to_string(c.n));
        const QString grille = GrilleDeForme(dossier, c.k, c.n, QStringLiteral("f.grille"));
        const TExecution show = Lancer({QStringLiteral("show"), grille});
        ASSERT_EQ(show.Code, 0) << show.Erreur.toStdString();
        EXPECT_TRUE(show.Sortie.contains(
            QStringLiteral("Forme : %1 rubriques de %2 éléments").arg(c.k).arg(c.n).toUtf8()));
        const int zones = c.k * (c.k - 1) / 2;
        EXPECT_TRUE(show.Sortie.contains(QStringLiteral("\nZ%1 :").arg(zones).toUtf8()));

        const QJsonObject json = JsonDe(grille);
        EXPECT_EQ(json[QStringLiteral("forme")].toArray(), (QJsonArray{c.k, c.n}));
        const QJsonArray cases = json[QStringLiteral("cases")].toArray();
        ASSERT_EQ(cases.size(), zones);
        EXPECT_EQ(cases.last().toArray().last().toArray().last().toString(), QStringLiteral("N"));

        const QString png = dossier.filePath(QStringLiteral("f.png"));
        const TExecution rendu = Lancer({QStringLiteral("render"), grille, png});
        ASSERT_EQ(rendu.Code, 0) << rendu.Erreur.toStdString();
        EXPECT_EQ(QImage(png).size(), QSize(c.largeur, c.hauteur));

        const QString pdf = dossier.filePath(QStringLiteral("f.pdf"));
        EXPECT_EQ(Lancer({QStringLiteral("pdf"), grille, pdf}).Code, 0);
    }
}

TEST(OutilFormes, PlayMarqueLesCasesDeLaForme) {
    QTemporaryDir dossier;
    const QString grille = GrilleDeForme(dossier, 5, 6, QStringLiteral("cinq.grille"));
    const TExecution jeu = Lancer({QStringLiteral("play"), grille}, Script({"oui Z7 3 6"}));
    ASSERT_EQ(jeu.Code, 0) << jeu.Erreur.toStdString();
    const QJsonArray z7 = JsonDe(grille)[QStringLiteral("cases")].toArray().at(6).toArray();
    EXPECT_EQ(z7.at(2).toArray().at(5).toString(), QStringLiteral("O"));

    // Outside the shape: the line is named and nothing is played.
    const QByteArray avant = LireOctets(grille);
    for (const char* ligne : {"oui Z11 1 1", "non Z1 7 1"}) {
        const TExecution refus =
            Lancer({QStringLiteral("play"), grille}, Script({"non Z1 1 1", ligne}));
        EXPECT_EQ(refus.Code, 1) << ligne;
        EXPECT_TRUE(refus.Erreur.contains("ligne 2")) << refus.Erreur.toStdString();
        EXPECT_EQ(LireOctets(grille), avant) << ligne;
    }

    // The assistants work on every shape.
    const TExecution deductions =
        Lancer({QStringLiteral("play"), grille}, Script({"non Z1 1 1", "deductions"}));
    EXPECT_EQ(deductions.Code, 0) << deductions.Erreur.toStdString();
}

// The refusal is the engine's own sentence, whatever command asked.
TEST(OutilFormes, SansMoteurRefuseAvecSaRaison) {
    QTemporaryDir dossier;
    const QString grille = GrilleDeForme(dossier, 3, 4, QStringLiteral("trois.grille"));
    const QByteArray avant = LireOctets(grille);
    const QString pdf = dossier.filePath(QStringLiteral("s.pdf"));
    struct TCas {
        QStringList Arguments;
        QByteArray Script;
        const char* Raison;
    };
    const TCas cas[] = {
        {{QStringLiteral("verifier"), grille}, {}, "La résolution n'est disponible"},
        {{QStringLiteral("indice"), grille}, {}, "La résolution n'est disponible"},
        {{QStringLiteral("resoudre"), grille}, {}, "La résolution n'est disponible"},
        {{QStringLiteral("pdf"), QStringLiteral("--solution"), grille, pdf},
         {},
         "La résolution n'est disponible"},
        {{QStringLiteral("play"), grille},
         Script({"reappliquer"}),
         "Les indices du carnet ne sont disponibles"},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Arguments.join(' ').toStdString());
        const TExecution refus = Lancer(c.Arguments, c.Script);
        EXPECT_EQ(refus.Code, 1);
        EXPECT_TRUE(refus.Erreur.contains(c.Raison)) << refus.Erreur.toStdString();
        EXPECT_TRUE(refus.Erreur.contains("3 rubriques de 4 éléments"))
            << refus.Erreur.toStdString();
        EXPECT_EQ(LireOctets(grille), avant);
    }
    EXPECT_FALSE(QFile::exists(pdf));
}

// A shape other than 4 x 5 converts to ".grille" and never to ".GRD".
TEST(OutilFormes, ConvertirGardeLaForme) {
    QTemporaryDir dossier;
    const QString grille = GrilleDeForme(dossier, 4, 4, QStringLiteral("quatre.grille"));
    const QString copie = dossier.filePath(QStringLiteral("copie.grille"));
    ASSERT_EQ(Lancer({QStringLiteral("convertir"), grille, copie}).Code, 0);
    EXPECT_EQ(JsonDe(copie), JsonDe(grille));
    const QString grd = dossier.filePath(QStringLiteral("copie.GRD"));
    const TExecution refus = Lancer({QStringLiteral("convertir"), grille, grd});
    EXPECT_EQ(refus.Code, 1);
    EXPECT_TRUE(refus.Erreur.contains("« .grille »")) << refus.Erreur.toStdString();
    EXPECT_FALSE(QFile::exists(grd));
}

}  // namespace
