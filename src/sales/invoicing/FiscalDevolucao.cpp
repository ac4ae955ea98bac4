/*
 * Looks up, in the fiscal registers, the codes a return must carry in place of those of the
 * original sale. Each lookup stands alone and only reads. They differ in how they report a gap:
 * the CFOP functions give 0 and leave the refusal to the caller, the IPI one falls back to a
 * default, and the PIS/COFINS one raises.
 */
#include "sales/invoicing/FiscalDevolucao.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"

QString MensagemCfopDevolucao()
{
    // Only the text is returned; nothing here raises it, so a caller that gets 0 from
    // CfopDevolucao decides whether to stop.
    return QStringLiteral(
        "CFOP de devolução não configurado. Verificar:\r\n\r\n"
        "1- Se usa CFOP da Operação, Cliente é Contribuinte e Devolução Estadual, então verificar se CFOP Estadual foi informado.\r\n\r\n"
        "2- Se usa CFOP da Operação, Cliente é Contribuinte e Devolução Interestadual, então verificar se CFOP Interestadual foi informado.\r\n\r\n"
        "3- Se usa CFOP da Operação, Cliente Não Contribuinte então verificar se CFOP Não Contribuinte foi informado.\r\n\r\n"
        "4- Se Não usa CFOP da Operação então verificar se CFOP de Devolução foi informado no cadastro de CFOP.\r\n");
}

int CfopDevolucao(int operacao, int cfopVenda, int parceiro, int empresa)
{
    // The order of the cases matters: contribution is tested before the state. A null or blank
    // parcontricms counts as "S", and "is not distinct from" makes two missing states equal, so
    // they take the state CFOP. For example, opnfcfop "S", a blank parcontricms and both parties
    // in SP give opnfcfopcode; a party in RJ gives opnfcfopcodi. The left joins keep the
    // operation's row when a party or municipality is not found.
    return ValorInteiro(SelecionarValor(
        QStringLiteral("select coalesce(case when coalesce(o.opnfcfop, 'N') = 'S' then "
                       "  case when coalesce(nullif(trim(p.parcontricms), ''), 'S') <> 'S' then o.opnfcfopcodincontricms "
                       "       when mp.munufsigla is not distinct from me.munufsigla then o.opnfcfopcode else o.opnfcfopcodi end "
                       " else (select c.cfop_devolucao from cfop c where c.cfopcod = :0) end, 0) "
                       "from opnf o left join par p on p.parcod = :1 left join mun mp on mp.muncod = p.parmuncod "
                       "left join par e on e.parcod = :2 left join mun me on me.muncod = e.parmuncod where o.opnfcod = :3"),
        {cfopVenda, parceiro, empresa, operacao}));
}

int CfopDevolucaoRegistrado(int cfop)
{
    // Zero stands for no CFOP, so the query is spared.
    if (cfop <= 0) return 0;
    return ValorInteiro(SelecionarValor(QStringLiteral("select cfop_devolucao from cfop where cfopcod=:0"), cfop));
}

QString CstIpiDevolucao(const QString &cstVenda)
{
    if (cstVenda.trimmed().isEmpty()) return QString();
    const QString r =
        ValorTexto(SelecionarValor(QStringLiteral("select coalesce(cst_ipi_devol,'99') from cst_ipi where cst_ipicod = :0"), cstVenda.trimmed()))
            .trimmed();
    // The coalesce covers a null column; this covers a CST that is not registered or whose return
    // code is blank.
    return r.isEmpty() ? QStringLiteral("99") : r;
}

QString CstPisCofinsDevolucao(const QString &cstVenda, int empresa)
{
    if (cstVenda.trimmed().isEmpty()) return QString();
    // The joins through the company's tax regime leave out a return CST registered under another
    // regime.
    const QString r = ValorTexto(SelecionarValor(QStringLiteral("select cstpiscofins_cstdevol from cstpiscofins "
                                                                "join regtrib on regtribcod = cstpiscofins_regtribcod "
                                                                "join emp on empregtribcod = regtribcod and empparcod = :0 "
                                                                "where cstpiscofins_cod = :1"),
                                                 {empresa, cstVenda.trimmed()}))
                          .trimmed();
    // There is no default here, unlike for IPI: the return cannot go on until the register is
    // completed.
    if (r.isEmpty()) throw Excecao(QStringLiteral("Não foi possivel encontrar uma CST de devolução revefente à CST:") + cstVenda.trimmed());
    return r;
}
