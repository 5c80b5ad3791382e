#include "TransfertCartouche.hpp"

#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QString>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Cartouche.hpp"
#include "Cp1252.hpp"
#include "DocGrille.hpp"
#include "FiltreCp1252.hpp"
#include "MemoLimite.hpp"
#include "Texte.hpp"
#include "Textes.hpp"

namespace amarovelis {

namespace {

constexpr std::string_view kMarqueOrdre = " >";

// The editors refuse what Windows-1252 cannot store; a text set by a program
// could still hold such a character, and it is dropped here rather than
// failing the whole transfer.
std::string Octets(const QString& texte) {
    return VersCp1252(GarderCp1252(texte)).value_or("");
}

int LireForce(const TDocGrille& doc) {
    const std::string& force = doc.Force.str();
    if (force.size() != 1 || force[0] < '1' || force[0] > '7') {
        throw std::runtime_error("La force de la grille (« " + Cp1252VersUtf8(force) +
                                 " ») n'est pas un chiffre de 1 à 7.");
    }
    return force[0] - '0';
}

}  // namespace

void ViderEcranCartouche(TCartouche& cartouche) {
    for (int r = 1; r <= cartouche.Forme().Rubriques(); ++r) {
        cartouche.EdRub(r)->clear();
        cartouche.CBRub(r)->setChecked(false);
    }
    for (int r = 1; r <= cartouche.Forme().Rubriques(); ++r) {
        for (int e = 1; e <= cartouche.Forme().Elements(); ++e) {
            cartouche.EdElem(r, e)->clear();
        }
    }
    cartouche.MemoEnonce()->clear();
    cartouche.UpDown1()->setValue(4);
    for (int i = 1; i <= TCartouche::kIndices; ++i) {
        cartouche.Memo(i)->clear();
    }
    cartouche.EdTitre()->clear();
}

void RemplirCartouche(TCartouche& cartouche, const TDocGrille& doc) {
    const int force = LireForce(doc);
    ViderEcranCartouche(cartouche);
    cartouche.EdTitre()->setText(VersQString(doc.Titre));
    cartouche.UpDown1()->setValue(force);
    cartouche.MemoEnonce()->setPlainText(VersQString(doc.Enonce));
    for (int r = 1; r <= cartouche.Forme().Rubriques(); ++r) {
        std::string_view nom = doc.Rubrique(r);
        const bool ordonnee = !nom.empty() && nom.back() == '>';
        if (ordonnee) {
            nom = Rogner(nom.substr(0, nom.size() - 1));
        }
        cartouche.EdRub(r)->setText(VersQString(nom));
        cartouche.CBRub(r)->setChecked(ordonnee);
    }
    for (int r = 1; r <= cartouche.Forme().Rubriques(); ++r) {
        for (int e = 1; e <= cartouche.Forme().Elements(); ++e) {
            cartouche.EdElem(r, e)->setText(VersQString(doc.Element(r, e)));
        }
    }
    for (int i = 1; i <= TCartouche::kIndices; ++i) {
        cartouche.Memo(i)->setPlainText(VersQString(doc.Indice(i)));
    }
}

void RecupGrille(const TCartouche& cartouche, TDocGrille& doc) {
    // A new grid may take another shape than the document had: no name of
    // the old one stays past the new one's edge.
    if (doc.Forme != cartouche.Forme()) {
        doc.Forme = cartouche.Forme();
        doc.Rubriques = {};
        doc.Elements = {};
    }
    doc.Titre = Octets(cartouche.EdTitre()->text());
    doc.Enonce = Octets(cartouche.MemoEnonce()->Texte());
    doc.Force = std::to_string(cartouche.UpDown1()->value());
    for (int r = 1; r <= cartouche.Forme().Rubriques(); ++r) {
        TNomRubrique nom{Octets(cartouche.EdRub(r)->text())};
        if (cartouche.CBRub(r)->isChecked()) {
            // Cut again to 12: an 11-character name keeps only the blank, a
            // 12-character one nothing, and is then no longer ordered.
            nom = nom.str() + std::string(kMarqueOrdre);
        }
        doc.Rubrique(r) = nom;
    }
    for (int r = 1; r <= cartouche.Forme().Rubriques(); ++r) {
        for (int e = 1; e <= cartouche.Forme().Elements(); ++e) {
            doc.Element(r, e) = Octets(cartouche.EdElem(r, e)->text());
        }
    }
    for (int i = 1; i <= TCartouche::kIndices; ++i) {
        doc.Indice(i) = Octets(cartouche.Memo(i)->Texte());
    }
}

}  // namespace amarovelis
