// A main window stand-in for the assistant dialogs: the zoo grid, and a record
// of what the dialogs place, outline and say.
#pragma once

#include <QComboBox>
#include <QRadioButton>
#include <vector>

#include "ContexteAssistant.hpp"
#include "DialoguesTest.hpp"
#include "EnregGrille.hpp"
#include "Journal.hpp"

namespace amarovelis {

class TContexteFaux : public IContexteAssistant {
  public:
    TContexteFaux() {
        ChargerFichier(AMAROVELIS_FIXTURES "/zoo.GRD", doc);
        RejouerJournal(doc);
    }

    const TDocGrille& Document() const override { return doc; }
    void PlacerPaires(const std::vector<TPaireMarquee>& paires) override {
        placements.push_back(paires);
    }
    void MontrerApercu(const TApercu& a) override { apercu = a; }
    IDialogues& Dialogues() override { return dialogues; }

    TDocGrille doc;
    TDialoguesTest dialogues;
    std::vector<std::vector<TPaireMarquee>> placements;
    TApercu apercu;
};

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
