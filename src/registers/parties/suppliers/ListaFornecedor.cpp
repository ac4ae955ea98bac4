/*
 * Ties a cached dataset to one supplier: Abrir binds the parameters and reopens it, edits gather
 * in the cache, and Aplicar stamps the supplier's code on the rows before sending the pending ones
 * to the database. Aplicar does nothing on a list that is closed or has no pending updates.
 */
#include "registers/parties/suppliers/ListaFornecedor.h"

#include "framework/data/GravacaoRegistro.h"
#include "framework/session/Sessao.h"

TListaFornecedor::TListaFornecedor(const QString &nome, const QString &sql, const TAtualizacaoSQL &atualizacao,
                                   const QString &campoFornecedor, bool porEmpresa)
    : Q(sql), Ds(&Q), CampoFornecedor(campoFornecedor), PorEmpresa(porEmpresa)
{
    Q.nome = nome;
    Q.atualizacao() = atualizacao;
    Ds.definirAutoEdicao(false);
}

void TListaFornecedor::Abrir(int fornecedor)
{
    m_fornecedor = fornecedor;
    Q.fechar();
    if (PorEmpresa) Q.definirParametros(QVariantList{EmpresaAtual, fornecedor});
    else Q.definirParametro(0, fornecedor);
    Q.abrir();
}

void TListaFornecedor::GravarPendente()
{
    if (Q.ativo() && Q.editando()) Q.gravar();
}

void TListaFornecedor::Aplicar(int fornecedor)
{
    if (!Q.ativo()) return;
    GravarPendente();
    if (!Q.atualizacoesPendentes()) return;
    const qint64 atual = Q.marcador();
    {
        TControlesDesabilitados desabilitados(Q);
        for (Q.primeiro(); !Q.eof(); Q.proximo()) {
            TCampo &f = Q.campo(CampoFornecedor);
            // Rows that already carry the code are skipped, so that they do not become pending
            // updates without a change.
            if (f.inteiro() == fornecedor) continue;
            Q.editar();
            f.definirValor(fornecedor);
            Q.gravar();
        }
        if (atual) Q.irParaMarcador(atual);
    }
    m_fornecedor = fornecedor;
    AplicarAtualizacoesTransacao(&Ds);
}
