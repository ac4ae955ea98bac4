#pragma once
// "Tributação por Benefício" (formtribbenef): for each product with stock, every regime of a
// company, pair of states (the company's, a price book's) and tax benefit, with the tax group
// of its rule. One page per regime that some company has ("1 - Lucro Real", "2 - Lucro
// Presumido", "3 - Simples Nacional"). A row is written the moment its group is typed; F7/F8
// on the group column repeat it over the page's rows (F8 only where there is no rule).
#include "framework/forms/FormBase.h"

class QTabBar;
class QTableWidget;
class QToolButton;

class TFormTribBenef : public TFormBase {
    Q_OBJECT
public:
    explicit TFormTribBenef(QWidget *pai = nullptr);

    QToolButton *tbBuscar, *tbSair;
    QTabBar *PaginasRegime;          // one tab per regime 1..3, hidden when no company has it
    QTableWidget *GradeProdutos;     // code, description
    QTableWidget *GradeRegras;       // regime, its name, origin, destination, benefit, its name, group, its name

    static constexpr int ColunaGrupo = 6;

    void Selecionar();
    // The regime of the active page (0 none).
    int RegimeAtual() const;
    // Types a tax group (0 clears it) into a rule row and writes the row. False when refused.
    bool DefinirGrupo(int linha, int gtcod);
    void RepetirValores(bool somenteSemRegra);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    int produtoAtual() const;
    void carregarRegras();
    void filtrarPagina();
    void pintarLinha(int linha);

    bool m_preenchendo = false;
};
