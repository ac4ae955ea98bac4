#pragma once
// The items grid of the order window: per line the product, reference, description,
// packaging, unit, brand, customer order, quantities, the discount, unit, sale and total
// values, the ST and IPI of one packaging, the final values, the table price and the added
// information. The quantity, sale value and total take the company's price decimals
// (confnumcasadecpreco), the served quantity the company's quantity format, the rest fixed
// formats. Each row's first cell keeps the line's pviseq (Qt::UserRole).
#include <QString>

class QTableWidget;

// "#,##0." followed by the decimals (at least one zero).
QString FormatoCasasPreco(int casas);
// The company's confnumcasadecpreco (2 without a setting).
int CasasDecimaisPreco(int empresa);

enum ColunaGradeItensPedido {
    cgiCodigo = 0, cgiReferencia, cgiProduto, cgiEmbalagem, cgiUn, cgiMarca, cgiPedCliente, cgiQtde, cgiQtdeAtend, cgiPercDesc, cgiVlDesc,
    cgiVlUnit, cgiVlVenda, cgiVlTotal, cgiVlST, cgiVlIPI, cgiVlFinal, cgiVlFinalUnit, cgiVlTabela, cgiInfAdicional, cgiColunas
};

// Fills the grid with the lines of the order; returns the number of lines.
int CarregarGradeItensPedido(QTableWidget *grade, int pedido, int empresa);
// The pviseq of a grid row (0 when none).
int SequenciaLinhaGradeItens(const QTableWidget *grade, int linha);
