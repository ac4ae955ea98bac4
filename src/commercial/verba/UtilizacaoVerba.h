#pragma once
// The use of a verba contract. A money use gives discounts on the supplier's open payable
// documents; the contract's row is locked and its balance computed inside the transaction, so
// two users cannot spend the same balance, and a refused use writes nothing. Uses of goods or
// of a premium record only the use row, of value 0.
#include "framework/core/Decimal.h"

#include <QList>
#include <QString>

enum class TipoUtilizacaoVerba { Nenhum, Dinheiro, Produto, Bonificacao };

// The stored kind of a use: "Desconto", "Bonificacao", "Premiacao", or empty.
QString TipoUsoVerba(TipoUtilizacaoVerba tipo);

// Total less the amounts of its launched ("LA") uses.
Decimal SaldoDisponivelVerba(int contrato);

struct DescontoDocumentoVerba {
    int documento = 0;   // doc.doccod
    Decimal desconto;
};

// Posts a use of the contract for the company. Refusals (Excecao, nothing written):
// "O total de desconto selecionado excede o saldo disponível da verba!", a negative discount,
// a document that is no longer an open payable of the contract's supplier in the company.
// Answers the use's code.
int LancarUtilizacaoVerba(int contrato, TipoUtilizacaoVerba tipo, const QList<DescontoDocumentoVerba> &marcados, int empresa,
                          int usuario);

// What a discount appends to the document's observation.
QString ObservacaoDescontoVerba(const Decimal &desconto, int contrato);

inline const QString kMensagemSaldoVerbaExcedido = QStringLiteral("O total de desconto selecionado excede o saldo disponível da verba!");
