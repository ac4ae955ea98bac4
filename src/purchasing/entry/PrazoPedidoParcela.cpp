/*
 * Looks up the term of one order instalment, derives the due date it implies for the invoice and,
 * if the typed date differs, builds the question shown to the user.
 */
#include "purchasing/entry/PrazoPedidoParcela.h"

#include "framework/db/ConsultasSQL.h"

QString PerguntaPrazoPedidoParcela(int pedido, int empresa, int posicao, const QDate &emissao, const QDate &vencimento, const QDate &semPrazo)
{
    // a term saved without its days (an earlier save of the order) counts them from the order's
    // date to its due date
    auto q = AbrirConsulta(QStringLiteral("select coalesce(g.pcpgpz, coalesce(g.pcpgdvenc, g.pcpgdtvenc) - (select coalesce(c.pcdemi, "
                                          "c.pccadhorario::date) from pc c where c.pccod = g.pcpgpccod)) as pcpgpz from pcpg g "
                                          "where g.pcpgpccod = :0 and g.pcpgpcempparcod = :1 and g.pcpgcod = :2"),
                           {pedido, empresa, posicao});
    // Kept apart from the term because a term of 0 days is valid: it expects the emission date
    // itself, while a missing instalment expects semPrazo.
    const bool existe = !q->vazia();
    const int prazo = existe ? q->inteiro(QStringLiteral("pcpgpz")) : 0;
    const QDate previsto = existe ? emissao.addDays(prazo) : semPrazo;
    // Emission on 10/03 with 30 days expects 09/04, so a typed 10/04 brings the question. Without
    // an order instalment the question is asked whatever the typed date is.
    if (existe && previsto == vencimento) return QString();
    return QStringLiteral("Prazo informado no pedido: ") + QString::number(prazo) + QStringLiteral(" dia(s).\r\n") +
           QStringLiteral("Vencimento previsto de acordo com a data de emissão da NF: ") + previsto.toString(QStringLiteral("dd/MM/yyyy")) +
           QStringLiteral("\r\n") + QStringLiteral("Vencimento informado nas condições de pagamento da NF: ") +
           vencimento.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("\r\n") +
           QStringLiteral("Data de vencimento não confere com a negociação do pedido.\r\nDeseja continuar com a entrada mesmo assim?");
}
