/*
 * Decides what may be done with a payable title by counting its documents per status, and cancels
 * the title on request. The two gates share one count and only read, so their answer holds for the
 * moment of the click; the removal takes its own locks and tests the documents again. Its checks
 * all come before its first write.
 */
#include "finance/titles/payables/AcoesTituloPagar.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"

namespace {

// How many documents of the title are in each group: alive for a change, settled, open for settlement.
struct TStatusDocsCPag {
    // The groups overlap: an "LA" document counts in both vivos and abertos, a "CS" one in vivos
    // alone, an "EX" one in none.
    int vivos = 0, baixados = 0, abertos = 0;
};

TStatusDocsCPag StatusDocumentosCPag(int empresa, int titulo)
{
    // An aggregate without group by returns one row even for a title without documents, which then
    // reads as three zeros.
    const auto q = TConexaoServico().abrir(
        QStringLiteral("select count(*) filter (where docsta not in ('EX','BA')) as vivos, count(*) filter (where docsta = 'BA') as baixados,"
                       " count(*) filter (where docsta in ('LA','AN')) as abertos"
                       " from cde join doc on doccod = cdedoccod and docempparcod = cdecprpgcprempparcod"
                       " where cdecprpgcprcod = :0 and cdecprpgcprempparcod = :1"),
        QVariantList{titulo, empresa});
    return {int(q->grande(QStringLiteral("vivos"))), int(q->grande(QStringLiteral("baixados"))), int(q->grande(QStringLiteral("abertos")))};
}

} // namespace

TAcaoAlterarCPag AcaoAlterarTituloPagar(int empresa, int titulo)
{
    const auto s = StatusDocumentosCPag(empresa, titulo);
    // The order decides mixed titles: one "LA" and one "BA" give Renegociar, "BA" alone gives
    // JaBaixado, no document or just "EX" gives Editar.
    if (s.vivos > 0) return TAcaoAlterarCPag::Renegociar;
    if (s.baixados > 0) return TAcaoAlterarCPag::JaBaixado;
    return TAcaoAlterarCPag::Editar;
}

TAcaoBaixarCPag AcaoBaixarTituloPagar(int empresa, int titulo)
{
    const auto s = StatusDocumentosCPag(empresa, titulo);
    if (s.abertos > 0) return TAcaoBaixarCPag::Baixar;
    if (s.baixados > 0) return TAcaoBaixarCPag::JaBaixado;
    return TAcaoBaixarCPag::Nada;
}

void ExcluirTituloPagar(int empresa, int titulo, TBancoDados *banco)
{
    TConexaoServico conexao(banco);
    // A free function has no this to name as the transaction's owner, so the address of this local
    // stands in for it.
    const int dono = 0;
    TTransacaoServico transacao(conexao, &dono);
    if (conexao.abrir(QStringLiteral("select cprcod from cpr where cprempparcod = :0 and cprcod = :1 for update"), QVariantList{empresa, titulo})->vazia())
        throw Excecao(QStringLiteral("Título %1 não encontrado.").arg(titulo));
    const auto docs = conexao.abrir(QStringLiteral("select doccod, docsta from cde join doc on doccod = cdedoccod and docempparcod = cdecprpgcprempparcod"
                                                   " where cdecprpgcprempparcod = :0 and cdecprpgcprcod = :1 order by doccod for update of doc"),
                                    QVariantList{empresa, titulo});
    QList<int> abertos;
    for (docs->primeiro(); !docs->eof(); docs->proximo()) {
        const QString status = docs->texto(QStringLiteral("docsta")).trimmed();
        if (status == QLatin1String("BA")) throw Excecao(MensagemExclusaoTituloPagarBaixado);
        const int doc = docs->inteiro(QStringLiteral("doccod"));
        // A document linked to the title by two cde rows comes back twice; keeping it once gives
        // it a single history row.
        if (status == QLatin1String("LA") && !abertos.contains(doc)) abertos << doc;
    }
    const QDateTime agora = conexao.dataHoraServidor();
    for (int doc : abertos) {
        conexao.executar(QStringLiteral("insert into docs (docsdocempparcod, docsdoccod, docsdocsta, docsd, docsfunparcod) values (:0, :1, 'EX', :2, :3)"),
                         QVariantList{empresa, doc, agora, ParceiroUsuarioLogado});
        conexao.executar(QStringLiteral("update doc set docsta = 'EX', docdsta = :0 where doccod = :1 and docempparcod = :2"),
                         QVariantList{agora, doc, empresa});
    }
    conexao.executar(QStringLiteral("update cprpg set cprpgsta = 'X' where cprpgcprcod = :0 and cprpgcprempparcod = :1"), QVariantList{titulo, empresa});
    transacao.confirmar();
}
