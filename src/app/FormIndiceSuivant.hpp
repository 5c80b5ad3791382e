// "Indice suivant": the next step's sentence, the step outlined on the board
// while the dialog is open; nothing is placed until "Appliquer".
#pragma once

#include <QDialog>
#include <string>

class QLabel;
class QPushButton;

namespace amarovelis {

class TFormIndiceSuivant : public QDialog {
    Q_OBJECT
  public:
    explicit TFormIndiceSuivant(QWidget* parent = nullptr);

    QLabel* LbEtape = nullptr;
    QPushButton* BtAppliquer = nullptr;
    QPushButton* BtFermer = nullptr;

    // The step's sentence, UTF-8.
    void Montrer(const std::string& phrase);
};

}  // namespace amarovelis
