// "&Rétablir": puts back the moves that undo took away, until a new move.
#include <QAction>
#include <QKeySequence>
#include <QMenu>

#include "Form1.hpp"

namespace amarovelis {

void TForm1::ConstruireRetablir() {
    Grille1->addSeparator();
    Retablir1 = Grille1->addAction(QStringLiteral("&Rétablir"));
    // Both usual keys: Ctrl+Y, and Ctrl+Shift+Z beside undo's Ctrl+Z.
    Retablir1->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    Retablir1->setShortcutContext(Qt::WindowShortcut);
    Retablir1->setEnabled(false);
    connect(Retablir1, &QAction::triggered, this, &TForm1::Retablir1Click);
}

void TForm1::Retablir1Click() {
    partie_.Retablir();
}

}  // namespace amarovelis
