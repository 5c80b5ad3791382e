// "Indices retenus": the grid's clue notebook beside the board, one row per
// clue with its sentence, a box ticked while the clue takes part in
// re-application, and "Supprimer"; selecting a row asks for its preview.
// The panel only shows and asks: the window gives the session's commands.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;

namespace amarovelis {

struct TDocGrille;

namespace indices {
class TCarnet;
}  // namespace indices

class TPanneauCarnet : public QWidget {
    Q_OBJECT
  public:
    explicit TPanneauCarnet(QWidget* parent = nullptr);

    QTableWidget* Table = nullptr;
    QLabel* LabelRaisons = nullptr;
    QPushButton* BtReappliquer = nullptr;

    // Shows the notebook's rows, keeping the selected row when it is still
    // there; an empty panel without a grid.
    void Afficher(const indices::TCarnet& carnet, const TDocGrille& doc);
    void Vider();
    // No row selected, and nothing said of it.
    void Deselectionner();
    // The selected clue's number, 0 when none.
    int NumeroChoisi() const;
    // What the selected clue would mark now, a line each.
    void DefinirRaisons(const QStringList& lignes);

    // The text of an unreadable line's row.
    static QString TexteIllisible(int numeroLigne);

  signals:
    void CocheChangee(int numero, bool coche);
    void SuppressionDemandee(int numero);
    void SelectionChangee(int numero);
    void ReapplicationDemandee();

  private:
    void CelluleChangee(int ligne, int colonne);
};

}  // namespace amarovelis
