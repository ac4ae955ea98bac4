#pragma once
// What the fiscal-printer utility decides without its window: the invoices of the series
// "ECF" still without a coupon (filters bound), the tax code an item is sold under, whether the
// printer in use is accepted for the company, and the coupon recorded on the invoice once the
// printer closed it.
#include "framework/core/Decimal.h"
#include "framework/db/FiltroSQL.h"

#include <QDate>
#include <QString>

class TConexaoServico;

// The selection of the "Impressão de Cupom" tab.
struct TFiltroNotasECF {
    enum Comparacao { MaiorOuIgual, Inferior, Entre };
    enum ColunaData { Lancamento, Emissao, Saida };
    int empresa = 0;
    QString numero;     // "Número" (empty: any)
    QString parceiro;   // "Parceiro" (empty: any)
    Comparacao comparacao = MaiorOuIgual;
    QString valor1, valor2;   // texts typed; a text that is no number counts as 0
    bool qualquerData = false;
    ColunaData colunaData = Lancamento;
    QDate inicio, fim;
};

// The statement of the invoice list (every row starts marked), ordered by entry time. Raises
// for a typed number or party that is not a whole number.
TFiltroSQL SelecaoNotasECF(const TFiltroNotasECF &filtro);

// The tax code of an item: its rate as "17,00" when above 0, else "II" for the CSTs 040, 041,
// 140, 141, 240, 241 and "FF" for 060, 160, 260; empty otherwise.
QString CodigoAliquotaECF(const Decimal &aliquota, const QString &cst);

// Whether the printer's serial is accepted for the company (table ecf).
bool ImpressoraDaEmpresaECF(const TConexaoServico &conexao, int empresa, const QString &serie);
// The printer refused for the company: "Esta impressora instalada não está configurada para a
// esta empresa." raised.
void ExigirImpressoraDaEmpresaECF(const TConexaoServico &conexao, int empresa, const QString &serie);

// The coupon the printer closed for the invoice: nfecf and the invoice's coupon number.
void RegistrarCupomNotaECF(const TConexaoServico &conexao, int notaFiscal, int cupom, const QString &serie);
