#pragma once
// The rules of a stock adjustment item, apart from any window: the company's stock and
// committed stock of a product (estqtderes + estqtdebloq + estqtdepend), the preview of what
// is available before and after the item, and the availability check, in base units (the
// quantity typed in packagings times the packaging's multiplier). The check applies to
// entries as well as exits: the stock after the item may not fall below the committed stock.
#include "framework/core/Decimal.h"

#include <QString>

class TCampo;

inline const QString kHistoricoAjusteEstoque = QStringLiteral("AJUSTE DE ESTOQUE");
inline const QString kTituloAjusteEstoque = QStringLiteral("AJUSTE DE ESTOQUE [v24.01.17.01]");
inline const QString kMensagemAjusteSemItens = QStringLiteral("Informe pelo menos um produto para ajuste.");
inline const QString kMensagemQuantidadeAjuste = QStringLiteral("A Quantidade deve ser maior que zero.");
inline const QString kMensagemDisponibilidadeAjuste = QStringLiteral(
    "A quantidade informada resulta em estoque menor que a soma das quantidades reservadas, bloqueadas e pendentes para esse produto.");

struct TSaldoAjuste {
    Decimal atual;       // estqtde
    Decimal utilizado;   // estqtderes + estqtdebloq + estqtdepend
};

// The company's stock row of the product (zeros when it has none); with travar, the row is
// locked until the caller's transaction ends, so the check and the movement see one figure.
TSaldoAjuste LerSaldoAjuste(int empresa, int produto, bool travar = false);

struct TPrevisaoAjuste {
    Decimal disponivel;   // atual - utilizado
    Decimal previsto;     // disponivel + (entry) or - (exit) quantity x multiplier
};
// A multiplier of 0 counts as 1.
TPrevisaoAjuste PreverAjuste(const TSaldoAjuste &saldo, const Decimal &multiplicador, const QString &natureza, const Decimal &quantidade);

// The refusal's text: the opening line, then "Mult:", "Qtde. Atual:", "QTde. Utilizada:",
// "Qtde. Informada:" and "Qtde. Prevista:" (the stock after the item) in base units, each line
// ended by a line break.
QString MensagemDisponibilidadeAjuste(const Decimal &multiplicador, const TSaldoAjuste &saldo, const Decimal &informadaBase,
                                      const Decimal &prevista);

// Raises TExcecaoDataSet on the quantity field when the quantity is not above 0, or when the
// stock after the item would fall below the committed stock.
void VerificarQuantidadeAjuste(TCampo *campoQuantidade, const Decimal &quantidade);
void VerificarDisponibilidadeAjuste(TCampo *campoQuantidade, const TSaldoAjuste &saldo, const Decimal &multiplicador,
                                    const QString &natureza, const Decimal &quantidade);

// A figure as the messages show it: decimal comma, no grouping, no trailing zeros.
QString TextoNumeroAjuste(const Decimal &v);
