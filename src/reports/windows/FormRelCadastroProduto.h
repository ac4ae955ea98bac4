#pragma once
// "Relação de Cadastro de Produto" (menu key formrelcadastroproduto): its text goes to the
// print manager ("RELACAO_PRODUTO"), pairs joined by "&", the customer as typed (empty stays
// empty), every other code "0" when empty. A price book is required ("Busque um livro").
// Section, category and sub-category find and list only rows under the codes typed above them.
#include "reports/windows/FormRelatorioParametros.h"

class TFormRelCadastroProduto : public TFormRelatorioParametros {
    Q_OBJECT
public:
    explicit TFormRelCadastroProduto(QWidget *pai = nullptr);
    QString TextoImpressao() const override;

protected:
    bool ConferirAntesDeImprimir() override;

private:
    void restringirClassificacao();
};
