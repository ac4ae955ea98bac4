/*
 * Issues own cheques, pays documents with them and undoes such payments. PagarComCheque locks and
 * checks the documents, has EmitirChequeProprio write the cheque inside the same transaction, then
 * snapshots each document into cheque_doc before changing it. CancelarChequeProprio depends on
 * that snapshot to put the documents back, so a column newly changed by the payment must also be
 * saved in the link and restored there. Refusals are thrown as Excecao before the transaction is
 * confirmed.
 */
#include "finance/cash/ChequeProprio.h"

#include "finance/titles/model/ConexaoServico.h"
#include "framework/core/Excecao.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "framework/text/TratamentoTexto.h"

namespace {

// The number as the cheque row keeps it: its digits without leading zeros ("" when none).
QString numeroChequeNormalizado(const QString &texto)
{
    // Nine digits at most keep the number within an int, which the toInt of the box's counter
    // update relies on.
    const QString digitos = ApenasNumeros(texto).left(9);
    if (digitos.isEmpty()) return {};
    // Going through a number drops the leading zeros: "000123" becomes "123". A text of zeros
    // becomes "0", which EmitirChequeProprio refuses like an empty one.
    return QString::number(digitos.toLongLong());
}

} // namespace

bool TipoCobrancaCheque(const TConexaoServico &conexao, int tipoCobranca)
{
    return ValorTexto(conexao.valor(QStringLiteral("select tctdoc from tc where tccod = :0"), tipoCobranca)).trimmed()
           == QLatin1String("CH");
}

// A cheque of 105.00 over documents of 100.00 gives 5.00. One of 95.00 gives 0, not a negative
// interest, and PagarComCheque then refuses it because 95.00 does not match the total.
Decimal JurosDoCheque(const Decimal &valorCheque, const Decimal &totalDocumentos)
{
    const Decimal diferenca = valorCheque - totalDocumentos;
    return diferenca > Decimal(0) ? diferenca : Decimal(0);
}

// Opens no transaction of its own: the lock on the box lasts until the caller's transaction ends,
// so it must run inside one. The number may be lower than the box's counter: with the counter at
// 120, cheque 118 leaves it at 120 and cheque 125 moves it to 125.
int EmitirChequeProprio(const TConexaoServico &conexao, const TDadosChequeProprio &d)
{
    const QString numero = numeroChequeNormalizado(d.numero);
    if (numero.isEmpty() || numero == QLatin1String("0")) throw Excecao(QStringLiteral("Informe o número do cheque"));
    if (!(d.valor > Decimal(0))) throw Excecao(QStringLiteral("Informe o valor do cheque"));
    // the box's row taken for its counter (no key update): the issues on it take turns, the
    // counter read and moved under it, while the movements holding the box in key share go on
    const auto cx = conexao.abrir(QStringLiteral("select coalesce(cxbancod, 0), coalesce(cxcheque, 0) from cx where cxcod = :0 for no key update"),
                                  d.caixa);
    if (cx->vazia()) throw Excecao(QStringLiteral("Código do banco incorreto"));
    const int banco = ValorInteiro(cx->valor(0));
    // A box without a bank reads as 0 through the coalesce and stops here, so only a bank cash box
    // can issue a cheque.
    if (banco <= 0) throw Excecao(QStringLiteral("Informe o código do banco"));
    // Branch and account are trimmed and cut to 10 before the search for an existing cheque, so
    // that it compares the same texts the insert stores.
    const QString agencia = d.agencia.trimmed().left(10);
    const QString conta = d.contaCorrente.trimmed().left(10);
    if (agencia.isEmpty()) throw Excecao(QStringLiteral("Informe a agência"));
    if (conta.isEmpty()) throw Excecao(QStringLiteral("Informe a conta corrente"));
    const bool existe = ValorInteiro(conexao.valor(
                            QStringLiteral("select count(*) from cheque where cheq_ban_id = :0 and coalesce(cheq_agencia, '') = :1"
                                           " and coalesce(cheq_ccorr, '') = :2 and cheq_numero = :3"),
                            QVariantList{banco, agencia, conta, numero}))
                        > 0;
    if (existe) throw Excecao(QStringLiteral("O cheque %1 já foi emitido nesta conta.").arg(numero));
    // Taken after the checks, so a refused cheque uses up no sequence number.
    const int id = ValorInteiro(conexao.valor(QStringLiteral("select nextval('seq_cheque')")));
    // The interest is stored as null when comJuros is false, which keeps a cheque without interest
    // recording apart from a payment whose interest was 0. An empty payee also becomes null.
    conexao.executar(QStringLiteral("insert into cheque (cheq_id,cheq_dlanc,cheq_funparcod,cheq_numero,cheq_valor,cheq_ban_id,cheq_agencia,"
                                    "cheq_ccorr,cheq_emitente,cheq_nominal,cheq_juros) values (:0,now(),:1,:2,:3,:4,:5,:6,:7,:8,:9)"),
                     QVariantList{id, ParceiroUsuarioLogado, numero, QVariant::fromValue(d.valor), banco, agencia, conta,
                                  d.emitente.trimmed().left(40), d.nominal.isEmpty() ? QVariant() : QVariant(d.nominal.left(254)),
                                  d.comJuros ? QVariant::fromValue(d.juros) : QVariant()});
    // the counter only moves forward
    conexao.executar(QStringLiteral("update cx set cxcheque = greatest(coalesce(cxcheque, 0), :0) where cxcod = :1"),
                     QVariantList{numero.toInt(), d.caixa});
    return id;
}

// The work runs in a fixed order: lock and add up the documents, compare the total with the
// cheque, issue the cheque, then link and update each document. The comparison uses the values
// read from the database under lock, not amounts held by the window.
int PagarComCheque(const TDadosChequeProprio &chequeDigitado, const QList<TDocumentoCheque> &documentos, TBancoDados *banco)
{
    const TConexaoServico conexao(banco);
    TTransacaoServico transacao(conexao, &chequeDigitado);
    struct Doc {
        TDocumentoCheque chave;
        Decimal valor;
    };
    QList<Doc> docs;
    Decimal total;
    for (const TDocumentoCheque &c : documentos) {
        // The row lock keeps status and value as read here until the transaction ends, so another
        // payment cannot take the same document in between.
        const auto q = conexao.abrir(QStringLiteral("select docv, doctipo, docsta, docdbai from doc where docempparcod = :0 and doccod = :1 for update"),
                                     QVariantList{c.empresa, c.documento});
        if (q->vazia()) throw Excecao(QStringLiteral("Documento %1 não encontrado.").arg(c.documento));
        const QString tipo = ValorTexto(q->valor(1)).trimmed();
        const QString sta = ValorTexto(q->valor(2)).trimmed();
        // Open means a payable type, no settlement date and none of the closing statuses. "AC" is
        // the status this function sets below, so a document already paid by a cheque is refused.
        const bool aberto = (tipo == QLatin1String("CPF") || tipo == QLatin1String("CPO")) && q->valor(3).isNull()
                            && !QStringList{QStringLiteral("RN"), QStringLiteral("BA"), QStringLiteral("EX"), QStringLiteral("AC")}.contains(sta);
        if (!aberto) throw Excecao(QStringLiteral("O documento %1 não está mais em aberto.").arg(c.documento));
        docs.append({c, ValorDecimal(q->valor(0))});
        total = total + docs.last().valor;
    }
    // An empty list ends here too. The check also protects the division by the total when the
    // interest is spread.
    if (total.ehZero()) throw Excecao(QStringLiteral("Selecione ao menos um documento."));
    TDadosChequeProprio cheque = chequeDigitado;
    // Forced on, so that the cheque row records the interest even when it is 0.
    cheque.comJuros = true;
    // Documents of 100.00 and 50.00 with a cheque of 153.00 need an interest of 3.00: 153.00 -
    // 3.00 = 150.00. Both sides are rounded to cents before they are compared.
    if (total.arredondado(2) != (cheque.valor - cheque.juros).arredondado(2))
        throw Excecao(QStringLiteral("Soma total das parcelas não confere com o valor do cheque."));
    const int tipoCheque = ValorInteiro(conexao.valor(QStringLiteral("select tccod from tc where tctdoc = 'CH' order by tccod limit 1")));
    if (tipoCheque <= 0) throw Excecao(QStringLiteral("Nenhum tipo de cobrança de cheque cadastrado."));
    const int id = EmitirChequeProprio(conexao, cheque);
    // Read back from the row because issuing normalized the number and cut the branch and account;
    // the documents must carry what was stored, not what was typed.
    const auto ch = conexao.abrir(QStringLiteral("select cheq_numero, cheq_ban_id, cheq_agencia, cheq_ccorr from cheque where cheq_id = :0"), id);
    Decimal distribuido;
    for (qsizetype i = 0; i < docs.size(); ++i) {
        const Doc &doc = docs[i];
        // the shares add up to the interest: the last one takes what rounding left
        const Decimal parte = i + 1 == docs.size() ? cheque.juros - distribuido
                                                   : (cheque.juros * doc.valor / total).arredondado(2);
        // Interest of 10.00 over three documents of 100.00 gives 3.33, 3.33 and, for the last,
        // 10.00 - 6.66 = 3.34.
        distribuido = distribuido + parte;
        // The link copies the document as it is before the payment, so it has to run before the
        // update below. The other way round it would keep "AC" and the cheque's own data, and a
        // cancellation would restore those.
        conexao.executar(QStringLiteral("insert into cheque_doc (chdoc_cheq_id,chdoc_docempparcod,chdoc_doccod,chdoc_docsta,chdoc_docdsta,"
                                        "chdoc_doctccod,chdoc_docnum,chdoc_docbancod,chdoc_docag,chdoc_doccc,chdoc_docjuros,chdoc_juros)"
                                        " select :0,docempparcod,doccod,docsta,docdsta,doctccod,docnum,docbancod,docag,doccc,docjuros,:1"
                                        " from doc where docempparcod = :2 and doccod = :3"),
                         QVariantList{id, QVariant::fromValue(parte), doc.chave.empresa, doc.chave.documento});
        // The share is added to the document's value, while docjuros is replaced by it; the former
        // docjuros survives only in the link.
        conexao.executar(QStringLiteral("update doc set docsta='AC', docdsta=now(), docnum=:0, doctccod=:1, docbancod=:2, docag=:3, doccc=:4,"
                                        " docv=docv + :5, docjuros=:6 where doccod=:7 and docempparcod=:8"),
                         QVariantList{ch->valor(0), tipoCheque, ch->valor(1), ch->valor(2), ch->valor(3), QVariant::fromValue(parte),
                                      QVariant::fromValue(parte), doc.chave.documento, doc.chave.empresa});
        conexao.executar(QStringLiteral("insert into docs (docsdocempparcod,docsdoccod,docsdocsta,docsd,docsfunparcod) values (:0,:1,'AC',now(),:2)"),
                         QVariantList{doc.chave.empresa, doc.chave.documento, ParceiroUsuarioLogado});
    }
    transacao.confirmar();
    return id;
}

// Goes over the documents twice: the first pass locks and checks all of them, the second restores
// them, so nothing is changed while a refusal is still possible.
void CancelarChequeProprio(int cheque, TBancoDados *banco)
{
    const TConexaoServico conexao(banco);
    TTransacaoServico transacao(conexao, &cheque);
    // Locking the cheque first makes two cancellations of the same cheque take turns.
    if (conexao.abrir(QStringLiteral("select cheq_id from cheque where cheq_id = :0 for update"), cheque)->vazia())
        throw Excecao(QStringLiteral("Cheque não encontrado."));
    // The ordering fixes the sequence in which the documents are locked below, the same for every
    // cancellation.
    const auto links = conexao.abrir(QStringLiteral("select chdoc_docempparcod, chdoc_doccod from cheque_doc where chdoc_cheq_id = :0"
                                                    " order by chdoc_docempparcod, chdoc_doccod"),
                                     cheque);
    QList<TDocumentoCheque> docs;
    for (links->primeiro(); !links->eof(); links->proximo())
        docs.append({ValorInteiro(links->valor(0)), ValorInteiro(links->valor(1))});
    for (const TDocumentoCheque &d : docs) {
        const QString sta = ValorTexto(conexao.valor(QStringLiteral("select docsta from doc where docempparcod = :0 and doccod = :1 for update"),
                                                     QVariantList{d.empresa, d.documento}))
                                .trimmed();
        if (sta == QLatin1String("RN") || sta == QLatin1String("BA") || sta == QLatin1String("EX"))
            throw Excecao(QStringLiteral("O documento %1 pago por este cheque já foi renegociado, baixado ou excluído.").arg(d.documento));
    }
    // The value is not copied back but reduced by the share: a document of 100.00 with a share of
    // 3.00 stood at 103.00 and returns to 100.00.
    for (const TDocumentoCheque &d : docs) {
        // what the document held before the payment; a former status never known is "LA" of its launch
        conexao.executar(QStringLiteral("update doc set docsta = coalesce(nullif(trim(l.chdoc_docsta), ''), 'LA'),"
                                        " docdsta = case when nullif(trim(l.chdoc_docsta), '') is null then doc.docdlan else l.chdoc_docdsta end,"
                                        " doctccod = l.chdoc_doctccod, docnum = l.chdoc_docnum, docbancod = l.chdoc_docbancod,"
                                        " docag = l.chdoc_docag, doccc = l.chdoc_doccc, docv = doc.docv - l.chdoc_juros,"
                                        " docjuros = coalesce(l.chdoc_docjuros, 0)"
                                        " from cheque_doc l where l.chdoc_cheq_id = :0 and l.chdoc_docempparcod = doc.docempparcod"
                                        " and l.chdoc_doccod = doc.doccod and doc.docempparcod = :1 and doc.doccod = :2"),
                         QVariantList{cheque, d.empresa, d.documento});
        // Takes back the history row that PagarComCheque added.
        conexao.executar(QStringLiteral("delete from docs where docsdocsta = 'AC' and docsdoccod = :0 and docsdocempparcod = :1"),
                         QVariantList{d.documento, d.empresa});
    }
    // Last on purpose: the restoring updates read the links of this cheque.
    conexao.executar(QStringLiteral("delete from cheque where cheq_id = :0"), cheque);
    transacao.confirmar();
}
