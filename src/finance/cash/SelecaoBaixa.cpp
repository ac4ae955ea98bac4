/*
 * Composes the title lists as fragments that fit end to end: a SELECT that stops inside its where
 * clause, then conditions that each begin with " and ", then an order by. The conditions gather in
 * a TFiltroSQL, where text and values grow together, so the values must keep the order in which
 * their placeholders stand in the text. The side goes into the SELECT through TiposDocumentoLado;
 * the Condicoes functions do not read it, so the caller has to pass the same side to the SELECT.
 * Column names and status lists come from fixed text, while what the user types is bound as a
 * value.
 */
#include "finance/cash/SelecaoBaixa.h"

#include "framework/core/Excecao.h"
#include "framework/search/PadraoPesquisa.h"
#include "framework/text/TextoParaValor.h"

#include <QStringList>

bool LadoReceber(const QString &lado) { return lado == QLatin1String("RECEBER"); }

int CodigoCobrancaFiltro(const QString &texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty()) return 0;
    bool numero = true;
    // toInt would also take a sign, so the digits are checked one by one: "+5" and "-3" are
    // refused here.
    for (const QChar c : t)
        if (c < u'0' || c > u'9') numero = false;
    // Nine digits at most always fit an int (999999999); a longer text becomes 0 and falls into
    // the refusal below, as a typed "0" does. "007" passes as 7.
    const int codigo = numero && t.size() <= 9 ? t.toInt() : 0;
    if (codigo <= 0) throw Excecao(QStringLiteral("Tipo de Cobrança inválido: \"%1\". Informe o código do Tipo de Cobrança.").arg(t));
    return codigo;
}

// The quoted list goes straight between the parentheses of an "in (...)", so it must stay fixed
// text. comVales has no effect on the payable side.
QString TiposDocumentoLado(const QString &lado, bool comVales)
{
    if (LadoReceber(lado)) return comVales ? QStringLiteral("'CRC','CRO','CRV'") : QStringLiteral("'CRC','CRO'");
    return QStringLiteral("'CPF','CPO'");
}

QStringList TextosSituacao()
{
    return {QStringLiteral("Todos os Títulos"), QStringLiteral("Aguardando Baixa"), QStringLiteral("Aguardando Compensação"),
            QStringLiteral("Antecipados"), QStringLiteral("Devolvidos Reapresentáveis"), QStringLiteral("Em Custódia")};
}

QString CondicaoSituacao(int situacao)
{
    // The numbers are the positions in TextosSituacao, so both must change together. An unknown
    // number gives the same condition as 0, which still leaves out four statuses. No case uses a
    // placeholder, so no value goes with this text.
    switch (situacao) {
    case 0: return QStringLiteral(" and docsta not in ('EX','RN','BA','DD')");
    case 1: return QStringLiteral(" and docsta in ('LA')");
    case 2: return QStringLiteral(" and docsta in ('AC')");
    case 3: return QStringLiteral(" and docsta in ('AN')");
    case 4: return QStringLiteral(" and docsta in ('DR')");
    case 5: return QStringLiteral(" and docsta in ('CS')");
    default: return QStringLiteral(" and docsta not in ('EX','RN','BA','DD')");
    }
}

void AcrescentarCondicao(TFiltroSQL &f, const QString &texto, const QVariant &valor)
{
    f.sql += texto;
    f.valores << valor;
}

// A blank text adds neither condition nor value, so callers pass optional fields without testing
// them. Typing " 45 " binds "%45%". Each call writes the same name :f; two calls leave two of them
// in the text and two values in the list, told apart by their order alone.
void AcrescentarContem(TFiltroSQL &f, const QString &expressao, const QString &texto)
{
    if (texto.trimmed().isEmpty()) return;
    AcrescentarCondicao(f, QStringLiteral(" and ") + expressao + QStringLiteral(" like :f"), u'%' + EscaparLike(texto.trimmed()) + u'%');
}

void AcrescentarPeriodo(TFiltroSQL &f, const QString &coluna, const QDate &de, const QDate &ate)
{
    // A column name cannot be bound and is joined into the text, so it is checked before the
    // filter is touched.
    ExigirColunaFiltro(coluna);
    // Both ends belong to the period. The cast drops the time of day; without it a row stamped
    // 18:30 on the last day would fall outside.
    f.sql += QStringLiteral(" and cast(") + coluna + QStringLiteral(" as date) between :d1 and :d2");
    f.valores << de << ate;
}

QString ExpressaoNotaFiscalParcela()
{
    // Invoice 1234 with instalment 2 reads "1234-2" for a receivable and "1234  2" for a payable;
    // with a blank instalment it is just "1234". The coalesce calls matter because joining text
    // with a null gives null. The lists name this expression doc_notafiscal, like the column, but
    // a where clause still sees the bare column, so the filters search the number without its
    // instalment.
    return QStringLiteral(
        "cast(case when trim(coalesce(docparc,'')) = '' then coalesce(doc_notafiscal,'')"
        " when doctipo in ('CPF','CPO') then coalesce(doc_notafiscal,'') || '  ' || trim(docparc)"
        " else coalesce(doc_notafiscal,'') || '-' || trim(docparc) end as varchar(254))");
}

QString SQLDocumentosAbertos(const QString &lado, bool sugerirJuros)
{
    // The three expressions change together with the lateral join further down: alias j exists
    // just when sugerirJuros is true.
    const QString juros = sugerirJuros ? QStringLiteral("coalesce(j.fcalcjurosvljuros,0)") : QStringLiteral("cast(0 as numeric(14,4))");
    const QString multa = sugerirJuros ? QStringLiteral("coalesce(j.fcalcjurosvlmora,0)") : QStringLiteral("docmultab");
    // With value 100, discount 5, interest 2 and fine 1 the proposed payment is 98; without the
    // proposal it is 95.
    const QString valorPago = sugerirJuros ? QStringLiteral("docv - coalesce(docdescb,0) + coalesce(j.fcalcjurosvljuros,0) + coalesce(j.fcalcjurosvlmora,0)")
                                           : QStringLiteral("docv - coalesce(docdescb,0)");
    // A document needs its charge type and account to be listed (inner joins), but not a bank,
    // partner or client. par is joined twice, as p for the debtor and v for the salesperson. An
    // unpaid title not yet due shows 0 days late, while one paid two days early shows -2. The
    // lateral join runs f_calc_juros for each row with that row's company, due date and value.
    return QStringLiteral("select cast('' as varchar(1)) as \"check\", doctipo, docdemi, cast(docdlan as date) as docdlan, docdvenc,"
                          " p.pardes, tctdoc as cob, ") +
           ExpressaoNotaFiscalParcela() +
           QStringLiteral(" as doc_notafiscal, docnum, docv, coalesce(docdescb,0) as docdescb, ") + juros + QStringLiteral(" as docjurosb, ") + multa +
           QStringLiteral(" as docmultab, ") + valorPago +
           QStringLiteral(" as valor_pag, docdpag,"
                          " case when docdpag is null then greatest(current_date - cast(docdvenc as date), 0)"
                          "      else cast(docdpag as date) - cast(docdvenc as date) end as dias_atraso,"
                          " docbancod, bandes as banco, docag, doccc, doc_conta_id, conta_descricao as conta, doctccod, tcdes as cobranca,"
                          " v.pardes as vend, docnn, doccod, docsta, docdsta, docdesc, docjuros, docdbai, docdevparcod, docobs, docfunparcod,"
                          " docobsbol, docsit, docdsit, doc_cc_id, docempparcod, docprovisionado"
                          " from doc join tc on doctccod = tccod join conta on doc_conta_id = conta_id"
                          " left join ban on docbancod = bancod left join par p on docdevparcod = p.parcod"
                          " left join cli on docdevparcod = cliparcod left join par v on v.parcod = docrcaparcod") +
           (sugerirJuros ? QStringLiteral(" cross join lateral f_calc_juros(docempparcod, cast(docdvenc as date), cast(docv as numeric), 'J',"
                                          " cast(:r as date)) as j")
                         : QString()) +
           QStringLiteral(" where docempparcod = :e and doctipo in (") + TiposDocumentoLado(lado) + u')';
}

QVariantList ValoresDocumentosAbertos(int empresa, bool sugerirJuros, const QDate &referencia)
{
    // The reference date comes first because :r stands in the join, ahead of :e in the where
    // clause. The values of CondicoesDocumentosAbertos follow these.
    return sugerirJuros ? QVariantList{referencia, empresa} : QVariantList{empresa};
}

TFiltroSQL CondicoesDocumentosAbertos(const TFiltrosBaixa &f)
{
    TFiltroSQL r;
    // This assigns instead of appending, so it has to stay the first step.
    r.sql = CondicaoSituacao(f.situacao);
    if (!f.qualquerData) AcrescentarPeriodo(r, f.tipoData == 0 ? QStringLiteral("docdlan") : QStringLiteral("docdvenc"), f.de, f.ate);
    QList<int> cobrancas;
    // Blank entries give 0 and are skipped; an invalid one throws, which abandons the whole filter
    // instead of dropping that entry.
    for (const QString &c : f.cobrancas)
        if (const int n = CodigoCobrancaFiltro(c); n > 0) cobrancas << n;
    if (cobrancas.size() == 1) AcrescentarCondicao(r, QStringLiteral(" and doctccod = :c"), cobrancas.first());
    else if (cobrancas.size() > 1) {
        QStringList t;
        for (int c : cobrancas) t << QString::number(c);
        // Codes 3 and 7 are bound as the single text "{3,7}", so the number of placeholders does
        // not depend on how many codes were chosen. The elements come from ints and need no
        // quoting.
        AcrescentarCondicao(r, QStringLiteral(" and doctccod = any(cast(:c as integer[]))"), u'{' + t.join(u',') + u'}');
    }
    // The group is a column of cli, which is left joined, so this condition also drops documents
    // without a client row.
    if (f.grupoClientes > 0) AcrescentarCondicao(r, QStringLiteral(" and cli_cg_codigo = :g"), f.grupoClientes);
    if (f.parceiro > 0) AcrescentarCondicao(r, QStringLiteral(" and docdevparcod = :p"), f.parceiro);
    AcrescentarContem(r, QStringLiteral("docnum"), f.documento);
    AcrescentarContem(r, QStringLiteral("doc_notafiscal"), f.notaFiscal);
    AcrescentarContem(r, QStringLiteral("docnn"), f.nossoNumero);
    // The typed text is converted to a number and must equal the value to the cent; part of the
    // digits is not enough here.
    if (!f.valor.trimmed().isEmpty())
        AcrescentarCondicao(r, QStringLiteral(" and round(docv,2) = :v"), QVariant::fromValue(TextoParaValor(f.valor)));
    if (f.conta > 0) AcrescentarCondicao(r, QStringLiteral(" and doc_conta_id = :k"), f.conta);
    // Both sides are put in upper case, which makes the search ignore case.
    AcrescentarContem(r, QStringLiteral("upper(docobs)"), f.obs.toUpper());
    AcrescentarContem(r, QStringLiteral("upper(docobsbol)"), f.obsBoleto.toUpper());
    return r;
}

// Titles with equal due date and number fall back on doccod, so their order does not vary between
// two runs.
QString OrdemDocumentosAbertos() { return QStringLiteral("order by docdvenc, docnum, doccod"); }

QString SQLDocumentosBaixados(const QString &lado)
{
    // Here the amount is value plus interest less discount: 100, 2 and 5 give 97. Route and city
    // hang on a chain of left joins (client, place, route), so a gap in it leaves blanks and keeps
    // the row; a missing partner or charge type removes it.
    return QStringLiteral("select cast('' as varchar(1)) as \"check\", docdvenc, docdpag, f_atraso(docdbai, docdvenc, docdpag) as atraso, docv,"
                          " docjurosb as juros, docdescb, docv + coalesce(docjurosb,0) - coalesce(docdescb,0) as montante, pardes, parfone, ") +
           ExpressaoNotaFiscalParcela() +
           QStringLiteral(" as doc_notafiscal, tctdoc, docnum, docbancod, docag, doccc, docsta, docobs, docnn, docdlan, docobsbol,"
                          " docrcaparcod, locrotacod, rotades, muncod, mundes, doccod, docdemi, docdbai, parcod, parcnpjcpf, docsit, docempparcod"
                          " from par join doc on docdevparcod = parcod join tc on tccod = doctccod left join mun on muncod = parmuncod"
                          " left join cli on cliparcod = parcod left join loc on loccod = cliloccod left join rota on rotacod = locrotacod"
                          " where docempparcod = :e and docsta in ('BA') and doctipo in (") +
           TiposDocumentoLado(lado) + u')';
}

TFiltroSQL CondicoesDocumentosBaixados(const TFiltrosBaixados &f)
{
    // The position is the tipoData number, so the order is part of the contract. qBound keeps a
    // stray number inside the array: 9 reads docdemi and -1 reads docdlan.
    static const char *const datas[] = {"docdlan", "docdvenc", "docdbai", "docdpag", "docdemi"};
    TFiltroSQL r;
    if (!f.qualquerData) AcrescentarPeriodo(r, QString::fromLatin1(datas[qBound(0, f.tipoData, 4)]), f.de, f.ate);
    if (f.cobranca > 0) AcrescentarCondicao(r, QStringLiteral(" and doctccod = :c"), f.cobranca);
    AcrescentarContem(r, QStringLiteral("doc_notafiscal"), f.notaFiscal);
    AcrescentarContem(r, QStringLiteral("docnum"), f.documento);
    AcrescentarContem(r, QStringLiteral("docnn"), f.nossoNumero);
    AcrescentarContem(r, QStringLiteral("upper(doc_arq_remessa)"), f.arquivoRemessa.toUpper());
    if (f.parceiro > 0) AcrescentarCondicao(r, QStringLiteral(" and docdevparcod = :p"), f.parceiro);
    AcrescentarContem(r, QStringLiteral("upper(docobsbol)"), f.obsBoleto.toUpper());
    // The value is searched as text, so "50" also finds 150.
    AcrescentarContem(r, QStringLiteral("cast(docv as varchar(254))"), f.valor);
    if (f.grupoClientes > 0) AcrescentarCondicao(r, QStringLiteral(" and cli_cg_codigo = :g"), f.grupoClientes);
    if (f.conta > 0) AcrescentarCondicao(r, QStringLiteral(" and doc_conta_id = :k"), f.conta);
    return r;
}

QString OrdemDocumentosBaixados(const TFiltrosBaixados &f)
{
    // The order comes from this table by a clamped index, never from free text. A new entry needs
    // the upper bound 11 raised with it.
    static const char *const ordens[] = {"cast(docdvenc as date)", "cast(docdemi as date)", "cast(docdlan as date)", "cast(docdpag as date)",
                                         "cast(docdbai as date)", "pardes", "docv", "doc_notafiscal", "docnum", "docrcaparcod", "locrotacod",
                                         "mundes"};
    // "desc" applies to the chosen column; doccod stays ascending and settles ties. A plain
    // doc_notafiscal here names the output column, so the sort follows the displayed number with
    // its instalment.
    return QStringLiteral("order by ") + QString::fromLatin1(ordens[qBound(0, f.ordem, 11)]) + (f.crescente ? QString() : QStringLiteral(" desc")) +
           QStringLiteral(", doccod");
}

QString SQLDocumentosEstorno(const QString &lado, bool comVales, const QString &condicaoStatus, const QString &colunasExtras, bool todasEmpresas)
{
    // valor_pag for value 100, discount 5, interest 2 and fine 1 is 98. With todasEmpresas there
    // is no :e, so the caller must bind no company; "docempparcod > 0" then holds the start of the
    // where clause, because condicaoStatus begins with " and ". The joins are left joins, so a
    // document stays listed when its partner, account or cash desk is missing.
    return QStringLiteral("select cast('' as varchar(1)) as \"check\", doctipo, cast(docdlan as date) as docdlan, docdvenc,"
                          " cast(docdpag as date) as dtconciliacao, pardes, tctdoc as cob, ") +
           ExpressaoNotaFiscalParcela() +
           QStringLiteral(" as doc_notafiscal, docnn, docv, coalesce(docdescb,0) as docdescb, coalesce(docjurosb,0) as docjurosb,"
                          " coalesce(docmultab,0) as docmultab,"
                          " docv - coalesce(docdescb,0) + coalesce(docjurosb,0) + coalesce(docmultab,0) as valor_pag, docdpag,"
                          " case when docdpag is null then greatest(current_date - cast(docdvenc as date), 0)"
                          "      else cast(docdpag as date) - cast(docdvenc as date) end as dias_atraso,"
                          " docnum, docbancod, bandes as banco, docag, doccc, doc_conta_id, conta_descricao as conta, doctccod, tcdes as cobranca,"
                          " docsta, docdesc, docjuros, docdbai, docdevparcod, docdsta, docfunparcod, doccod, docempparcod, docobs, doc_cc_id,"
                          " docdonocxcod, cxdes, docprovisionado") + colunasExtras +
           QStringLiteral(" from doc left join par on docdevparcod = parcod left join tc on tccod = doctccod left join ban on bancod = docbancod"
                          " left join conta on conta_id = doc_conta_id left join cx on cxcod = docdonocxcod"
                          " where ") + (todasEmpresas ? QStringLiteral("docempparcod > 0") : QStringLiteral("docempparcod = :e")) + condicaoStatus + QStringLiteral(" and doctipo in (") +
           TiposDocumentoLado(lado, comVales) + u')';
}

TFiltroSQL CondicoesDocumentosEstorno(const TFiltrosEstorno &f)
{
    // The positions differ from those of the settled list: 2 is the payment date here and the
    // settlement date there, so the numbers cannot be carried from one window to the other.
    static const char *const datas[] = {"docdlan", "docdvenc", "docdpag", "docdbai"};
    TFiltroSQL r;
    if (!f.qualquerData) AcrescentarPeriodo(r, QString::fromLatin1(datas[qBound(0, f.tipoData, 3)]), f.de, f.ate);
    if (f.cobranca > 0) AcrescentarCondicao(r, QStringLiteral(" and doctccod = :c"), f.cobranca);
    if (f.devedor > 0) AcrescentarCondicao(r, QStringLiteral(" and docdevparcod = :p"), f.devedor);
    AcrescentarContem(r, QStringLiteral("docnum"), f.documento);
    AcrescentarContem(r, QStringLiteral("cast(doc_notafiscal as varchar(254))"), f.notaFiscal);
    AcrescentarContem(r, QStringLiteral("docnn"), f.nossoNumero);
    AcrescentarContem(r, QStringLiteral("upper(docobs)"), f.obs.toUpper());
    // The whole value has to match, unlike in the settled list, where a part of the digits finds
    // the row.
    if (!f.valor.trimmed().isEmpty()) AcrescentarCondicao(r, QStringLiteral(" and docv = :v"), QVariant::fromValue(TextoParaValor(f.valor)));
    return r;
}
