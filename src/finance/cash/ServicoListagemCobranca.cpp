/*
 * Marks existing rows in batches: the listed flag on documents, the contract code on invoices.
 * Both functions return the number of rows the updates hit and confirm only at the end.
 */
#include "finance/cash/ServicoListagemCobranca.h"

#include "finance/titles/model/ConexaoServico.h"
#include "framework/core/Excecao.h"

int MarcarBoletosListados(const QList<int> &documentos, int empresa, TBancoDados *banco)
{
    if (documentos.isEmpty()) return 0;
    const TConexaoServico conexao(banco);
    TTransacaoServico transacao(conexao, &conexao);
    // Codes of another company match nothing, so the count can be lower than the list's size;
    // documents already flagged are counted again.
    const int feitos = conexao.executar(QStringLiteral("update doc set docimpresso = 'S' where doccod = any(cast(:0 as integer[])) and docempparcod = :1"),
                                        QVariantList{ArrayInteirosSQL(documentos), empresa});
    transacao.confirmar();
    return feitos;
}

int GravarContratoCobranca(const QList<TChaveNotaContrato> &notas, const QString &contrato, int empresa, TBancoDados *banco)
{
    const QString codigo = contrato.trimmed();
    if (codigo.isEmpty()) throw Excecao(QStringLiteral("Insira o código do contrato."));
    if (notas.isEmpty()) throw Excecao(QStringLiteral("Selecione ao menos uma nota fiscal."));
    const TConexaoServico conexao(banco);
    TTransacaoServico transacao(conexao, &conexao);
    int feitos = 0;
    for (const TChaveNotaContrato &n : notas) {
        // Tested row by row inside the transaction: a foreign invoice in third place also discards
        // the two updates before it.
        if (n.empresa != empresa) throw Excecao(QStringLiteral("A nota fiscal %1 não é da empresa atual.").arg(n.numero));
        feitos += conexao.executar(QStringLiteral("update nf set nf_numcontrato = :0 where nfempparcod = :1 and nfnum = :2 and nfserie = :3 and nfparcod = :4"),
                                   QVariantList{codigo, n.empresa, n.numero, n.serie, n.parceiro});
    }
    transacao.confirmar();
    return feitos;
}
