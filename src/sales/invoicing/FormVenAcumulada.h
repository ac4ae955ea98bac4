#pragma once
// "Consultar Nota Fiscal - Entrada" (accumulated sales): the period and "&Selecionar" fill the
// grid with the company's sales day by day (SqlVendaAcumulada).
#include "framework/forms/FormBase.h"

#include <memory>

class QDateEdit;
class QPushButton;
class QTableView;
class TDataSet;

class TFormVenAcumulada : public TFormBase {
    Q_OBJECT
public:
    explicit TFormVenAcumulada(QWidget *pai = nullptr);
    ~TFormVenAcumulada() override;

    QDateEdit *Dti, *Dtf;
    QPushButton *BotaoSelecionar, *BotaoSair;
    QTableView *Grid = nullptr;
    TDataSet &Resultados() { return *m_resultados; }
    void Selecionar();

private:
    std::unique_ptr<TDataSet> m_resultados;
};
