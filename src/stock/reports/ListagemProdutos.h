#pragma once
// The product listing by stock address for a dot-matrix printer: the company's stocked
// products under each supplier that supplies them, grouped by the street (first character) of
// their stock address and by supplier, each group on a page of its own, with a blank column
// where the counter writes the quantity found. 66 lines a page.
#include <QDateTime>
#include <QList>
#include <QString>

class TSaidaTexto;

struct TLinhaListagemProdutos {
    QString endereco;          // estend ("" when none)
    QString fornecedor;        // parcod as text
    QString nomeFornecedor;    // pardes
    int produto = 0;
    QString descricao;         // segment, brand and sub-segment names
    QString unidade;
};

// The rows of the company, ordered by address, supplier and description.
QList<TLinhaListagemProdutos> LerListagemProdutos(int empresa);

struct TCabecalhoListagemProdutos {
    QString empresa;           // the company's name
    QDateTime emissao;         // server time, once per copy
    QString usuario;           // login (printed in upper case)
};

inline constexpr int kLinhasPaginaListagem = 66;

// One copy: the printer's set-up codes, the pages and the closing line of 143 "=".
void EscreverListagemProdutos(TSaidaTexto &saida, const QList<TLinhaListagemProdutos> &linhas, const TCabecalhoListagemProdutos &cabecalho);

// The whole print to the port (a queue, or the file "ListagemProdutos.txt" on the desktop):
// the rows read once, each copy written whole from page 1 with its own emission time.
void ImprimirListagemProdutos(const QString &porta, int copias, int empresa);
