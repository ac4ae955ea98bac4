/*
 * Builds the query that lists open receivables by filter, and moves the chosen ones to another
 * portfolio. The list is only a snapshot, so the move trusts nothing but the code and company
 * pairs it receives: inside its transaction it reads each document again under a row lock before
 * writing. The confirmation comes after the whole loop, so one document refused by exception keeps
 * it from being reached for the entire batch.
 */
#include "finance/titles/documents/TransferenciaCarteira.h"

#include "finance/titles/documents/CondicoesDocumentos.h"
#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"

std::pair<QString, QVariantList> ConsultaTransfCart(const TFiltroTransfCart &f)
{
    QVariantList v;
    // Appends a value and returns its placeholder, keeping text and values in step: the first call
    // gives ":0", the second ":1". Call it in the order the pieces join the SQL; the shared
    // helpers receive the same list for that reason.
    const auto p = [&v](const QVariant &x) {
        v << x;
        return QStringLiteral(":%1").arg(v.size() - 1);
    };
    // The instalment is joined to the invoice only when filled: invoice 1234 with docparc 2 shows
    // "1234-2". Charge type, party and portfolio are inner joins, so a document lacking one of
    // them is not listed, while client and group may be missing.
    QString sql = QStringLiteral(
        "select cast('' as varchar(1)) as \"check\", docempparcod, doccod, docsta, docdsta, docfunparcod, doctipo, cast(docdlan as date) as docdlan,"
        " cast(docdvenc as date) as docdvenc, case when doctipo in ('CRC','CRO') and coalesce(docparc, '') <> ''"
        " then doc_notafiscal || '-' || docparc else doc_notafiscal end as doc_notafiscal, docdevparcod, pardes, docv, docnum, docnn, docbancod,"
        " docag, doccc, docobs, doctccod, tcdes, doc_conta_id, doc_cc_id, docdonocxcod, docdonousuparcod, docdonodt, doc_cart_codigo, cartdes as cart_descricao"
        " from doc join tc on doctccod = tccod join par on docdevparcod = parcod join carteiras on cartcod = doc_cart_codigo"
        " left join cli on cliparcod = parcod left join cliente_grupo on cli_cg_codigo = cg_codigo"
        " where doctipo in ('CRC','CRO') and docdbai is null and docsta in ('LA') and docempparcod = ");
    sql += p(f.empresa);
    if (!f.qualquerData) AcrescentarPeriodoDocumentos(sql, v, f.tipoData == 1 ? QStringLiteral("docdvenc") : QStringLiteral("docdlan"), f.de, f.ate);
    AcrescentarCondicoesDocumentos(sql, v, f.notaFiscal, f.documento, f.cliente, f.grupo, f.cobranca);
    if (f.carteira > 0) sql += QStringLiteral(" and doc_cart_codigo = ") + p(f.carteira);
    sql += QStringLiteral(" order by docdvenc, docnum");
    return {sql, v};
}

int TransferirCarteira(const QList<std::pair<int, int>> &documentos, int carteira, TBancoDados *banco)
{
    if (carteira <= 0) throw Excecao(QStringLiteral("Informe a carteira."));
    if (documentos.isEmpty()) throw Excecao(QStringLiteral("Selecione ao menos um Título."));
    TConexaoServico conexao(banco);
    if (ValorInteiro(conexao.valor(QStringLiteral("select count(*) from carteiras where cartcod = :0"), carteira)) == 0)
        throw Excecao(QStringLiteral("Carteira %1 não cadastrada.").arg(carteira));
    const int dono = 0;
    TTransacaoServico transacao(conexao, &dono);
    for (const auto &[codigo, empresa] : documentos) {
        const auto q = conexao.abrir(QStringLiteral("select docsta, docdbai, docnum from doc where doccod = :0 and docempparcod = :1 for update"),
                                     QVariantList{codigo, empresa});
        // The row may have changed since it was listed, so status and settlement are tested on the
        // locked read. When no row came back there is no docnum to show, and the message uses the
        // code instead.
        if (q->vazia() || q->texto(QStringLiteral("docsta")).trimmed() != QLatin1String("LA") || !q->nulo(QStringLiteral("docdbai")))
            throw Excecao(QStringLiteral("O Documento: %1 não está mais em aberto.").arg(q->vazia() ? QString::number(codigo) : q->texto(QStringLiteral("docnum"))));
        const QDateTime t = conexao.dataHoraServidor();
        conexao.executar(QStringLiteral("update doc set doc_cart_codigo = :0 where doccod = :1 and docempparcod = :2"), QVariantList{carteira, codigo, empresa});
        conexao.executar(QStringLiteral("insert into docs (docsdocempparcod, docsdoccod, docsdocsta, docsd, docsfunparcod) values (:0, :1, 'LA', :2, :3)"),
                         QVariantList{empresa, codigo, t, ParceiroUsuarioLogado});
    }
    transacao.confirmar();
    return int(documentos.size());
}
