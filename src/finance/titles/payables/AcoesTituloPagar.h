#pragma once
// What the payables register does with the title shown: the change and settlement gates read
// the statuses of the title's documents, and the removal cancels its open documents and its
// instalments in one transaction.
#include "finance/titles/model/ConexaoServico.h"

#include <QString>

enum class TAcaoAlterarCPag { Editar, Renegociar, JaBaixado };
enum class TAcaoBaixarCPag { Nada, Baixar, JaBaixado };

// "Alterar": a document other than "EX" and "BA" offers the renegotiation; else a settled one
// refuses; else the title is edited.
TAcaoAlterarCPag AcaoAlterarTituloPagar(int empresa, int titulo);
// "Baixar": an "LA" or "AN" document offers the settlement window; else a settled one refuses.
TAcaoBaixarCPag AcaoBaixarTituloPagar(int empresa, int titulo);

inline const QString MensagemExclusaoTituloPagarBaixado =
    QStringLiteral("Esse Conta a pagar possui parcelas que já foram baixadas.\r\nPrimeiro, deve-se estornar a baixa destas parcelas!");
inline const QString MensagemDocumentoJaBaixado = QStringLiteral("Documento já baixado!");

// Removal in one transaction: the title row, then its documents are locked; a settled one
// refuses the whole (MensagemExclusaoTituloPagarBaixado); every "LA" document gets an "EX"
// history row by the current user and becomes "EX"; every instalment becomes "X". Documents
// in other statuses and the cpr row stay.
void ExcluirTituloPagar(int empresa, int titulo, TBancoDados *banco = nullptr);
