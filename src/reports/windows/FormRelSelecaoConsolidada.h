#pragma once
// The two consolidated reports whose rows are chosen in a grid: "Relatório Mapa de Separação -
// Consolidado" (loadings, P_CARCODS) and "Relatório Ordem de Produção - Consolidado" (basket
// production orders, P_OPCOD and P_EMP). "&Selecionar" reads the rows by "Empresa", "De",
// "Até" and "Qualquer Data"; a double click marks or unmarks a row with "X"; "&Imprimir" shows
// only the marked rows while it asks the report and shows them all again afterwards, whatever
// happened.
#include "reports/windows/FormRelatorioParametros.h"
#include "reports/windows/SelecaoConsolidada.h"

class QTableWidget;

class TFormRelSelecaoConsolidada : public TFormRelatorioParametros {
    Q_OBJECT
public:
    TFormRelSelecaoConsolidada(TTipoSelecao tipo, QWidget *pai = nullptr);

    QPushButton *bbSelecionar = nullptr;
    QTableWidget *Grade = nullptr;
    const QList<TLinhaSelecao> &Linhas() const { return m_linhas; }
    // Rows hidden by the print's filter (none outside a print).
    bool Filtrada() const;

    void bbSelecionarClick();
    // The double click on a row: "X" on, or off when it held "X".
    void AlternarMarca(int linha);
    void bbImprimirClick() override;
    TParametros Parametros() const override;

private:
    void mostrarLinhas();
    void filtrarMarcadas(bool filtrar);
    TTipoSelecao m_tipo;
    QList<TLinhaSelecao> m_linhas;
};

// The two windows' classes, for the registry.
class TFormRelMapaSepConsolidado : public TFormRelSelecaoConsolidada {
    Q_OBJECT
public:
    explicit TFormRelMapaSepConsolidado(QWidget *pai = nullptr) : TFormRelSelecaoConsolidada(TTipoSelecao::Carregamentos, pai) {}
};

class TFormRelOrdProdCBConsolidado : public TFormRelSelecaoConsolidada {
    Q_OBJECT
public:
    explicit TFormRelOrdProdCBConsolidado(QWidget *pai = nullptr) : TFormRelSelecaoConsolidada(TTipoSelecao::OrdensProducao, pai) {}
};
