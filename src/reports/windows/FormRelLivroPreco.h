#pragma once
// "Impressão de Tabela de Preço" (menu key formrellivropreco): its text goes to the print
// manager ("LIVRO_PRECO") as blank-separated pairs. A book is required ("Selecione um
// livro"). Section, category and sub-category describe and list only rows under the codes
// above them, but a change above clears nothing. The pricing windows open it with their
// books filled in (AbrirImpressaoLivroPreco).
#include "reports/windows/FormRelatorioParametros.h"

class TFormRelLivroPreco : public TFormRelatorioParametros {
    Q_OBJECT
public:
    explicit TFormRelLivroPreco(QWidget *pai = nullptr);
    QString TextoImpressao() const override;
    // "Livro": one code, or "VÁRIOS" with the comma list of the codes.
    void DefinirLivros(const QStringList &livros);

protected:
    bool ConferirAntesDeImprimir() override;

private:
    void restringirClassificacao();
};

// Opens the price-book print with these books in "Livro"; an open one is only brought to the
// front, keeping its own filters.
void AbrirJanelaImpressaoLivroPreco(const QStringList &livros);
