/*
 * Keeps two replaceable openers, one for the settlement window and one for the instalment split
 * dialog, and forwards each call to the one installed, raising a message when there is none.
 */
#include "finance/titles/AberturaJanelasFinanceiro.h"

#include "framework/core/Excecao.h"

namespace {
AberturaBaixaTitulos &AberturaBaixa()
{
    // Built on first use, so an opener can be installed at any point of start-up without depending
    // on the order of static initialisation.
    static AberturaBaixaTitulos abertura;
    return abertura;
}
AberturaDivisaoParcelas &AberturaDivisao()
{
    static AberturaDivisaoParcelas abertura;
    return abertura;
}
} // namespace

void DefinirAberturaBaixaTitulos(AberturaBaixaTitulos abertura) { AberturaBaixa() = std::move(abertura); }
void DefinirAberturaDivisaoParcelas(AberturaDivisaoParcelas abertura) { AberturaDivisao() = std::move(abertura); }

void AbrirBaixaTitulos(const TPredefinicaoBaixa &predefinicao)
{
    if (!AberturaBaixa()) throw Excecao(QStringLiteral("A baixa de títulos não está disponível nesta versão do Zorvane."));
    AberturaBaixa()(predefinicao);
}

TDivisaoParcelas PerguntarDivisaoParcelas(QWidget *pai)
{
    if (!AberturaDivisao()) throw Excecao(QStringLiteral("A divisão de parcelas não está disponível nesta versão do Zorvane."));
    return AberturaDivisao()(pai);
}
