/*
 * Fills combo boxes so that each item has a converted text for display and the original bytes as
 * its data, and reads names back from that data alone, so no conversion has to be reversed.
 */
#include "ListesAssistant.hpp"

#include <QByteArray>
#include <QComboBox>
#include <QVariant>

#include "Textes.hpp"

namespace amarovelis {

namespace {

// An item without data gives an invalid QVariant, which becomes an empty string here.
std::string Octets(const QVariant& donnee) {
    return donnee.toByteArray().toStdString();
}

}  // namespace

void RemplirListe(QComboBox& liste, const std::vector<std::string>& noms) {
    liste.clear();
    for (const std::string& nom : noms) {
        liste.addItem(VersQString(nom), QByteArray::fromStdString(nom));
    }
    // A list that receives items chooses its first one by itself.
    liste.setCurrentIndex(-1);
}

std::string TexteChoisi(const QComboBox& liste) {
    return liste.currentIndex() < 0 ? std::string() : Octets(liste.currentData());
}

std::vector<std::string> ItemsListe(const QComboBox& liste) {
    std::vector<std::string> items;
    for (int k = 0; k < liste.count(); ++k) {
        items.push_back(Octets(liste.itemData(k)));
    }
    return items;
}

}  // namespace amarovelis
