// "Résoudre pas à pas": the steps just applied, each by its sentence, and how
// the solving ended; selecting a step outlines it on the board.
#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "Apercu.hpp"
#include "solveur/Resolution.hpp"

class QLabel;
class QListWidget;
class QPushButton;

namespace amarovelis {

class TFormResolution : public QDialog {
    Q_OBJECT
  public:
    // apercu shows what a selected step outlines; an empty one removes it.
    explicit TFormResolution(std::function<void(const TApercu&)> apercu, QWidget* parent = nullptr);

    QListWidget* LBEtapes = nullptr;
    QLabel* LbFin = nullptr;
    QPushButton* BtFermer = nullptr;

    void Montrer(const solveur::TResolution& resolution);

  protected:
    void hideEvent(QHideEvent* event) override;

  private:
    void SelectionChangee();

    std::function<void(const TApercu&)> apercu_;
    std::vector<solveur::TEtape> etapes_;
};

// The cell a step marks, selected, with its premises in the second colour.
TApercu ApercuEtape(const solveur::TEtape& etape);

}  // namespace amarovelis
