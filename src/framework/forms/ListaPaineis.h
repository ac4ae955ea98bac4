#pragma once
// Program-wide lists of panels keyed by the panel's name (the main window's recent-routine
// panels). The list owns its nodes, not the panels.
#include <QPointer>
#include <QString>
#include <QWidget>

struct TipoPainel {
    QPointer<QWidget> painel;
    QString nome;
    TipoPainel *proximo = nullptr;
};

// The first node whose name is the panel's, or nullptr.
TipoPainel *LocalizarPainelLista(TipoPainel *lista, const QWidget *painel);
// Refreshes the panel's node, or puts a new one at the head of the list.
void AdicionarPainelLista(TipoPainel *&lista, QWidget *painel);
void LiberarListaPaineis(TipoPainel *&lista);
