/*
 * Builds the document search of the settlement: a refusal text to test first, then the select, its
 * conditions and its order. The select depends only on the side, payable or receivable, while the
 * filters are added as conditions with bound values.
 */
#include "finance/cash/BuscaDocumentos.h"

#include "finance/cash/SelecaoBaixa.h"
#include "framework/text/TextoParaValor.h"

QStringList TextosSituacaoBusca()
{
    return {QStringLiteral("Todos os Títulos"), QStringLiteral("Aguardando Baixa"), QStringLiteral("Aguardando Compensação")};
}

// Only the payable side needs a partner; receivables can be searched without one.
QString RecusaBuscaDocumentos(const TFiltrosBuscaDocumentos &f)
{
    if (f.pagar && f.parceiro <= 0) return QStringLiteral("Selecione um fornecedor para esse tipo de busca!");
    return {};
}

// The join to conta is inner, so a document without an account is not found, while bank and
// partner may be missing. The amount to pay is value less discount plus interest: 100.00 - 5.00 +
// 2.00 = 97.00. Days late stop at 0 while there is no payment date, but with one they can be
// negative: three days early shows -3. Receivables are limited to cheques.
QString SQLBuscaDocumentos(bool pagar)
{
    return QStringLiteral("select cast('' as varchar(1)) as \"check\", doctipo, cast(docdlan as date) as docdlan, docdvenc, pardes,"
                          " cast(tctdoc as varchar(4)) as cob, doc_notafiscal, docnum, docv, coalesce(docdescb, 0) as docdescb,"
                          " coalesce(docjurosb, 0) as docjurosb, docv - coalesce(docdescb, 0) + coalesce(docjurosb, 0) as valor_pag, docdpag,"
                          " case when docdpag is null then greatest(current_date - cast(docdvenc as date), 0)"
                          "      else cast(docdpag as date) - cast(docdvenc as date) end as dias_atraso,"
                          " docbancod, bandes as banco, docag, doccc, doc_conta_id, conta_descricao as conta, doctccod, tcdes as cobranca,"
                          " doccod, docsta, docdsta, docdesc, docjuros, docdbai, docdevparcod, docfunparcod, docempparcod, doc_cc_id,"
                          " coalesce(docprovisionado, 'N') as docprovisionado, doc_pagdoc_id"
                          " from doc join tc on doctccod = tccod join conta on doc_conta_id = conta_id left join ban on docbancod = bancod"
                          " left join par on docdevparcod = parcod"
                          " where docempparcod = :e and docdbai is null") +
           (pagar ? QStringLiteral(" and doctipo in ('CPF','CPO')") : QStringLiteral(" and doctipo in ('CRC','CRO') and tctdoc = 'CH'"));
}

TFiltroSQL CondicoesBuscaDocumentos(const TFiltrosBuscaDocumentos &f)
{
    TFiltroSQL r;
    // Leaves out the codes the caller lists; 15 and 27 are bound as the single value {15,27}.
    if (!f.excluidos.isEmpty()) {
        QStringList t;
        for (int c : f.excluidos) t << QString::number(c);
        AcrescentarCondicao(r, QStringLiteral(" and doccod <> all(cast(:x as integer[]))"), u'{' + t.join(u',') + u'}');
    }
    if (f.cobranca > 0) AcrescentarCondicao(r, QStringLiteral(" and doctccod = :c"), f.cobranca);
    // Situation 1 leaves out "AC", 2 takes nothing else, and any other number takes both groups.
    switch (f.situacao) {
    case 1: r.sql += QStringLiteral(" and docsta not in ('EX','RN','BA','DR','DD','AC')"); break;
    case 2: r.sql += QStringLiteral(" and docsta in ('AC')"); break;
    default: r.sql += QStringLiteral(" and docsta not in ('EX','RN','BA','DR','DD')"); break;
    }
    if (!f.qualquerData) AcrescentarPeriodo(r, f.tipoData == 0 ? QStringLiteral("docdlan") : QStringLiteral("docdvenc"), f.de, f.ate);
    if (f.parceiro > 0) AcrescentarCondicao(r, QStringLiteral(" and docdevparcod = :p"), f.parceiro);
    AcrescentarContem(r, QStringLiteral("docnum"), f.documento);
    AcrescentarContem(r, QStringLiteral("cast(doc_notafiscal as varchar(254))"), f.notaFiscal);
    AcrescentarContem(r, QStringLiteral("docnn"), f.nossoNumero);
    // the value typed is a value, not a piece of text
    if (!f.valor.trimmed().isEmpty()) AcrescentarCondicao(r, QStringLiteral(" and round(docv, 2) = :v"), QVariant::fromValue(TextoParaValor(f.valor)));
    return r;
}

// Has no leading space, unlike OrdemAntecipacao, so the caller must separate it from the
// conditions.
QString OrdemBuscaDocumentos()
{
    return QStringLiteral("order by docdvenc, docnum");
}
