/*
 * Three opener callbacks sit in file-level std::function slots. A setter fills each slot, and the
 * matching call checks it before forwarding its arguments. An empty slot raises an Excecao, so the
 * setters must run before the first call. Only ExibirImagemProdutoEscolhido turns that exception
 * into a warning; the other calls let it reach their caller.
 */
#include "framework/forms/AberturaJanelasBalcao.h"

#include "framework/core/Excecao.h"
#include "framework/forms/Mensagem.h"

namespace {
AberturaAnaliseGrupoCliente g_analiseGrupo;
AberturaImagemProduto g_imagemProduto;
AberturaIncluirCesta g_incluirCesta;

[[noreturn]] void balcaoIndisponivel(const QString &janela)
{
    throw Excecao(janela + QStringLiteral(" não está disponível nesta instalação."));
}
} // namespace

void DefinirAberturaAnaliseGrupoCliente(AberturaAnaliseGrupoCliente abertura) { g_analiseGrupo = std::move(abertura); }
void DefinirAberturaImagemProduto(AberturaImagemProduto abertura) { g_imagemProduto = std::move(abertura); }
void DefinirAberturaIncluirCesta(AberturaIncluirCesta abertura) { g_incluirCesta = std::move(abertura); }

TAnaliseGrupoCliente AnalisarGrupoCliente(int cliente, QWidget *pai)
{
    if (!g_analiseGrupo) balcaoIndisponivel(QStringLiteral("A Análise do Cliente por grupo"));
    return g_analiseGrupo(cliente, pai);
}

void ExibirImagemProduto(int produto, QWidget *pai)
{
    if (!g_imagemProduto) balcaoIndisponivel(QStringLiteral("A imagem do produto"));
    g_imagemProduto(produto, pai);
}

void ExibirImagemProdutoEscolhido(int produto, QWidget *pai)
{
    // Zero and negative codes stop here, so the opener never runs for them.
    if (produto <= 0) {
        MostrarMensagem(QStringLiteral("Selecione um produto na busca de produto ou no grid de Itens do Pedido"), tmAdvertencia);
        return;
    }
    try {
        ExibirImagemProduto(produto, pai);
    } catch (const Excecao &e) {
        // Covers the Excecao of an empty slot and one raised inside the opener; exceptions of
        // other types still pass through.
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

bool IncluirCestaPedido(int empresa, int pedido, QWidget *pai)
{
    if (!g_incluirCesta) balcaoIndisponivel(QStringLiteral("A inclusão de cesta"));
    return g_incluirCesta(empresa, pedido, pai);
}
