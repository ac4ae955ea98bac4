/*
 * Decides whether a customer can be used on an order and finds the charge type, price book and
 * open titles that go with them, keeping nothing between calls. The block, charge type and price
 * book functions refuse by throwing ErroClientePedido, while the pending checks report through a
 * PendenciaCliente and leave the decision to the caller. Both shorter pending checks end in the
 * five-argument VerificarPendenciasCliente, and LivroClientePedido passes its book through
 * ValidarUFLivro. The overdue check and ExtratoCliente share one SQL text for open titles, so a
 * change there affects both.
 */
#include "sales/orders/ClientePedido.h"

#include "framework/db/ConsultasSQL.h"

namespace {

// Open receivables of a customer, charge kinds other than card, cash and "other", with no guarantor.
const QString kTitulosAbertos = QStringLiteral(
    " from doc left join tc on tccod = doctccod "
    "where docdevparcod = :0 and docempparcod = :1 and docsta not in ('BA', 'EX', 'RN') and doctipo in ('CRC', 'CRO') "
    "  and coalesce(tctipo, '') not in ('CARTAO_CREDITO', 'CARTAO_DEBITO', 'DINHEIRO', 'OUTROS') ");
// Kept apart from kTitulosAbertos because an approval counts guaranteed titles too. It holds no
// placeholder, so adding it or leaving it out does not shift the numbers after it.
const QString kSemAvalista = QStringLiteral(" and coalesce(docavalistaparcod, 0) = 0 ");

} // namespace

void VerificarClienteBloqueado(int cliente)
{
    // Both columns come back as one list in select order: index 0 is the flag, index 1 the note.
    const QVariantList r = SelecionarValor(QStringLiteral("select clibloq, clibloqobs from cli where cliparcod = :0"), cliente).toList();
    if (ValorTexto(r.value(0)) == QLatin1String("S")) throw ErroClientePedido(QStringLiteral("Cliente Bloqueado.\r\n") + ValorTexto(r.value(1)));
}

PendenciaCliente VerificarPendenciasCliente(int cliente, const QString &statusPedido, int empresa, int cobranca)
{
    return VerificarPendenciasCliente(cliente, statusPedido, empresa, cobranca, false);
}

// Passing cobranca 0 skips the charge type exemption, so an approval is checked even when the
// order is paid by card or cash.
PendenciaCliente VerificarPendenciasAprovacao(int cliente, int empresa) { return VerificarPendenciasCliente(cliente, QString(), empresa, 0, true); }

PendenciaCliente VerificarPendenciasCliente(int cliente, const QString &statusPedido, int empresa, int cobranca, bool aprovando)
{
    PendenciaCliente p;
    if (cobranca > 0
        && ExisteRegistro(QStringLiteral("select 1 from tc where tccod = :0 and tctipo in ('CARTAO_CREDITO', 'CARTAO_DEBITO', 'DINHEIRO', 'OUTRO', 'OUTROS')"),
                          cobranca))
        return p;
    const QVariantList c = SelecionarValor(QStringLiteral("select clibloqauto, clinegociacao from cli where cliparcod = :0"), cliente).toList();
    // Leaving here keeps aceitaNegociacao false whatever clinegociacao holds, so the field has a
    // meaning just when the checks below were reached.
    if (ValorTexto(c.value(0)) != QLatin1String("S") || (!aprovando && statusPedido == QLatin1String("AP"))) return p;
    p.aceitaNegociacao = ValorTexto(c.value(1)) == QLatin1String("S");
    const int dias = ValorInteiro(SelecionarValor(QStringLiteral("select confdiasatraso from conf where confempparcod = :0"), empresa));
    // The :2 continues the :0 and :1 inside kTitulosAbertos, so the values must stay in the order
    // customer, company, days. With dias 3 on the 10th, a title due on the 7th flags the customer
    // and one due on the 8th does not.
    if (ExisteRegistro(QStringLiteral("select 1") + kTitulosAbertos + (aprovando ? QString() : kSemAvalista)
                           + QStringLiteral(" and docdvenc::date <= current_date - cast(:2 as integer) limit 1"),
                       {cliente, empresa, dias})) {
        p.sinalizado = true;
        p.motivo = QStringLiteral("Recepção de Pedido bloqueada automaticamente devido parcela em atraso. Verifique a movimentação do cliente.");
    } else if (ExisteRegistro(QStringLiteral("select 1 from doc where docdevparcod = :0 and docempparcod = :1 and docsta = 'DD' and doctipo = 'CRC' limit 1"),
                              {cliente, empresa})) {
        // Reached when no overdue title was found, so a customer with both problems gets the
        // overdue message.
        p.sinalizado = true;
        p.motivo = QStringLiteral("Recepção de Pedido bloqueada automaticamente devido devolução de cheque. Verifique a movimentação do cliente.");
    }
    return p;
}

int CobrancaDoCliente(int cliente)
{
    // Empty limits leave the band open: a null minimum reads as 0, a null maximum as the largest
    // 32-bit integer. With an average term of 30, a first type of 0 to 15 is passed over and a
    // second one from 20 without maximum is taken. A customer without a plan drops out at the
    // inner join.
    const int cobranca = ValorInteiro(SelecionarValor(QStringLiteral(
        "select clitctccod from cli join plpg on plpgcod = cli_plano_pagamento "
        "  join clitc on clitccliparcod = cliparcod join tc on tccod = clitctccod and tccom = 'S' "
        " where cliparcod = :0 and plpgpzmedio between coalesce(tcpzmediomin, 0) and coalesce(tcpzmediomax, 2147483647) "
        " order by clitcseq, clitctccod limit 1"), cliente));
    if (cobranca <= 0) throw ErroClientePedido(QStringLiteral("Esse cliente não possui Cobrança configurada"));
    return cobranca;
}

int LivroClientePedido(int cliente, int empresa)
{
    if (cliente <= 0) return 0;
    const int livro = ValorInteiro(SelecionarValor(QStringLiteral("select f_livro_do_cliente(cast(:0 as integer), cast(:1 as integer))"),
                                                   {cliente, empresa}));
    if (livro <= 0) throw ErroClientePedido(QStringLiteral("Nenhum livro de preço definido para esse cliente e para essa empresa."));
    // Checked before the return, so a book of the wrong state leaves as an exception and not as a
    // result.
    ValidarUFLivro(livro, cliente);
    return livro;
}

void ValidarUFLivro(int livro, int cliente)
{
    if (livro <= 0 || cliente <= 0) return;
    // Each coalesce stands outside its subselect, so a book or customer that is not found still
    // gives '' and the query returns its one row.
    const QVariantList uf = SelecionarValor(QStringLiteral("select coalesce((select trim(lpuf) from lp where lpcod = :0), ''), "
                                                           "coalesce((select trim(munufsigla) from cli join mun on muncod = climuncodent "
                                                           "where cliparcod = :1), '')"),
                                            {livro, cliente})
                                .toList();
    const QString ufLivro = ValorTexto(uf.value(0)), ufVenda = ValorTexto(uf.value(1));
    if (ufLivro != ufVenda)
        throw ErroClientePedido(QStringLiteral("UF Venda difere da UF Livro de Preço.\r\nUF Venda: ") + ufVenda + QStringLiteral("\r\n")
                                + QStringLiteral("UF Livro: ") + ufLivro + QStringLiteral("\r\n")
                                + QStringLiteral("Informar Livro de Preço correto no cadastro de cliente em dados gerenciais."));
}

std::vector<TituloExtrato> ExtratoCliente(int cliente, int empresa)
{
    std::vector<TituloExtrato> titulos;
    // The 0 in greatest is a floor: a title due 4 days ago gives 4, one due tomorrow gives 0.
    // Guaranteed titles stay out here, unlike in the approval check.
    auto q = AbrirConsulta(QStringLiteral("select doccod, coalesce(docnum, '') as docnum, docdvenc::date as venc, "
                                          "greatest(current_date - docdvenc::date, 0) as atraso, docv, "
                                          "f_calc_juros_total(docempparcod, docdvenc, docv, 'J') as juros")
                               + kTitulosAbertos + kSemAvalista + QStringLiteral(" order by docdvenc, doccod"),
                           {cliente, empresa});
    titulos.reserve(q->quantidadeLinhas());
    for (q->primeiro(); !q->eof(); q->proximo())
        titulos.push_back({q->inteiro(QStringLiteral("doccod")), q->texto(QStringLiteral("docnum")), q->data(QStringLiteral("venc")),
                           q->inteiro(QStringLiteral("atraso")), q->decimal(QStringLiteral("docv")), q->decimal(QStringLiteral("juros"))});
    return titulos;
}

Decimal ValorUnitarioExtrato(const Decimal &valor, const Decimal &quantidade)
{
    // Has to come before the division: 150 over 3 gives 50, 150 over 0 gives 0.
    if (quantidade.ehZero()) return Decimal();
    return valor / quantidade;
}
