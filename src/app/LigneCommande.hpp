// The program's command line, once Qt has taken its own options.
#pragma once

#include <QString>
#include <QStringList>
#include <variant>

namespace amarovelis {

struct TLigneCommande {
    QString Fichier;  // the grid to open at start, as an absolute path; empty for none
};

// A command line that cannot be followed; the text says why, in French.
struct TErreurLigneCommande {
    QString Message;
};

// The arguments after the program's name.
std::variant<TLigneCommande, TErreurLigneCommande> LireLigneCommande(const QStringList& arguments);

// Whether the arguments ask for the help text (-h or --help before any "--"):
// answered before any display is needed.
bool DemandeAide(const QStringList& arguments);

// The text of --help.
QString TexteAideLigneCommande();

}  // namespace amarovelis
