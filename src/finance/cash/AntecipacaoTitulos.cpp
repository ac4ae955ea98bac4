/*
 * Builds the SQL of the two anticipation lists and posts or reverses the anticipations. The list
 * functions return a fixed select plus a separate filter with its bound values; the select ends
 * inside its where, so the conditions go directly behind it and the order text last. One kind
 * number (0, 1 or 2) picks the charge type codes, the movement type and the report suffix.
 * Antecipar checks the setup first, then locks, recalculates, posts and updates title by title in
 * one transaction. Estornar only checks and shapes its rows, and leaves the reversal to TDMDoc.
 */
#include "finance/cash/AntecipacaoTitulos.h"

#include "finance/titles/model/MovimentoCaixaDocumento.h"
#include "finance/cash/SelecaoBaixa.h"
#include "finance/titles/ExcecaoCaixaFechado.h"
#include "finance/titles/model/ConexaoServico.h"
#include "finance/titles/model/DMDoc.h"
#include "framework/core/Excecao.h"
#include "framework/data/DataSet.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"

#include <QDateTime>

QStringList TextosTipoTituloAntecipacao()
{
    return {QStringLiteral("Cheque"), QStringLiteral("Boleto"), QStringLiteral("Cartão")};
}

// Opens with " and" so it can be appended to a where that already has a condition. A number other
// than 1 or 2 falls back to cheque, as in SiglaAntecipacao. Antecipar tests the same codes again
// on the locked row, so a new card code has to be added in both places.
QString CondicaoTipoTituloAntecipacao(int tipo)
{
    switch (tipo) {
    case 1: return QStringLiteral(" and tctdoc = 'BO'");
    case 2: return QStringLiteral(" and tctdoc in ('POSC','POSD','POST','TEFC','TEFD')");
    default: return QStringLiteral(" and tctdoc = 'CH'");
    }
}

// Antecipar finds the cash movement type by this code, and SQLTitulosAntecipados sums the fees of
// movements with the same three codes. A code changed only here would make its fees disappear from
// that list.
QString SiglaAntecipacao(int tipo)
{
    return tipo == 1 ? QStringLiteral("ANBO") : tipo == 2 ? QStringLiteral("ANCR") : QStringLiteral("ANCH");
}

QString SufixoRelatorioAntecipacao(int tipo)
{
    return tipo == 1 ? QStringLiteral("boleto") : tipo == 2 ? QStringLiteral("cartao") : QStringLiteral("cheque");
}

namespace {

// The columns both lists share, from doc, tc and par.
QString ColunasDocumentoAntecipacao()
{
    // Ends with a comma because both selects append their own fee columns right after it.
    return QStringLiteral("cast('' as varchar(1)) as \"check\", docempparcod, doccod, docsta, docdsta, docfunparcod, doctipo,"
                          " cast(docdlan as date) as docdlan, cast(docdvenc as date) as docdvenc, cast(doc_notafiscal as varchar(254)) as doc_notafiscal,"
                          " docparc, docdevparcod, pardes, docv, docnum, docnn, docbancod, docag, doccc, docobs, doctccod, tcdes, doc_conta_id, doc_cc_id,"
                          " docantecipusuparcod, docdonocxcod, docdonousuparcod, docdonodt,");
}

QString JuncoesAntecipacao()
{
    // The joins to tc and par are inner, so a document without a charge type or a partner is in
    // neither list. The client and its group are left joins: a partner without them still shows
    // until a group filter is set.
    return QStringLiteral(" from doc join tc on doctccod = tccod join par on docdevparcod = parcod left join cli on cliparcod = parcod"
                          " left join cliente_grupo on cli_cg_codigo = cg_codigo");
}

TFiltroSQL CondicoesAntecipacao(const TFiltrosAntecipacao &f, bool antecipados)
{
    TFiltroSQL r;
    r.sql = CondicaoTipoTituloAntecipacao(f.tipo);
    if (!f.qualquerData) {
        // The anticipation date can be chosen only in the list of anticipated titles. A 2 coming
        // in for the other list is cut to 1 and filters by due date.
        const int tipoData = qBound(0, f.tipoData, antecipados ? 2 : 1);
        AcrescentarPeriodo(r, tipoData == 0 ? QStringLiteral("docdlan") : tipoData == 1 ? QStringLiteral("docdvenc") : QStringLiteral("docantecipdt"),
                           f.de, f.ate);
    }
    AcrescentarContem(r, QStringLiteral("cast(doc_notafiscal as varchar(254))"), f.notaFiscal);
    AcrescentarContem(r, QStringLiteral("docnum"), f.documento);
    // Codes of 0 or less mean no filter for client, group and charge type.
    if (f.cliente > 0) AcrescentarCondicao(r, QStringLiteral(" and docdevparcod = :c"), f.cliente);
    if (f.grupoClientes > 0) AcrescentarCondicao(r, QStringLiteral(" and cg_codigo = :g"), f.grupoClientes);
    if (f.cobranca > 0) AcrescentarCondicao(r, QStringLiteral(" and doctccod = :t"), f.cobranca);
    return r;
}

// Goes through text with two decimals, so the movement carries whole cents like the round(..., 2)
// of the list.
Decimal ArredondarCentavos(const Decimal &v)
{
    return Decimal::deTexto(v.paraTexto(2));
}

} // namespace

// The one-row "p" holds the rate, date and interest kind once for the whole select. The net value
// takes both fees off: 1000.00 with a fee of 30.00 and a card rate of 2 percent (20.00) shows
// 950.00.
QString SQLTitulosAntecipar()
{
    // the fees of every row in the same select: one pass of the server, not one call per row
    return QStringLiteral("with p as (select cast(:t as numeric) as taxa, cast(:d as date) as data, cast(:k as text) as tipo) select ") +
           ColunasDocumentoAntecipacao() +
           QStringLiteral(" p.taxa as doctaxaantecip, coalesce(tctaxacartao, 0) as doctaxacartao, p.data as docantecipdt,"
                          " j.fcalcjurosnumdias as numdias, j.fcalcjurosvljuros as vltaxa,"
                          " round(docv * coalesce(tctaxacartao, 0) / 100, 2) as vltaxacartao,"
                          " docv - j.fcalcjurosvljuros - round(docv * coalesce(tctaxacartao, 0) / 100, 2) as vlliq") +
           JuncoesAntecipacao() +
           // the factor of each due date once (the server keeps it for the rows of the same date:
           // "offset 0" keeps the call apart), the fee of each row from it
           QStringLiteral(" cross join p cross join lateral (select * from f_fator_juros(p.taxa, p.data, cast(docdvenc as date), p.tipo) offset 0) as fj"
                          " cross join lateral (select fj.fatorjurosnumdias as fcalcjurosnumdias,"
                          " f_juros_pelo_fator(docv, p.taxa, fj.fatorjurosnumdias, fj.fatorjuros, p.tipo) as fcalcjurosvljuros) as j"
                          " where doctipo in ('CRC','CRO') and docdbai is null and docsta in ('LA') and docempparcod = :e");
}

// The order is that in which :t, :d, :k and :e first appear in SQLTitulosAntecipar; the company
// comes last because its parameter closes the where.
QVariantList ValoresTitulosAntecipar(int empresa, const Decimal &taxa, const QDate &data, const QString &tipoJuros)
{
    return {QVariant::fromValue(taxa), data, tipoJuros, empresa};
}

TFiltroSQL CondicoesTitulosAntecipar(const TFiltrosAntecipacao &f)
{
    return CondicoesAntecipacao(f, false);
}

// The lateral sum splits the debits by account: those on the configured fee account go to "taxa",
// all others to "cartao". "Is distinct from" also places a movement without an account, which a
// plain <> would leave out of both sums. The left join on true with the coalesces keeps a document
// that has no fee debits, with fees of 0. A title due on 31 March and anticipated on 1 March shows
// 30 days.
QString SQLTitulosAntecipados()
{
    // the fees shown are the ones the anticipation posted: its debits on the fee account, and the others
    return QStringLiteral("select ") + ColunasDocumentoAntecipacao() +
           QStringLiteral(" coalesce(doctaxaantecip, 0) as doctaxaantecip, coalesce(doctaxacartao, 0) as doctaxacartao, docantecipdt,"
                          " coalesce(m.taxa, 0) as vltaxaantecip, coalesce(m.cartao, 0) as vltaxacartao,"
                          " docv - coalesce(m.taxa, 0) - coalesce(m.cartao, 0) as vlliq,"
                          " cast(docdvenc as date) - cast(docantecipdt as date) as numdiasantecip") +
           JuncoesAntecipacao() +
           QStringLiteral(" left join lateral (select sum(case when cxmv_conta_id is not distinct from"
                          " (select confcontaanteciptittaxa from confconta order by confcontacod limit 1) then cxmvv end) as taxa,"
                          " sum(case when cxmv_conta_id is distinct from"
                          " (select confcontaanteciptittaxa from confconta order by confcontacod limit 1) then cxmvv end) as cartao"
                          " from cxmv join tcxmv on tcxmvcod = cxmvtcxmvcod where cxmvdoccod = doccod and cxmvempparcod = docempparcod"
                          " and cxmvtipo = 'D' and cxmvsta = 'B' and tcxmvsigla in ('ANCH','ANBO','ANCR')) as m on true"
                          " where doctipo in ('CRC','CRO') and docdbai is null and docsta in ('AN') and docempparcod = :e");
}

TFiltroSQL CondicoesTitulosAntecipados(const TFiltrosAntecipacao &f)
{
    return CondicoesAntecipacao(f, true);
}

// The document code comes last so that rows with the same due date and number keep a fixed order.
QString OrdemAntecipacao()
{
    return QStringLiteral(" order by docdvenc, docnum, doccod");
}

// Asks the server for the days and fee of a single title. Antecipar passes its own connection, so
// the call runs there beside the locked document.
TTaxasAntecipacao CalcularTaxaAntecipacao(const Decimal &valor, const Decimal &taxaMes, const QDate &antecipacao, const QDate &vencimento,
                                          const QString &tipoJuros, TBancoDados *banco)
{
    const TConexaoServico conexao(banco);
    const auto q = conexao.abrir(QStringLiteral("select fcalcjurosnumdias, fcalcjurosvljuros from f_calcular_juros(cast(:0 as numeric),"
                                                " cast(:1 as numeric), cast(:2 as date), cast(:3 as date), :4)"),
                                 QVariantList{QVariant::fromValue(valor), QVariant::fromValue(taxaMes), antecipacao, vencimento, tipoJuros});
    // If the server returns no row, the result keeps its initial values, with 0 days.
    TTaxasAntecipacao r;
    if (!q->vazia()) {
        r.dias = ValorInteiro(q->valor(0));
        r.taxa = ValorDecimal(q->valor(1));
    }
    return r;
}

// The setup is checked before the transaction opens, so a missing account or movement type is
// refused with no document locked. Within the loop a refusal of any title leaves before the single
// confirmar at the end, so the titles already handled are not kept either.
void TServicoAntecipacao::Antecipar(int tipo, int caixa, const QString &tipoJuros, const QList<TTituloAntecipar> &titulos)
{
    if (caixa <= 0) throw Excecao(QStringLiteral("Informe o Caixa."));
    const TConexaoServico conexao(m_banco);
    // Reads one column of the confconta row with the lowest code, the same row
    // SQLTitulosAntecipados compares accounts with. The column name becomes part of the SQL text
    // because a name cannot be bound, so pass only literals.
    const auto contaConfConta = [&conexao](const char *coluna) {
        return ValorInteiro(conexao.valor(QStringLiteral("select ") + QString::fromLatin1(coluna) +
                                          QStringLiteral(" from confconta order by confcontacod limit 1")));
    };
    const int contaTaxa = contaConfConta("confcontaanteciptittaxa");
    if (contaTaxa < 1) throw Excecao(QStringLiteral("Para essa operação é necessário cadastrar conta de taxa para antecipação de título."));
    const QString msgContaCartao = QStringLiteral("Para essa operação é necessário cadastrar conta de taxa de operação para antecipação de cartão.");
    // Read for every kind, since a cheque or slip can carry an operator rate too. Only cards are
    // refused here without it; the others are refused further down, once their fee is above zero.
    const int contaCartao = contaConfConta("confcontataxacartao");
    if (tipo == 2 && contaCartao < 1) throw Excecao(msgContaCartao);
    const QString sigla = SiglaAntecipacao(tipo);
    const int tipoMovimento = TipoMovimentoSigla(conexao, sigla);
    if (tipoMovimento < 1) {
        static const char *const nomes[] = {"Cheque", "Boleto", "Cartão"};
        throw Excecao(QStringLiteral("Para essa operação é necessário cadastrar tipo de movimentação de caixa \"") + sigla +
                      QStringLiteral("\" para antecipação de ") + QString::fromUtf8(nomes[qBound(0, tipo, 2)]) + QStringLiteral("."));
    }
    if (titulos.isEmpty()) throw Excecao(QStringLiteral("Selecione ao menos um Título."));

    TTransacaoServico transacao(conexao, this);
    for (const TTituloAntecipar &t : titulos) {
        // the box locked and open on the anticipation date, which is the movements' conciliation date
        VerificarCaixaFechado(caixa, QDateTime(t.data, QTime()), conexao.banco());
        // Takes the row lock that the checks below depend on. "Of doc" is needed because
        // PostgreSQL refuses to lock the optional side of a left join. The columns are read by
        // position afterwards, so a new one belongs at the end.
        const auto d = conexao.abrir(QStringLiteral("select docsta, docdbai, docv, cast(docdvenc as date), docnum, doc_conta_id, doc_cc_id, doctccod,"
                                                    " coalesce(tctaxacartao, 0), docempparcod, coalesce(tctdoc, '')"
                                                    " from doc left join tc on tccod = doctccod where doccod = :0 and docempparcod = :1 for update of doc"),
                                     QVariantList{t.doccod, EmpresaAtual});
        if (d->vazia()) throw Excecao(QStringLiteral("Documento %1 não encontrado.").arg(t.doccod));
        const QString numero = ValorTexto(d->valor(4));
        // under the lock: anticipated, settled or put in custody by another workstation meanwhile
        if (ValorTexto(d->valor(0)).trimmed() != QLatin1String("LA") || !d->valor(1).isNull())
            throw Excecao(QStringLiteral("O Documento: ") + numero + QStringLiteral(" não está mais aguardando baixa."));
        const QString tctdoc = ValorTexto(d->valor(10)).trimmed();
        // The kind is tested on the stored charge type, because the caller hands over only codes
        // and nothing here ties them to the list they were picked from.
        const bool doTipo = tipo == 1   ? tctdoc == QLatin1String("BO")
                            : tipo == 2 ? QStringList{QStringLiteral("POSC"), QStringLiteral("POSD"), QStringLiteral("POST"),
                                                      QStringLiteral("TEFC"), QStringLiteral("TEFD")}
                                              .contains(tctdoc)
                                        : tctdoc == QLatin1String("CH");
        if (!doTipo) throw Excecao(QStringLiteral("O Documento: ") + numero + QStringLiteral(" não é do tipo de título escolhido."));
        const Decimal valor = ValorDecimal(d->valor(2));
        // The value and due date come from the locked row, and only the rate and date from the
        // caller, so the fee follows what the document holds now even if the window shows older
        // data.
        const TTaxasAntecipacao taxas = CalcularTaxaAntecipacao(valor, t.taxa, t.data, d->valor(3).toDate(), tipoJuros, conexao.banco());
        // the operator rate as the row shows it (edited on a card), else the charge type's
        const Decimal taxaCartao = t.taxaCartao.isValid() && !t.taxaCartao.isNull() ? ValorDecimal(t.taxaCartao) : ValorDecimal(d->valor(8));
        // Without this refusal a negative rate would pass unnoticed: its fee would fail the
        // "greater than zero" tests below and simply not be posted, while the rate would be
        // stored. Zero is accepted and posts no operator fee.
        if (taxaCartao < Decimal(0)) throw Excecao(QStringLiteral("A taxa de operação do documento ") + numero + QStringLiteral(" não pode ser negativa."));
        // A charge type that is not given, or is 0 or less, keeps the document's own. The lookup
        // below runs only when the code changes.
        const int cobranca = t.cobranca.isValid() && !t.cobranca.isNull() && t.cobranca.toInt() > 0 ? t.cobranca.toInt() : ValorInteiro(d->valor(7));
        if (cobranca != ValorInteiro(d->valor(7)) && ValorInteiro(conexao.valor(QStringLiteral("select count(*) from tc where tccod = :0"), cobranca)) == 0)
            throw Excecao(QStringLiteral("Tipo de cobrança %1 não cadastrado.").arg(cobranca));
        // 333.33 at 2.5 percent is 8.33325 and is posted as 8.33.
        const Decimal valorCartao = ArredondarCentavos(valor * taxaCartao / Decimal(100));
        // an operator fee of a cheque or slip needs its account as a card's does
        if (valorCartao > Decimal(0) && contaCartao < 1) throw Excecao(msgContaCartao);

        // One record serves up to three movements. The fields set here are shared, and only kind,
        // value and account change between insertions, so anything set for one movement stays for
        // the next.
        TMovimentoCaixaDocumento m;
        m.empresa = EmpresaAtual;
        m.tipoMovimento = tipoMovimento;
        m.numeroDocumento = numero;
        m.caixa = caixa;
        m.centroCusto = d->valor(6);
        m.documento = t.doccod;
        m.cobranca = cobranca;
        m.conciliacao = t.data;
        m.obsHistorico = QStringLiteral("Movimento referente a Antecipação de Títulos.");
        m.tipo = QStringLiteral("C");
        // The credit is the full value and the fees follow as separate debits: 1000.00 with fees
        // of 30.00 and 20.00 leaves the box 950.00 higher.
        m.valor = valor;
        m.conta = d->valor(5);
        // Overwritten by each later insertion, so the document ends up linked through doccxmvcod
        // to the last movement posted, which is the credit when there are no fees.
        int ultimo = InserirMovimentoCaixaDocumento(conexao, m);
        m.tipo = QStringLiteral("D");
        // A fee of zero posts no debit.
        if (taxas.taxa > Decimal(0)) {
            m.valor = taxas.taxa;
            m.conta = contaTaxa;
            ultimo = InserirMovimentoCaixaDocumento(conexao, m);
        }
        if (valorCartao > Decimal(0)) {
            m.valor = valorCartao;
            m.conta = contaCartao;
            ultimo = InserirMovimentoCaixaDocumento(conexao, m);
        }
        // the edited cells as the row shows them; a value not given keeps the stored one
        const auto dado = [](const QVariant &v) { return v.isValid() ? v : QVariant(); };
        // Bank, branch, account and note each take two parameters: whether the cell was given, and
        // its value. That separates a cell not given, which keeps the stored value, from one given
        // without content, which replaces it; a bank given as 0 is written as null. The casts
        // state the parameter types, which a null alone does not show.
        const int alterados = conexao.executar(
            QStringLiteral("update doc set docsta = 'AN', docdsta = localtimestamp, docfunparcod = :0, docantecipdt = :1, docantecipusuparcod = :2,"
                           " doctaxaantecip = cast(:3 as numeric), doctaxacartao = cast(:4 as numeric), docdonocxcod = :5, docdonousuparcod = :6,"
                           " docdonodt = localtimestamp, doccxmvcod = :7, doctccod = :8,"
                           " docbancod = case when cast(:9 as boolean) then cast(:10 as integer) else docbancod end,"
                           " docag = case when cast(:11 as boolean) then cast(:12 as varchar) else docag end,"
                           " doccc = case when cast(:13 as boolean) then cast(:14 as varchar) else doccc end,"
                           " docobs = case when cast(:15 as boolean) then cast(:16 as varchar) else docobs end"
                           " where doccod = :17 and docempparcod = :18 and docsta = 'LA'"),
            QVariantList{ParceiroUsuarioLogado, QDateTime(t.data, QTime()), ParceiroUsuarioLogado, QVariant::fromValue(t.taxa),
                         QVariant::fromValue(taxaCartao), caixa, ParceiroUsuarioLogado, ultimo, cobranca,
                         t.banco.isValid(), t.banco.isValid() && t.banco.toInt() > 0 ? QVariant(t.banco.toInt()) : QVariant(),
                         t.agencia.isValid(), dado(t.agencia), t.contaCorrente.isValid(), dado(t.contaCorrente), t.observacao.isValid(),
                         dado(t.observacao), t.doccod, EmpresaAtual});
        // The update repeats the status test in its where, so a count other than 1 means that the
        // document was not changed, and the movements just inserted must not be kept.
        if (alterados != 1) throw Excecao(QStringLiteral("O Documento: ") + numero + QStringLiteral(" não está mais aguardando baixa."));
        // The status history is written in the same transaction, so the new status and its entry
        // are kept or dropped together.
        conexao.executar(QStringLiteral("insert into docs (docsdocempparcod, docsdoccod, docsdocsta, docsd, docsfunparcod)"
                                        " values (:0, :1, 'AN', localtimestamp, :2)"),
                         QVariantList{EmpresaAtual, t.doccod, ParceiroUsuarioLogado});
    }
    transacao.confirmar();
}

// Opens no transaction here. The date is passed on together with the flag, and TDMDoc receives
// both.
void TServicoAntecipacao::Estornar(const QList<QPair<int, Decimal>> &documentos, bool mesmaDataAntecipacao, const QDate &data)
{
    if (documentos.isEmpty()) throw Excecao(QStringLiteral("Selecione pelo menos um Documento"));
    // The two lists are paired by position, so both must grow in the same pass: 15 with 250.00 and
    // 27 with 80.00 become {15,27} and {250.00,80.00}, which unnest reads side by side. The values
    // need a point as the decimal mark, because a comma separates array elements.
    QStringList codigos, valores;
    for (const auto &d : documentos) {
        if (d.second <= Decimal(0)) throw Excecao(QStringLiteral("O valor do Estorno deve ser maior que zero."));
        codigos << QString::number(d.first);
        valores << d.second.paraTexto();
    }
    // the logged company's documents only, in the order given
    TDataSet ds(QStringLiteral("select doccod, docempparcod, v.valor as valor_pag from unnest(cast(:0 as integer[]), cast(:1 as numeric[]))"
                               " with ordinality as v(codigo, valor, ordem) join doc on doccod = v.codigo and docempparcod = :2 order by v.ordem"),
                m_banco);
    ds.definirParametro(0, u'{' + codigos.join(u',') + u'}');
    ds.definirParametro(1, u'{' + valores.join(u',') + u'}');
    ds.definirParametro(2, EmpresaAtual);
    ds.abrir();
    // The inner join drops a code that does not exist or belongs to another company. Comparing the
    // counts refuses the whole request instead of reversing part of it.
    if (ds.quantidadeRegistros() != documentos.size()) throw Excecao(QStringLiteral("Documento não encontrado nesta empresa."));
    TDMDoc dm(nullptr, m_banco);
    dm.EstornarAntecipacaoDocumentos(ds, mesmaDataAntecipacao, QDateTime(data, QTime()));
}
