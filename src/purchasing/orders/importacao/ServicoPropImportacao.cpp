/*
 * Loads, saves and excludes an import proposal held in memory. Saving and excluding both end in
 * Abrir, so what stays in memory is the stored state rather than what was typed.
 */
#include "purchasing/orders/importacao/ServicoPropImportacao.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"

void TDMPropImportacao::Abrir(int codigo)
{
    const bool estrangeiro = Proposta.fornecedorEstrangeiro;
    if (codigo > 0) {
        Proposta = LerPropostaImportacao(codigo, EmpresaAtual);
        // The OR lets a stored true win over a false in memory, never the reverse.
        Proposta.fornecedorEstrangeiro = Proposta.fornecedorEstrangeiro || estrangeiro;
    } else {
        Proposta = TPropostaImportacao();
        Proposta.fornecedorEstrangeiro = estrangeiro;
    }
    ObservacaoGuardada = Proposta.observacao;
}

void TServicoPropImportacao::Incluir()
{
    m_dm->Proposta = TPropostaImportacao();
    m_dm->Proposta.empresa = EmpresaAtual;
    m_dm->ObservacaoGuardada.clear();
}

void TServicoPropImportacao::Alterar()
{
    if (m_dm->Proposta.codigo <= 0) throw Excecao(QStringLiteral("Nenhuma proposta selecionada."));
}

QString TServicoPropImportacao::Gravar(const void *dono)
{
    // Saving works on a copy, so an exception leaves the proposal in memory as typed.
    TPropostaImportacao p = m_dm->Proposta;
    const QString erroCusto = GravarPropostaImportacao(p, dono);
    m_dm->Abrir(p.codigo);
    return erroCusto;
}

void TServicoPropImportacao::Excluir(const void *dono)
{
    const int codigo = m_dm->Proposta.codigo;
    // The status is read from the database, which catches an exclusion made after this proposal
    // was opened.
    if (ValorTexto(SelecionarValor(QStringLiteral("select pista from pi where picod = :0"), codigo)) == QLatin1String("EX"))
        throw Excecao(QStringLiteral("Esta proposta já está excluída."));
    ExcluirPropostaImportacao(codigo, EmpresaAtual, dono);
    m_dm->Abrir(codigo);
}
