/*
 * Reads a customer's financial standing and defaults for a service invoice. The queries only
 * inform: a block comes back as a flag and a message for the caller to act on, not as an
 * exception.
 */
#include "sales/invoicing/ClienteNotaServico.h"

#include "framework/db/ConsultasSQL.h"

TBloqueioClienteServico VerificarBloqueioClienteServico(int cliente, int empresa)
{
    TBloqueioClienteServico b;
    const QVariantList c = SelecionarValor(QStringLiteral("select clibloqauto, clinegociacao from cli where cliparcod = :0"), cliente).toList();
    // A customer not flagged leaves here with both answers false, so aceitaNegociacao carries
    // meaning only for flagged customers.
    if (ValorTexto(c.value(0)).trimmed() != QLatin1String("S")) return b;
    b.aceitaNegociacao = ValorTexto(c.value(1)).trimmed() == QLatin1String("S");
    const int dias = ValorInteiro(SelecionarValor(QStringLiteral("select confdiasatraso from conf where confempparcod = :0"), empresa));
    // Documents are grouped by due date and one late enough date suffices. With 5 days allowed, a
    // due date of the 10th blocks from the 15th on.
    if (ExisteRegistro(QStringLiteral("select 'ATRASOU' from doc where docsta not in ('BA','EX','RN') and docdevparcod = :0 "
                                      "and doctipo in ('CRC','CRO') group by docdvenc having (cast(now() as date) - cast(docdvenc as date)) >= :1 "
                                      "limit 1"),
                       {cliente, dias})) {
        b.bloqueado = true;
        b.motivo = QStringLiteral("Lançamento de Serviços bloqueado automaticamente devido parcela em atraso. Verifique a movimentação do cliente.");
    }
    // Runs even after an overdue block, so its message replaces the earlier one.
    if (ExisteRegistro(QStringLiteral("select 'DEVOLVEU' from doc where docsta = 'DD' and docdevparcod = :0 and doctipo in ('CRC','CRO')"), cliente)) {
        b.bloqueado = true;
        b.motivo = QStringLiteral("Lançamento de Serviços bloqueado automaticamente devido devolução de cheque. Verifique a movimentação do cliente.");
    }
    return b;
}

TPadroesClienteServico PadroesClienteServico(int cliente)
{
    TPadroesClienteServico p;
    p.plano = ValorInteiro(SelecionarValor(QStringLiteral("select coalesce(cli_plano_pagamento, 0) from cli where cliparcod = :0"), cliente));
    // Where several charge types share sequence 1, the lowest code is taken.
    const QVariantList tc = SelecionarValor(QStringLiteral("select clitctccod, coalesce(tctdoc, '') from clitc join tc on tccod = clitctccod "
                                                           "where clitccliparcod = :0 and clitcseq = 1 order by clitctccod limit 1"),
                                            cliente)
                                .toList();
    // A bank slip leaves tipoCobranca at its initial 0.
    if (ValorTexto(tc.value(1)).trimmed().toUpper() != QLatin1String("BO")) p.tipoCobranca = ValorInteiro(tc.value(0));
    return p;
}
