/*
 * Groups open receivables into numbered batches, cancels a batch, moves documents between
 * portfolios and draws the printed batch. doc.docbordcod carries the link: 0 means free, another
 * number is the batch that holds the document. The changing functions test their input, open a
 * transaction, update, compare the number of rows touched with the number expected, and reach
 * confirmar just when they agree; a throw before it leaves nothing changed. The printed page reads
 * the linked documents again but takes its count and total from the caller's parameters.
 */
#include "finance/cash/ServicoBordero.h"

#include "finance/titles/model/ConexaoServico.h"
#include "framework/core/Excecao.h"
#include "framework/data/DataSet.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/output/ImpressaoRAV.h"
#include "framework/session/Sessao.h"

#include <QTextDocument>

int CriarBordero(int empresa, int responsavel, const QList<int> &documentos, int usuario, const QString &observacao, TBancoDados *banco)
{
    if (documentos.isEmpty()) throw Excecao(QStringLiteral("Selecione pelo menos um documento!"));
    if (responsavel <= 0) throw Excecao(QStringLiteral("Informe o responsável pelo borderô."));
    const TConexaoServico conexao(banco);
    TTransacaoServico transacao(conexao, &conexao);
    // The code is drawn before the insert because the header and the documents both need it. A
    // sequence does not go back when a transaction is undone, so a refused batch leaves a gap in
    // the numbering.
    const int codigo = ValorInteiro(conexao.valor(QStringLiteral("select nextval('bordero_bordcod_seq')")));
    conexao.executar(QStringLiteral("insert into bordero (bordcod, bordempparcod, bordcadusuparcod, bordcadhorario, bordacao, bordsta,"
                                    " bordrespparcod, bordobs) values (:0, :1, :2, localtimestamp, :3, 'AA', :4, :5)"),
                     QVariantList{codigo, empresa, usuario, QStringLiteral("INSERÇÃO DE BORDERÔ"), responsavel,
                                  observacao.trimmed().isEmpty() ? QVariant() : QVariant(observacao.trimmed())});
    // The tests for free, unsettled and receivable sit in the update itself, so a document taken
    // since the list was shown is simply not touched and shows up in the count.
    const int feitos = conexao.executar(QStringLiteral("update doc set docbordcod = :0 where doccod = any(cast(:1 as integer[])) and docempparcod = :2"
                                                       " and docbordcod = 0 and docdbai is null and doctipo in ('CRC','CRO')"),
                                        QVariantList{codigo, ArrayInteirosSQL(documentos), empresa});
    // With three documents marked and two updated, the whole batch is refused. A code given twice
    // also ends here, since it counts twice in the list but updates one row.
    if (feitos != documentos.size())
        throw Excecao(QStringLiteral("Um dos documentos marcados já está em outro borderô ou foi baixado; selecione novamente."));
    transacao.confirmar();
    return codigo;
}

void ExcluirBordero(int empresa, int bordero, int usuario, TBancoDados *banco)
{
    const TConexaoServico conexao(banco);
    TTransacaoServico transacao(conexao, &conexao);
    // A batch with no company recorded is treated as the caller's own, which is why empresa is
    // bound twice. The test on 'AA' makes a second cancellation touch no row.
    const int feitos = conexao.executar(QStringLiteral("update bordero set bordsta = 'EX', bordaltusuparcod = :0, bordalthorario = localtimestamp"
                                                       " where bordcod = :1 and bordsta = 'AA' and coalesce(bordempparcod, :2) = :3"),
                                        QVariantList{usuario, bordero, empresa, empresa});
    if (feitos != 1) throw Excecao(QStringLiteral("O borderô %1 não está ativo.").arg(bordero));
    // Back to 0, the value CriarBordero looks for. The count is not tested, since a batch may have
    // no documents left.
    conexao.executar(QStringLiteral("update doc set docbordcod = 0 where docbordcod = :0 and docempparcod = :1"), QVariantList{bordero, empresa});
    transacao.confirmar();
}

Decimal ValorTotalBordero(int empresa, int bordero)
{
    // The sum of no rows is null; coalesce turns it into 0 for an empty or unknown batch.
    return ValorDecimal(SelecionarValor(QStringLiteral("select coalesce(sum(docv), 0) from doc where docbordcod = :0 and docempparcod = :1"),
                                        QVariantList{bordero, empresa}));
}

void TransferirCarteira(const QList<int> &documentos, int carteira, int empresa, int funcionario, TBancoDados *banco)
{
    if (carteira <= 0) throw Excecao(QStringLiteral("Selecione uma Carteira Destino para os documentos selecionados."));
    if (documentos.isEmpty()) throw Excecao(QStringLiteral("Selecione ao menos um documento."));
    const TConexaoServico conexao(banco);
    TTransacaoServico transacao(conexao, &conexao);
    // The destination is looked up first, so a wrong code gets its own message and no document is
    // stamped with it.
    if (conexao.abrir(QStringLiteral("select 1 from carteiras where cartcod = :0"), carteira)->vazia())
        throw Excecao(QStringLiteral("Carteira %1 não encontrada.").arg(carteira));
    // Neither status nor type is tested here: a settled document moves too. As in CriarBordero, a
    // repeated code makes the count differ and refuses the move.
    const int feitos = conexao.executar(QStringLiteral("update doc set doc_cart_codigo = :0 where doccod = any(cast(:1 as integer[])) and docempparcod = :2"),
                                        QVariantList{carteira, ArrayInteirosSQL(documentos), empresa});
    if (feitos != documentos.size()) throw Excecao(QStringLiteral("Um dos documentos marcados não foi encontrado; selecione novamente."));
    // The history is copied from doc inside the same transaction, so a move and its history rows
    // are kept or lost together. The update above leaves docsta alone, so the status recorded is
    // the one the document already had.
    conexao.executar(QStringLiteral("insert into docs (docsdocempparcod, docsdoccod, docsdocsta, docsd, docsfunparcod)"
                                    " select docempparcod, doccod, docsta, localtimestamp, :0 from doc where doccod = any(cast(:1 as integer[]))"
                                    " and docempparcod = :2"),
                     QVariantList{funcionario, ArrayInteirosSQL(documentos), empresa});
    transacao.confirmar();
}

QString ValorTotalBorderoTexto(int empresa, int bordero) { return ValorTotalBordero(empresa, bordero).paraTextoBR(2); }

namespace {

QString CelulaBordero(const QString &t, bool direita = false, bool negrito = false)
{
    // Text is escaped here, so callers pass it raw; escaping it beforehand would print the
    // entities. The four parts go into one arg call, which fills them in a single pass, so a "%1"
    // inside a client's name stays as typed.
    return QStringLiteral("<td%1>%2%3%4</td>")
        .arg(direita ? QStringLiteral(" align=\"right\"") : QString(), negrito ? QStringLiteral("<b>") : QString(), t.toHtmlEscaped(),
             negrito ? QStringLiteral("</b>") : QString());
}

std::unique_ptr<QTextDocument> DocumentoBordero(const TParametrosRAV &p)
{
    const int codigo = p.Valor(QStringLiteral("BORDCOD")).toInt();
    TDataSet ds(QStringLiteral("select docdvenc, docdevparcod, pardes, doc_notafiscal, docnum, docv, docsta from doc left join par on parcod = docdevparcod"
                               " where docbordcod = :0 and docempparcod = :1 order by docdvenc, docnum"));
    // The batch code comes from the report's parameters but the company from the session, so a
    // batch of another company prints without lines.
    ds.definirParametros(QVariantList{codigo, EmpresaAtual});
    ds.abrir();
    QString html = QStringLiteral("<h3>%1</h3><p>%2</p>").arg(p.Valor(QStringLiteral("EMPRESA")).toHtmlEscaped(),
                                                               QStringLiteral("BORDERÔ DE DOCUMENTOS Nº %1").arg(codigo));
    html += QStringLiteral("<p>Destinatário: %1<br>Emitido por: %2</p>")
                .arg(p.Valor(QStringLiteral("rcades")).toHtmlEscaped(), p.Valor(QStringLiteral("fundes")).toHtmlEscaped());
    html += QStringLiteral("<table width=\"100%\" cellspacing=\"2\"><tr>") + CelulaBordero(QStringLiteral("Dt.Venc"), false, true) +
            CelulaBordero(QStringLiteral("Cliente"), false, true) + CelulaBordero(QStringLiteral("N.Fiscal"), false, true) +
            CelulaBordero(QStringLiteral("Doc/Cheque"), false, true) + CelulaBordero(QStringLiteral("Valor"), true, true) + QStringLiteral("</tr>");
    for (ds.primeiro(); !ds.eof(); ds.proximo())
        html += QStringLiteral("<tr>") + CelulaBordero(ds.campo(QStringLiteral("docdvenc")).data().toString(QStringLiteral("dd/MM/yyyy"))) +
                CelulaBordero(ds.campo(QStringLiteral("docdevparcod")).texto() + QStringLiteral(" - ") + ds.campo(QStringLiteral("pardes")).texto()) +
                CelulaBordero(ds.campo(QStringLiteral("doc_notafiscal")).texto()) + CelulaBordero(ds.campo(QStringLiteral("docnum")).texto()) +
                CelulaBordero(ds.campo(QStringLiteral("docv")).decimal().paraTextoBR(2), true) + QStringLiteral("</tr>");
    // Count and total are printed as received, not added up from the rows above. The caller must
    // compute them for the same BORDCOD, the total with ValorTotalBorderoTexto.
    html += QStringLiteral("</table><p>Quantidade de títulos: %1 &nbsp;&nbsp; Valor total: %2</p>")
                .arg(p.Valor(QStringLiteral("qtdeTitulos")).toHtmlEscaped(), p.Valor(QStringLiteral("valorTotal")).toHtmlEscaped());
    auto doc = std::make_unique<QTextDocument>();
    doc->setHtml(html);
    return doc;
}

} // namespace

void RegistrarRelatorioBordero()
{
    // The drawing function is handed over, not called: the query runs when the report is drawn, so
    // the page shows the documents as they are then.
    RegistrarRelatorioRAV(QStringLiteral("BorderoDoc"), {QStringLiteral("Borderô de Documentos"), QPageLayout::Portrait, DocumentoBordero});
}
