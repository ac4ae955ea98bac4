#pragma once
// "Relatório Evolução de Preço de Venda" (menu key formrelevolprvenda): one product's sale
// price over a year. It asks nothing without a product ("É necessário informar o produto
// para emissão do relatório.").
#include "reports/windows/FormRelatorioParametros.h"

inline const QString MensagemInformeProdutoEvolucao = QStringLiteral("É necessário informar o produto para emissão do relatório.");

class TFormRelEvolPrVenda : public TFormRelatorioParametros {
    Q_OBJECT
public:
    explicit TFormRelEvolPrVenda(QWidget *pai = nullptr);

protected:
    bool ConferirAntesDeImprimir() override;
};
