// "Résoudre pas à pas": the steps just applied, each by its sentence, and how
// the solving ended; selecting a step outlines it on the board. A second tab
// shows the commented solution of the board as it was before, to read, copy
// or print.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "Apercu.hpp"
#include "solveur/Resolution.hpp"

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace amarovelis {

class TFormResolution : public QDialog {
    Q_OBJECT
  public:
    // apercu shows what a selected step outlines; an empty one removes it.
    // imprimer prints the commented solution's text.
    TFormResolution(std::function<void(const TApercu&)> apercu,
                    std::function<void(const QString&)> imprimer, QWidget* parent = nullptr);

    QTabWidget* Onglets = nullptr;
    QListWidget* LBEtapes = nullptr;
    QPlainTextEdit* TxtCommentee = nullptr;
    QPushButton* BtCopier = nullptr;
    QPushButton* BtImprimer = nullptr;
    QLabel* LbFin = nullptr;
    QPushButton* BtFermer = nullptr;

    // commentee gives the commented solution, asked the first time its tab is shown.
    void Montrer(const solveur::TResolution& resolution,
                 std::function<std::string()> commentee = {});

  protected:
    void hideEvent(QHideEvent* event) override;

  private:
    void SelectionChangee();
    void OngletChange(int onglet);
    void Copier();

    std::function<void(const TApercu&)> apercu_;
    std::function<void(const QString&)> imprimer_;
    std::function<std::string()> commentee_;
    std::vector<solveur::TEtape> etapes_;
};

// The cell a step marks, selected, with its premises in the second colour.
TApercu ApercuEtape(const solveur::TEtape& etape);

}  // namespace amarovelis
