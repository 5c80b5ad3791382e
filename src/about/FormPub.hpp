// "A propos d'Amarovelis": the program's banner, version and contact links. At
// start-up it is the splash (no OK button, closes itself after 2500 ms); from
// the "&Aide" menu it is the About box, closed with OK, Enter or Escape.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>

#include "Bureau.hpp"

class QLabel;
class QPushButton;
class QTimer;

namespace amarovelis {

class TLien;

class TFormPub : public QDialog {
    Q_OBJECT
  public:
    // enDemarrage tells, at each showing, whether the window is the splash.
    TFormPub(std::function<bool()> enDemarrage, QWidget* parent);

    // The desktop that opens the links; tests put their own.
    std::unique_ptr<IBureau> Bureau;

    QLabel* Image1 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Image3 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label2 = nullptr;
    TLien* Label11 = nullptr;
    QLabel* Label6 = nullptr;
    TLien* Label5 = nullptr;
    TLien* Label4 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* BtOk = nullptr;
    QTimer* Timer1 = nullptr;

    void Label4Click(TLien* sender);
    void Label5Click(TLien* sender);
    void Timer1Timer();

  protected:
    void showEvent(QShowEvent* evenement) override;
    void keyPressEvent(QKeyEvent* evenement) override;

  private:
    void ConstruireControles();
    void ConstruireContact();
    void FormShow();

    std::function<bool()> enDemarrage_;
};

}  // namespace amarovelis
