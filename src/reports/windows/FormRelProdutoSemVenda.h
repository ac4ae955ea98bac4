#pragma once
// "Relatório Produto Sem Venda" (menu key formrelprodutosemvenda): "Agrupamento" goes back
// to "Clientes" every time the window is shown; the classification filters cascade.
#include "reports/windows/FormRelatorioParametros.h"

class TFormRelProdutoSemVenda : public TFormRelatorioParametros {
    Q_OBJECT
public:
    explicit TFormRelProdutoSemVenda(QWidget *pai = nullptr);

protected:
    void showEvent(QShowEvent *evento) override;
};

// "Relatório de Corte de Produto" (menu key formrelcorteproduto), with the classification
// cascade.
class TFormRelCorteProduto : public TFormRelatorioParametros {
    Q_OBJECT
public:
    explicit TFormRelCorteProduto(QWidget *pai = nullptr);
};
