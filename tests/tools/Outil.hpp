// Running amarovelis-grd from the tests, and the grids they play on.
#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <initializer_list>
#include <ostream>

class QProcess;

struct TExecution {
    int Code = -1;
    QByteArray Sortie;
    QByteArray Erreur;
};

// Runs the tool with these arguments and this standard input.
TExecution Lancer(const QStringList& arguments, const QByteArray& entree = {});
// Waits for a started tool (30 s at most) and gathers its exit code and output.
TExecution Terminer(QProcess& processus);

QString Fixture(const QString& nom);

// The arguments with a leading "@" standing for the folder's path.
QStringList DansDossier(const QStringList& arguments, const QTemporaryDir& dossier);

QByteArray LireOctets(const QString& chemin);
void EcrireOctets(const QString& chemin, const QByteArray& octets);

// The object that "json" prints for a grid file; empty on failure.
QJsonObject JsonDe(const QString& grille);

// A grid named Essai with four categories of five elements; element 4 of
// category 2 is stored as " Ours  ", blanks around it.
QJsonObject GrilleEssai();

// Writes a JSON object to a file and makes a grid file of it with "create".
// Returns the grid file's path; empty on failure.
QString CreerGrille(const QTemporaryDir& dossier, const QJsonObject& objet,
                    const QString& nom = QStringLiteral("essai.GRD"));

// A puzzle made by "generer" in the folder, as "zoo.GRD": the theme, Force
// and seed given. Returns the grid file's path.
QString GenererGrille(const QTemporaryDir& dossier, const char* theme, int force, int graine);

// A play script from lines whose fields are separated by single blanks.
QByteArray Script(std::initializer_list<const char*> lignes);

// The 6 x 5 x 5 marks that a journal leaves on a new grid, as "json" gives
// them: the last new mark of each cell, "B" where no move went.
QJsonArray CasesApres(const QStringList& journal);

QStringList Chaines(const QJsonArray& tableau);

// Readable values in the failure messages.
void PrintTo(const QString& texte, std::ostream* flux);
void PrintTo(const QStringList& textes, std::ostream* flux);
void PrintTo(const QJsonArray& tableau, std::ostream* flux);
void PrintTo(const QJsonObject& objet, std::ostream* flux);
