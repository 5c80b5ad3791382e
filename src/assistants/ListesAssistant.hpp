// Drop-down lists of names: each item shows a Windows-1252 name and keeps its
// bytes, so that what the dialogs compare and place is exactly what is stored.
#pragma once

#include <string>
#include <vector>

class QComboBox;

namespace amarovelis {

// Replaces the items by these names, none chosen.
void RemplirListe(QComboBox& liste, const std::vector<std::string>& noms);
// The bytes of the chosen item; empty when none is chosen.
std::string TexteChoisi(const QComboBox& liste);
// The bytes of every item, in order.
std::vector<std::string> ItemsListe(const QComboBox& liste);

}  // namespace amarovelis
