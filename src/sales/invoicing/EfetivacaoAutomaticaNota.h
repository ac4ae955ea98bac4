#pragma once
// Automatic settlement of a merchandise invoice's title as it is invoiced: when the company
// settles titles automatically (conf.confefetivarauto "S") and the caller allows it (the
// cash-and-carry window does not), each open instalment gets one open document ("LA", with its
// history and link) on the company's automatic-settlement cash box and the status "E", through
// finance's settlement engine (wired by the program: DefinirEfetivacaoNota). It runs inside the
// invoicing's transaction: a refusal fails the run and nothing of the invoice remains.
#include <QString>
#include <functional>

class TFonteDados;

// finance: one open document per marked instalment of the dataset on the cash box, the
// instalments settled and the invoice stamped once none is left open
using FuncaoEfetivarParcelasNota = std::function<void(int caixa, TFonteDados *parcelas)>;
void DefinirEfetivacaoNota(FuncaoEfetivarParcelasNota efetivar);

// The open instalments of the titles of one origin, every row marked "X", in the columns the
// settlement engine reads. juncao joins the origin's table; filtro selects it by ":0".
QString SQLParcelasAbertasOrigem(const QString &juncao, const QString &filtro);

// Settles the open instalments of the invoice's title when the company and the caller allow it.
// Raises "O caixa para efetivação automática não está configurado" when there is something to
// settle and the company has no such cash box.
void EfetivarTituloNotaAutomaticamente(int notaFiscal, bool permitida);
