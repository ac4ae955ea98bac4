#pragma once
// The main window's comments list: the unread supervisor comments on the logged user's visits
// ("C") and the unread answers to the comments the user wrote ("R"), refreshed with the mail;
// "Visualizar" opens the visit view modally ("V" for a comment, "G" for an answer, which it
// marks read first).
#include "commercial/visits/ServicosVisitas.h"

#include <QGroupBox>

class QPushButton;
class QTableWidget;

class TListaComentariosVisitas : public QGroupBox {
    Q_OBJECT
public:
    explicit TListaComentariosVisitas(QWidget *pai = nullptr);

    void Atualizar();
    void Visualizar();
    const QList<TComentarioPendente> &Itens() const { return m_itens; }

    QTableWidget *QComentarios = nullptr;
    QPushButton *btVisualizar = nullptr;

private:
    QList<TComentarioPendente> m_itens;
};

// Installs the list into the main window (once, at start-up).
void InstalarListaComentariosVisitas();
