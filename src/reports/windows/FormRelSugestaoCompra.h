#pragma once
// "Relatório Sugestão de Compra" (menu key formrelsugestaocompra): its text goes to the print
// manager ("SUGESTAO_COMPRA"): pairs joined by "&", codes as typed (empty stays empty), the
// year of "Ano:" (the server's year at opening).
#include "reports/windows/FormRelatorioParametros.h"

class TFormRelSugestaoCompra : public TFormRelatorioParametros {
    Q_OBJECT
public:
    explicit TFormRelSugestaoCompra(QWidget *pai = nullptr);
    QString TextoImpressao() const override;
};

// "Relatório Giro de Estoque" (menu key formrelgiroestoque): "Empresa" opens holding the
// logged company's code.
class TFormRelGiroEstoque : public TFormRelatorioParametros {
    Q_OBJECT
public:
    explicit TFormRelGiroEstoque(QWidget *pai = nullptr);
};

// "Relatório de Compras Acumuladas" (menu key formrelcompacum): the classification as a chain
// restricted by the level above, a change clearing the levels below.
class TFormRelCompAcum : public TFormRelatorioParametros {
    Q_OBJECT
public:
    explicit TFormRelCompAcum(QWidget *pai = nullptr);
};
