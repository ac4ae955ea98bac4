/*
 * Holds one replaceable function per window and forwards each request to it, so callers need not
 * know the module that implements the window. The functions must be installed before the first
 * request. A missing one raises an error for the print manager, price book and history, while the
 * report viewer answers with an empty address or a null pointer.
 */
#include "framework/forms/AberturaJanelas.h"

#include "framework/core/Excecao.h"

namespace {
// These start empty, and installing again replaces the previous function.
AberturaGerenciadorImpressao g_gerenciador;
AberturaHistoricoDocumento g_historico;
AberturaImpressaoLivroPreco g_livroPreco;
AberturaVisualizadorRelatorio g_visualizador;
EnderecoRelatorioWeb g_enderecoWeb;

[[noreturn]] void indisponivel(const QString &janela)
{
    throw Excecao(janela + QStringLiteral(" não está disponível nesta instalação."));
}
} // namespace

void DefinirAberturaGerenciadorImpressao(AberturaGerenciadorImpressao abertura) { g_gerenciador = std::move(abertura); }
void DefinirAberturaHistoricoDocumento(AberturaHistoricoDocumento abertura) { g_historico = std::move(abertura); }
void DefinirAberturaImpressaoLivroPreco(AberturaImpressaoLivroPreco abertura) { g_livroPreco = std::move(abertura); }
void DefinirAberturaVisualizadorRelatorio(AberturaVisualizadorRelatorio abertura) { g_visualizador = std::move(abertura); }
void DefinirEnderecoRelatorioWeb(EnderecoRelatorioWeb endereco) { g_enderecoWeb = std::move(endereco); }

bool AbrirGerenciadorImpressao(const QString &chave, const QString &parametros)
{
    // Without this test, calling an empty std::function would throw std::bad_function_call instead
    // of a message naming the window.
    if (!g_gerenciador) indisponivel(QStringLiteral("O Gerenciador de Impressão"));
    return g_gerenciador(chave, parametros);
}

void AbrirImpressaoLivroPreco(const QStringList &livros)
{
    if (!g_livroPreco) indisponivel(QStringLiteral("A Impressão de Tabela de Preço"));
    g_livroPreco(livros);
}

void MostrarHistoricoDocumento(int documento)
{
    if (!g_historico) indisponivel(QStringLiteral("O Histórico do Documento"));
    g_historico(documento);
}

QString EnderecoVisualizadorRelatorio(const QString &relatorio, const QString &parametros)
{
    return g_enderecoWeb ? g_enderecoWeb(relatorio, parametros) : QString();
}

QWidget *AbrirVisualizadorRelatorio(const QString &relatorio, const QString &parametros)
{
    // The address is built before the viewer is tested, so an error raised by the builder reaches
    // the caller even with no viewer installed.
    const QString endereco = EnderecoVisualizadorRelatorio(relatorio, parametros);
    if (endereco.isEmpty() || !g_visualizador) return nullptr;
    return g_visualizador(endereco);
}
