#pragma once
// Rules of the promotions (promocao, its items promocaoi): the final value of an item, the
// checks before a save, the in-use probe, and the broadcast of a saved promotion to the
// sales representatives who receive promotions.
#include "framework/core/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>

// "P" and "A": (1 - value / 100) x table value; "F": the value itself.
Decimal ValorFinalPromocao(const QString &tipoValor, const Decimal &valor, const Decimal &valorTabela);

// The checks before a promotion is posted, in order: "A data de Início deve ser anterior à
// data de Fim da promoção." (campo "promdtini"), "No tipo 'Por Produto' deve-se lançar pelo
// menos um item.", "No tipo 'Geral' campo 'Valor' deve ser maior do que zero." (campo
// "promvalor"). Empty mensagem: accepted.
struct TRecusaPromocao {
    QString mensagem, campo;
};
TRecusaPromocao ValidarPromocao(const QDate &inicio, const QDate &fim, const QString &tipo, int itens, const Decimal &valor);

// A promotion in status "P" is never in use; otherwise, whether an order not excluded (of any
// company) has an item priced by it.
bool PromocaoUtilizada(int promocao, const QString &status);

// Active representatives (parsit 'A') that receive promotions (rcaav 'S') of the company
// (0: none) or of every company.
QList<int> DestinatariosPromocao(int empresa);
// One internal message, dated by the server, subject the description, text "Promoção valida
// de " + first day + " até " + last day, one addressee row per representative above; in the
// caller's transaction. Returns the message code.
int DivulgarPromocao(int remetente, const QString &descricao, const QDate &inicio, const QDate &fim, int empresa);
