#pragma once
// Windows that may not open while something else is going on: a stock count of the company
// in progress, or, for the invoicing of loadings, an order window open.
#include "framework/forms/Mensagem.h"

#include <QString>

#include <QStringList>

// What a goods-moving window says, refused at its opening, while a stock count of the company
// is open.
inline const QString kMensagemContagemEstoqueAberta =
    QStringLiteral("Esta tela não pode ser aberta!\r\nEnquanto estiver aberto o processo de contagem de estoque.");
// What a save that would move goods says, refused, while a count opened since its window was.
inline const QString kMensagemGravacaoContagemEstoqueAberta =
    QStringLiteral("A gravação não é permitida!\r\nEnquanto estiver aberto o processo de contagem de estoque.");

// An open stock count of the company: a full one, or with parcial also a partial one.
bool ContagemEstoqueAberta(int empresa, bool parcial);

// The stock-count guard of the windows that move stock: False, after the message (of the
// kind given), while a count of the logged company is open. With parcial (the passive
// telesales order) a partial count blocks too; otherwise only a full count does.
bool LiberadoContagemEstoque(bool parcial, int tipoMensagem = tmInformacao);

// The order windows that keep the invoicing of loadings closed.
inline const QStringList JanelasPedido{QStringLiteral("TFormPV"), QStringLiteral("TFormPVAprov"), QStringLiteral("TFormPVvarejo")};
// An open (shown) window of one of the classes: the single instance the dispatcher keeps for
// the class, or any top-level window of that class.
bool JanelaAbertaDaClasse(const QStringList &classes);

// The invoicing of loadings: the stock-count guard, then False, after its message, while an
// order window is open.
bool LiberadoFaturamento();
