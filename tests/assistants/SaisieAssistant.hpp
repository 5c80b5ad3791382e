// The choices a person makes in the assistant dialogs.
#pragma once

#include <QComboBox>
#include <QRadioButton>
#include <QStringList>
#include <QWidget>

namespace amarovelis {

// A choice in a drop-down list, as the user makes it.
inline void Choisir(QComboBox* liste, int position) {
    liste->setCurrentIndex(position);
    emit liste->activated(position);
}

inline QStringList Items(const QComboBox* liste) {
    QStringList items;
    for (int k = 0; k < liste->count(); ++k) {
        items << liste->itemText(k);
    }
    return items;
}

// The k-th radio button of a group box, top first.
inline QRadioButton* Radio(QWidget* groupe, int k) {
    return groupe->findChildren<QRadioButton*>().at(k);
}

}  // namespace amarovelis
