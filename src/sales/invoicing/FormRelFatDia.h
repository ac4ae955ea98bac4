#pragma once
// "Imprimir Relatório de Faturamento Diário": the delivery manifests of every loading
// invoiced in a period and not yet dispatched (or settled), in one dot-matrix run, in the
// company's manifest layout.
#include "framework/forms/FormBase.h"

class QDateEdit;
class QPushButton;
class QWidget;

class TFormRelFatDia : public TFormBase {
    Q_OBJECT
public:
    explicit TFormRelFatDia(QWidget *pai = nullptr);

    QWidget *Pagina = nullptr;
    QDateEdit *Dinicio = nullptr, *Dfim = nullptr;
    QPushButton *BotaoImprimir = nullptr, *BotaoAjuda = nullptr, *BotaoSair = nullptr;

    // Prints to the port given, or asks for it when empty.
    void Imprimir(const QString &porta = QString());
};
