/*
 * Pays a set of payables with a set of received cheques and returns the code of the pagdoc row
 * recording the operation. Both sides are read and checked first; then, in one transaction, the
 * boxes are locked, the typed cells saved and the operation inserted. If the payables total more,
 * they are set to 'RN' and replaced by one settled payable per cheque plus one document for the
 * difference. Otherwise the payables themselves are settled, and a surplus of cheques creates a
 * receivable. The cheques are settled as receivables either way.
 */
#include "finance/cash/PagamentoDocumentos.h"
#include "framework/db/FiltroSQL.h"

#include "finance/titles/model/MovimentoCaixaDocumento.h"
#include "finance/titles/ExcecaoCaixaFechado.h"
#include "finance/titles/model/ConexaoServico.h"
#include "finance/titles/model/DMDoc.h"
#include "framework/core/Excecao.h"
#include "framework/data/DataSet.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"

#include <QDateTime>
#include <QStringList>

namespace {

// Becomes the docobs of each document novoDocumento inserts, the per-cheque payables as well as
// the difference.
const char *const kObsDiferencaPagamento = "DOCUMENTO LANÇADO REFERENTE A DIFERENÇA DE PAGAMETO COM CHEQUES DE TERCEIROS";

// One document as the caller passed it, joined with what the database holds. numero, conta and
// cobranca already have the typed value merged in, so later steps take them from here and not from
// doc, where they may be invalid.
struct TLinhaPagamento {
    TDocumentoPagamento doc;
    QString numero, status, tctdoc;
    int parceiro = 0;
    QVariant conta, cobranca;
    Decimal valor, valorPago;
};

// The grouping refusals of one side, before anything is written.
void ValidarAgrupamentoPagamento(const TConexaoServico &conexao, const QList<TLinhaPagamento> &linhas)
{
    if (linhas.isEmpty()) return;
    // Comparing each row with the first is enough to prove that the whole side shares one charge
    // type, which the grouped movement relies on when it takes the last row's.
    const TLinhaPagamento &ref = linhas.first();
    for (const TLinhaPagamento &l : linhas) {
        if (l.status == QLatin1String("AN")) throw Excecao(QStringLiteral("O agrupamento não deve possuir título antecipado."));
        if (l.status == QLatin1String("CS")) throw Excecao(QStringLiteral("O agrupamento não deve possuir título em custódia."));
        if (ValorInteiro(l.cobranca) != ValorInteiro(ref.cobranca)) {
            const auto descricao = [&conexao](const QVariant &tc) {
                return ValorTexto(conexao.valor(QStringLiteral("select tcdes from tc where tccod = :0"), CodigoOuNulo(tc)));
            };
            throw Excecao(QStringLiteral("Para se Agrupar o lançamento os documentos selecionados devem ser do mesmo Tipo de Cobrança.\n") +
                          descricao(ref.cobranca) + u'\n' + descricao(l.cobranca));
        }
        // The number is compared only for rows whose tctdoc is BO or CH; a row of another kind
        // passes with any number.
        if ((l.tctdoc == QLatin1String("BO") || l.tctdoc == QLatin1String("CH")) && l.numero != ref.numero)
            throw Excecao(QStringLiteral("Para se Agrupar o lançamento o número do documento deve ser igual para todos os documentos selecionados"));
    }
}

// The rows of one side as TDMDoc's settlement reads them: the typed discount, interest and date.
// Grouped, the documents are settled without movements and one movement takes what they all
// paid, on the last one's payment date, number, charge type and account.
void BaixarLadoPagamento(const TConexaoServico &conexao, const QList<TLinhaPagamento> &linhas, int caixa, const QString &lado, bool agrupar)
{
    TBancoDados *banco = conexao.banco();
    // Four parallel lists: the same position in each belongs to the same document, because unnest
    // pairs them by index. Every row must append to all four.
    QStringList codigos, descontos, juros, datas;
    for (const TLinhaPagamento &l : linhas) {
        codigos << QString::number(l.doc.doccod);
        descontos << l.doc.desconto.paraTexto();
        juros << l.doc.juros.paraTexto();
        datas << l.doc.pagamento.toString(Qt::ISODate);
    }
    // valor_pag repeats the formula of valorPago in Pagar: 100.00 with discount 5.00 and interest
    // 2.00 gives 97.00. The other columns come from doc itself, so cells typed by the user must
    // already be saved when this opens. The ordinality keeps the caller's order, which a plain
    // join would not promise.
    TDataSet ds(QStringLiteral("select doccod, docempparcod, docnum, docv, docv - v.desconto + v.juros as valor_pag, v.pagamento as docdpag,"
                               " v.desconto as docdescb, v.juros as docjurosb, docbancod, docag, doccc, doc_conta_id, doc_cc_id, doctccod, docsta,"
                               " doc_notafiscal, docobs, pardes"
                               " from unnest(cast(:0 as integer[]), cast(:1 as numeric[]), cast(:2 as numeric[]), cast(:3 as date[]))"
                               " with ordinality as v(codigo, desconto, juros, pagamento, ordem)"
                               " join doc on doccod = v.codigo and docempparcod = :4 left join par on parcod = docdevparcod order by v.ordem"),
                banco);
    ds.definirParametro(0, ArrayTextosSQL(codigos));
    ds.definirParametro(1, ArrayTextosSQL(descontos));
    ds.definirParametro(2, ArrayTextosSQL(juros));
    ds.definirParametro(3, ArrayTextosSQL(datas));
    ds.definirParametro(4, EmpresaAtual);
    ds.abrir();
    TDMDoc(nullptr, banco).BaixarDocumentos(ds, caixa, lado, false, agrupar, agrupar);
    // Ungrouped, there is no common movement to write. The empty test also protects the last()
    // below.
    if (!agrupar || linhas.isEmpty()) return;
    const TLinhaPagamento &ultimo = linhas.last();
    // The last row's charge type decides for the whole group whether cash is posted;
    // ValidarAgrupamentoPagamento has already refused mixed types. Anything but 'S' leaves the
    // documents settled with no movement.
    if (ValorTexto(conexao.valor(QStringLiteral("select tclancx from tc where tccod = :0"), CodigoOuNulo(ultimo.cobranca))).trimmed() !=
        QLatin1String("S"))
        return;
    // Any lado other than RECEBER is treated as the paying side, a BP debit.
    const bool receber = lado == QLatin1String("RECEBER");
    TMovimentoCaixaDocumento m;
    m.empresa = EmpresaAtual;
    m.tipoMovimento = TipoMovimentoSigla(conexao, receber ? QStringLiteral("BR") : QStringLiteral("BP"));
    m.numeroDocumento = ultimo.numero;
    m.tipo = receber ? QStringLiteral("C") : QStringLiteral("D");
    m.caixa = caixa;
    QString nota;
    // The movement's documento stays null since it covers several documents; the note lists their
    // codes instead. Documents 12 and 15 paying 97.00 and 50.00 give a movement of 147.00 with the
    // note "12,15,".
    for (const TLinhaPagamento &l : linhas) {
        m.valor += l.valorPago;
        nota += QString::number(l.doc.doccod) + u',';
    }
    m.conta = ultimo.conta;
    m.cobranca = ultimo.cobranca;
    m.conciliacao = ultimo.doc.pagamento;
    m.obs = nota;
    m.obsHistorico = QStringLiteral("Movimento referente a Baixa de Títulos.");
    InserirMovimentoCaixaDocumento(conexao, m);
}

} // namespace

// The refusals before the transaction opens leave the database untouched. After that point
// confirmar is reached only when every step has passed, so an exception skips it.
int TServicoPagamentoDocumentos::Pagar(int caixaPagar, int caixaReceber, const QList<TDocumentoPagamento> &pagar,
                                       const QList<TDocumentoPagamento> &receber, const TDiferencaPagamento &diferenca, bool agruparPagar,
                                       bool agruparReceber)
{
    const TConexaoServico conexao(m_banco);
    // Reads one side in the caller's order and adds what each document pays to total, which must
    // start at zero. The first document that does not belong to the side stops everything.
    const auto ler = [&conexao](const QList<TDocumentoPagamento> &docs, bool ladoPagar, Decimal &total) {
        QList<TLinhaPagamento> r;
        for (const TDocumentoPagamento &d : docs) {
            const auto q = conexao.abrir(QStringLiteral("select docnum, doctipo, docdevparcod, doc_conta_id, doctccod, docv, coalesce(tctdoc, ''),"
                                                        " docsta from doc left join tc on tccod = doctccod where doccod = :0 and docempparcod = :1"),
                                         QVariantList{d.doccod, EmpresaAtual});
            // A document missing from the current company leaves tipo empty, which fails both
            // sides' tests before another column of the empty result is read. The receiving side
            // also demands a charge type whose tctdoc is CH, so other receivables are refused with
            // the same message.
            const QString tipo = q->vazia() ? QString() : ValorTexto(q->valor(1)).trimmed();
            const bool doLado = ladoPagar ? (tipo == QLatin1String("CPF") || tipo == QLatin1String("CPO"))
                                          : ((tipo == QLatin1String("CRC") || tipo == QLatin1String("CRO")) &&
                                             ValorTexto(q->valor(6)).trimmed() == QLatin1String("CH"));
            if (!doLado) throw Excecao(QStringLiteral("Documento %1 não encontrado.").arg(d.doccod));
            TLinhaPagamento l;
            l.doc = d;
            l.numero = ValorTexto(q->valor(0));
            l.parceiro = ValorInteiro(q->valor(2));
            // Here a blank text counts as not typed, so the stored number, account or charge type
            // stays in the line. For the two codes, a typed zero or negative falls back to the
            // stored one as well.
            const auto editado = [](const QVariant &v) { return v.isValid() && !v.isNull() && !v.toString().trimmed().isEmpty(); };
            if (editado(d.numero)) l.numero = d.numero.toString().trimmed();
            l.conta = editado(d.conta) && d.conta.toInt() > 0 ? QVariant(d.conta.toInt()) : q->valor(3);
            l.cobranca = editado(d.cobranca) && d.cobranca.toInt() > 0 ? QVariant(d.cobranca.toInt()) : q->valor(4);
            l.valor = ValorDecimal(q->valor(5));
            l.tctdoc = ValorTexto(q->valor(6)).trimmed();
            l.status = ValorTexto(q->valor(7)).trimmed();
            // A document of 200.00 with discount 10.00 and interest 3.00 pays 193.00. The side
            // totals, and so the choice between replacing and settling the payables, rest on this
            // amount and not on docv.
            l.valorPago = l.valor - d.desconto + d.juros;
            total += l.valorPago;
            r << l;
        }
        return r;
    };
    Decimal totalPagar, totalReceber;
    const QList<TLinhaPagamento> pagos = ler(pagar, true, totalPagar);
    // The total is tested besides the list because a discount can consume the whole value: a
    // single document of 50.00 with discount 50.00 is refused too.
    if (pagos.isEmpty() || totalPagar <= Decimal(0)) throw Excecao(QStringLiteral("Selecione ao menos um documento a Pagar."));
    const QList<TLinhaPagamento> cheques = ler(receber, false, totalReceber);
    if (cheques.isEmpty() || totalReceber <= Decimal(0)) throw Excecao(QStringLiteral("Selecione ao menos um documento a Receber."));
    for (const auto *lista : {&pagos, &cheques})
        for (const TLinhaPagamento &l : *lista)
            if (!l.doc.pagamento.isValid()) throw Excecao(QStringLiteral("Informe a data de pagamento do documento ") + l.numero + u'.');
    if (caixaPagar <= 0 || caixaReceber <= 0) throw Excecao(QStringLiteral("Informe o Caixa."));
    // The difference is kept positive whichever side is larger; which side it falls on is decided
    // again from the totals further down. 500.00 against 480.00 gives 20.00 and demands charge
    // type, account and cost centre, while equal totals demand none of them.
    const Decimal valorDiferenca = totalPagar > totalReceber ? totalPagar - totalReceber : totalReceber - totalPagar;
    if (valorDiferenca > Decimal(0)) {
        if (diferenca.cobranca < 1) throw Excecao(QStringLiteral("Selecione o Tipo de Cobrança para o documento de diferença que será lançado."));
        if (diferenca.conta < 1) throw Excecao(QStringLiteral("Selecione a Conta para o documento de diferença que será lançado."));
        if (diferenca.centroCusto < 1)
            throw Excecao(QStringLiteral("Selecione um Centro de Custo para o documento de diferença que será lançado."));
    }
    // the payables are grouped only when they are settled
    if (agruparPagar && totalPagar <= totalReceber) ValidarAgrupamentoPagamento(conexao, pagos);
    // The cheques are settled whichever side is larger, so their grouping is checked regardless of
    // the totals.
    if (agruparReceber) ValidarAgrupamentoPagamento(conexao, cheques);
    // The last payable's partner stands for the whole operation: it goes into the pagdoc row and
    // into every payable created to replace the selected ones.
    const int fornecedor = pagos.last().parceiro;

    TTransacaoServico transacao(conexao, this);
    // the boxes first, lowest code first, before any document (the order of every settlement):
    // a settlement of one of these payables from the same box then waits instead of deadlocking
    conexao.executar(QStringLiteral("select cxcod from cx where cxcod = any(cast(:0 as integer[])) order by cxcod for update"),
                     ArrayTextosSQL({QString::number(caixaPagar), QString::number(caixaReceber), QString::number(diferenca.caixa)}));
    // the day of the movements is the server's, and so is the day checked against the closing
    const QDateTime hojeServidor(conexao.dataHoraServidor().date(), QTime());
    // the cells typed in the grids, written before anything reads the documents again
    for (const QList<TLinhaPagamento> *lado : {&pagos, &cheques})
        for (const TLinhaPagamento &l : *lado) {
            const TDocumentoPagamento &d = l.doc;
            // Unlike editado above, an empty text counts as typed here, so clearing a text cell
            // clears its column. Only an invalid or null value means the cell was left alone.
            const auto usa = [](const QVariant &v) { return v.isValid() && !v.isNull(); };
            if (!usa(d.notaFiscal) && !usa(d.numero) && !usa(d.banco) && !usa(d.agencia) && !usa(d.contaCorrente) && !usa(d.conta) && !usa(d.cobranca))
                continue;
            // Each column has a flag and a value: a false flag keeps what is stored, so one
            // statement serves any mix of typed cells. With only the number typed, :2 is true and
            // :3 holds it, and the other six columns are set to themselves. A typed bank of zero
            // or less is stored as null.
            conexao.executar(QStringLiteral("update doc set doc_notafiscal = case when cast(:0 as boolean) then cast(:1 as varchar) else doc_notafiscal end,"
                                            " docnum = case when cast(:2 as boolean) then cast(:3 as varchar) else docnum end,"
                                            " docbancod = case when cast(:4 as boolean) then cast(:5 as integer) else docbancod end,"
                                            " docag = case when cast(:6 as boolean) then cast(:7 as varchar) else docag end,"
                                            " doccc = case when cast(:8 as boolean) then cast(:9 as varchar) else doccc end,"
                                            " doc_conta_id = case when cast(:10 as boolean) then cast(:11 as integer) else doc_conta_id end,"
                                            " doctccod = case when cast(:12 as boolean) then cast(:13 as integer) else doctccod end"
                                            " where doccod = :14 and docempparcod = :15"),
                             QVariantList{usa(d.notaFiscal), usa(d.notaFiscal) ? d.notaFiscal : QVariant(), usa(d.numero), usa(d.numero) ? d.numero : QVariant(),
                                          usa(d.banco), usa(d.banco) && d.banco.toInt() > 0 ? QVariant(d.banco.toInt()) : QVariant(), usa(d.agencia),
                                          usa(d.agencia) ? d.agencia : QVariant(), usa(d.contaCorrente), usa(d.contaCorrente) ? d.contaCorrente : QVariant(),
                                          usa(d.conta), usa(d.conta) ? QVariant(d.conta.toInt()) : QVariant(), usa(d.cobranca),
                                          usa(d.cobranca) ? QVariant(d.cobranca.toInt()) : QVariant(), d.doccod, EmpresaAtual});
        }
    // Inserted before any document is created, because novoDocumento writes this code into
    // doc_pagdoc_id. Both totals are net of discounts and with interest added.
    const int operacao = ValorInteiro(conexao.valor(
        QStringLiteral("insert into pagdoc (pagdoc_id, pagdocparcod, pagdocdt, pagdocfunparcod, pagdocempparcod, pagdocvpag, pagdocvrec)"
                       " values (nextval('seq_pagdoc'), :0, localtimestamp, :1, :2, cast(:3 as numeric), cast(:4 as numeric)) returning pagdoc_id"),
        QVariantList{fornecedor, ParceiroUsuarioLogado, EmpresaAtual, QVariant::fromValue(totalPagar), QVariant::fromValue(totalReceber)}));
    // Links documents that existed before the operation; those made by novoDocumento receive the
    // link in their insert.
    const auto marcar = [&](const QList<TLinhaPagamento> &linhas) {
        QStringList c;
        for (const TLinhaPagamento &l : linhas) c << QString::number(l.doc.doccod);
        conexao.executar(QStringLiteral("update doc set doc_pagdoc_id = :0 where doccod = any(cast(:1 as integer[])) and docempparcod = :2"),
                         QVariantList{operacao, ArrayTextosSQL(c), EmpresaAtual});
    };
    // Adds a status row only; the caller sets the same status on doc itself, and the two have to
    // be kept in step.
    const auto historico = [&](int doc, const QString &status) {
        conexao.executar(QStringLiteral("insert into docs (docsdocempparcod, docsdoccod, docsdocsta, docsd, docsfunparcod)"
                                        " values (:0, :1, :2, localtimestamp, :3)"),
                         QVariantList{EmpresaAtual, doc, status, ParceiroUsuarioLogado});
    };
    // The column name is joined into the SQL text because an identifier cannot be bound as a
    // value. Callers must pass a fixed literal, as they do with "tcbaidoc" and "tclancx", and
    // never typed text.
    const auto flagCobranca = [&](const QVariant &cobranca, const char *coluna) {
        return ValorTexto(conexao.valor(QStringLiteral("select ") + QString::fromLatin1(coluna) + QStringLiteral(" from tc where tccod = :0"),
                                        CodigoOuNulo(cobranca)))
                   .trimmed() == QLatin1String("S");
    };
    // a settled payable or difference document posting to cash, dated today on its box
    const auto lancar = [&](int doc, const QString &numero, int caixa, const Decimal &valor, bool receberLado, const QVariant &conta,
                            const QVariant &cobranca) {
        // Checked before the insert, since InserirMovimentoCaixaDocumento relies on its caller for
        // the closing check.
        VerificarCaixaFechado(caixa, hojeServidor, conexao.banco());
        TMovimentoCaixaDocumento m;
        m.empresa = EmpresaAtual;
        m.tipoMovimento = TipoMovimentoSigla(conexao, receberLado ? QStringLiteral("BR") : QStringLiteral("BP"));
        m.numeroDocumento = numero;
        m.tipo = receberLado ? QStringLiteral("C") : QStringLiteral("D");
        m.caixa = caixa;
        m.valor = valor;
        m.conta = conta;
        m.documento = doc;
        m.cobranca = cobranca;
        m.conciliacao = hojeServidor.date();
        m.obsHistorico = QStringLiteral("Movimento referente a Baixa de Títulos.");
        InserirMovimentoCaixaDocumento(conexao, m);
    };
    const auto novoDocumento = [&](int parceiro, const QString &tipo, const QVariant &cobranca, const QVariant &conta, const QVariant &centro,
                                   const Decimal &valor, const Decimal &desconto, const Decimal &juros, const QVariant &vencimento,
                                   const QString &numero) {
        // The document starts as 'LA', and a null due date becomes the current time. Value,
        // discount and interest are stored apart: a cheque of 100.00 with 5.00 and 2.00 keeps docv
        // at 100.00, and only lancar is given the net 97.00.
        return ValorInteiro(conexao.valor(
            QStringLiteral("insert into doc (docdevparcod, doccod, docempparcod, docfunparcod, doctccod, doc_conta_id, doc_cc_id, docv, docdescb,"
                           " docjurosb, doctipo, docobs, docsta, docdsta, docdlan, docdvenc, doc_pagdoc_id, docnum, docag, doccc, docbancod)"
                           " values (:0, nextval('seq_doc'), :1, :2, :3, :4, :5, cast(:6 as numeric), cast(:7 as numeric), cast(:8 as numeric), :9,"
                           " :10, 'LA', localtimestamp, localtimestamp, coalesce(cast(:11 as timestamp), localtimestamp), :12, :13, :14, :15, :16)"
                           " returning doccod"),
            QVariantList{parceiro, EmpresaAtual, ParceiroUsuarioLogado, CodigoOuNulo(cobranca), CodigoOuNulo(conta), CodigoOuNulo(centro),
                         QVariant::fromValue(valor), QVariant::fromValue(desconto), QVariant::fromValue(juros), tipo,
                         QString::fromUtf8(kObsDiferencaPagamento), vencimento, operacao, numero, diferenca.agencia, diferenca.contaCorrente,
                         diferenca.banco > 0 ? QVariant(diferenca.banco) : QVariant()}));
    };
    // Sets the status and its history but posts no cash: whoever calls it decides on lancar by the
    // charge type. The 'LA' history row is written before it, so the history shows both steps.
    const auto baixarNovo = [&](int doc) {
        conexao.executar(QStringLiteral("update doc set docdbai = localtimestamp, docsta = 'BA', docdsta = localtimestamp, docdpag = localtimestamp,"
                                        " docfunparcod = :0 where doccod = :1"),
                         QVariantList{ParceiroUsuarioLogado, doc});
        historico(doc, QStringLiteral("BA"));
    };
    // The charge type steers the difference document: without tcbaidoc 'S' it stays open as 'LA',
    // and tclancx is looked at only once it is settled, so an open document never reaches the
    // cash. A CPF leaves the box as a debit; the other type enters as a credit.
    const auto documentoDiferenca = [&](int parceiro, const QString &tipo) {
        const int doc = novoDocumento(parceiro, tipo, diferenca.cobranca, diferenca.conta, diferenca.centroCusto, valorDiferenca, Decimal(0),
                                      Decimal(0), diferenca.vencimento.isValid() ? QVariant(QDateTime(diferenca.vencimento, QTime())) : QVariant(),
                                      diferenca.numero);
        historico(doc, QStringLiteral("LA"));
        if (flagCobranca(diferenca.cobranca, "tcbaidoc")) {
            baixarNovo(doc);
            if (flagCobranca(diferenca.cobranca, "tclancx"))
                lancar(doc, diferenca.numero, diferenca.caixa, valorDiferenca, tipo != QLatin1String("CPF"), diferenca.conta, diferenca.cobranca);
        }
        return doc;
    };

    // With payables of 1000.00 and cheques of 300.00 and 400.00, the payables become 'RN' and
    // three CPF documents take their place: two settled ones of 300.00 and 400.00, and one of
    // 300.00 for the difference.
    if (totalPagar > totalReceber) {
        // the payables are replaced: read again under their lock, still open
        QStringList substituidos;
        for (const TLinhaPagamento &l : pagos) {
            // The first reading took no lock, so another session may have settled or replaced the
            // payable since. The row lock holds the status still until the transaction ends, and a
            // filled docdbai refuses the payable whatever its status says.
            const auto d = conexao.abrir(QStringLiteral("select docsta, docdbai from doc where doccod = :0 and docempparcod = :1 for update"),
                                         QVariantList{l.doc.doccod, EmpresaAtual});
            const QString status = ValorTexto(d->valor(0)).trimmed();
            if (!d->valor(1).isNull() || QStringList{QStringLiteral("EX"), QStringLiteral("RN"), QStringLiteral("BA"), QStringLiteral("DR"),
                                                      QStringLiteral("DD")}
                                             .contains(status))
                throw Excecao(QStringLiteral("O Documento: ") + l.numero + QStringLiteral(" não está mais em aberto."));
            conexao.executar(QStringLiteral("update doc set docsta = 'RN', docdsta = localtimestamp, docfunparcod = :0 where doccod = :1"
                                            " and docempparcod = :2 and docsta = :3"),
                             QVariantList{ParceiroUsuarioLogado, l.doc.doccod, EmpresaAtual, status});
            historico(l.doc.doccod, QStringLiteral("RN"));
            substituidos << QString::number(l.doc.doccod);
        }
        // Gives a new document the cde links of all the replaced payables, so it must run after
        // the loop has filled substituidos. The distinct matters when two payables share a link:
        // the new document then gets it once, not twice.
        const auto vincular = [&](int doc) {
            conexao.executar(QStringLiteral("insert into cde (cdecprpgcprempparcod, cdecprpgcprcod, cdecprpgcod, cdedoccod)"
                                            " select distinct cdecprpgcprempparcod, cdecprpgcprcod, cdecprpgcod, cast(:0 as integer) from cde"
                                            " where cdedoccod = any(cast(:1 as integer[]))"),
                             QVariantList{doc, ArrayTextosSQL(substituidos)});
        };
        // The replacements combine both sides: supplier and account come from the last payable,
        // while charge type, number and amounts come from each cheque.
        const QVariant contaPagar = pagos.last().conta;
        for (const TLinhaPagamento &c : cheques) {
            const int doc = novoDocumento(fornecedor, QStringLiteral("CPF"), c.cobranca, contaPagar, QVariant(), c.valor, c.doc.desconto, c.doc.juros,
                                          QVariant(), c.numero);
            historico(doc, QStringLiteral("LA"));
            // Settled at once, since the cheque is its payment; only the difference document may
            // remain open.
            baixarNovo(doc);
            // the payable paid with the cheque takes out what the cheque brings in
            if (flagCobranca(c.cobranca, "tclancx")) lancar(doc, c.numero, caixaPagar, c.valorPago, false, contaPagar, c.cobranca);
            vincular(doc);
        }
        // The difference is still owed for the same origin, so it inherits the links too.
        vincular(documentoDiferenca(fornecedor, QStringLiteral("CPF")));
        BaixarLadoPagamento(conexao, cheques, caixaReceber, QStringLiteral("RECEBER"), agruparReceber);
    } else {
        BaixarLadoPagamento(conexao, pagos, caixaPagar, QStringLiteral("PAGAR"), agruparPagar);
        BaixarLadoPagamento(conexao, cheques, caixaReceber, QStringLiteral("RECEBER"), agruparReceber);
        // Only this branch links the payables to the operation; in the other one the documents
        // that replace them carry the link.
        marcar(pagos);
        // Cheques of 1000.00 against payables of 700.00 leave a CRO of 300.00, with the current
        // company's code as its partner. Equal totals create nothing.
        if (totalReceber > totalPagar) documentoDiferenca(EmpresaAtual, QStringLiteral("CRO"));
    }
    // Done in both branches, as the cheques are never replaced.
    marcar(cheques);
    transacao.confirmar();
    return operacao;
}
