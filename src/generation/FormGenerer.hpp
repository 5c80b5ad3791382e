// "Nouvelle grille générée": the theme, the Force and the seed of a puzzle to
// generate. The dialog only collects them; the main window asks the core for
// the grid.
#pragma once

#include <QDialog>
#include <cstdint>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace amarovelis {

namespace generateur {
struct TTheme;
}

class TFormGenerer : public QDialog {
    Q_OBJECT

  public:
    explicit TFormGenerer(QWidget* parent = nullptr);

    QComboBox* CBTheme() const { return cbTheme_; }
    QSpinBox* UpDownForce() const { return upDownForce_; }
    QLineEdit* EdGraine() const { return edGraine_; }
    QPushButton* BtHasard() const { return btHasard_; }
    QPushButton* BtGenerer() const { return btGenerer_; }
    QPushButton* BtAnnuler() const { return btAnnuler_; }
    // Says why the seed cannot be used; empty while it can.
    QLabel* LabelGraine() const { return labelGraine_; }

    const generateur::TTheme& Theme() const;
    int Force() const;
    // The seed typed; none when the text is not a number from 0 to 2^64 - 1.
    std::optional<std::uint64_t> Graine() const;

    // A new seed in the edit, drawn at random.
    void TirerGraine();

    // Closes with "Générer" only on a seed that can be used.
    void accept() override;

  private:
    void GraineChange();
    void Disposer();

    QComboBox* cbTheme_ = nullptr;
    QSpinBox* upDownForce_ = nullptr;
    QLineEdit* edGraine_ = nullptr;
    QPushButton* btHasard_ = nullptr;
    QLabel* labelGraine_ = nullptr;
    QPushButton* btGenerer_ = nullptr;
    QPushButton* btAnnuler_ = nullptr;
};

}  // namespace amarovelis
