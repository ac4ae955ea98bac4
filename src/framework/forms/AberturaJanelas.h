#pragma once
// Openers of windows that belong to later modules (print manager, document history, report
// viewer). The shared library only declares them; the owning module installs its opener
// once at start-up, so no earlier module includes a later module's header.
#include <QString>
#include <QStringList>
#include <functional>
#include <type_traits>

class QWidget;

// Answers whether something was printed (a layout written, a report shown or sent).
using AberturaGerenciadorImpressao = std::function<bool(const QString &chave, const QString &parametros)>;
using AberturaHistoricoDocumento = std::function<void(int documento)>;
// The price-book print with its "Livro" filled: one book code, or several.
using AberturaImpressaoLivroPreco = std::function<void(const QStringList &livros)>;
using AberturaVisualizadorRelatorio = std::function<QWidget *(const QString &endereco)>;
// The web report server's address of a report and its "NAME=value&" text (may raise).
using EnderecoRelatorioWeb = std::function<QString(const QString &relatorio, const QString &parametros)>;

void DefinirAberturaGerenciadorImpressao(AberturaGerenciadorImpressao abertura);
// An opener that does not answer counts every request as printed.
template <typename F>
    requires std::is_void_v<std::invoke_result_t<F, const QString &, const QString &>>
void DefinirAberturaGerenciadorImpressao(F abertura)
{
    DefinirAberturaGerenciadorImpressao(AberturaGerenciadorImpressao([abertura](const QString &chave, const QString &parametros) {
        abertura(chave, parametros);
        return true;
    }));
}
void DefinirAberturaHistoricoDocumento(AberturaHistoricoDocumento abertura);
void DefinirAberturaImpressaoLivroPreco(AberturaImpressaoLivroPreco abertura);
void DefinirAberturaVisualizadorRelatorio(AberturaVisualizadorRelatorio abertura);
void DefinirEnderecoRelatorioWeb(EnderecoRelatorioWeb endereco);

// The print manager, modal, for an operation key ("ROMANEIO", "MAPA_SEP_PED" ...) and its
// parameters (NAME=value pairs joined by "&"); true when something was printed.
bool AbrirGerenciadorImpressao(const QString &chave, const QString &parametros);
// The price-book print (the pricing windows), its "Livro" holding these books.
void AbrirImpressaoLivroPreco(const QStringList &livros);
// The history window of a receivable/payable document.
void MostrarHistoricoDocumento(int documento);
// Address of the report viewer for a report and its parameters (the installed builder's;
// empty without one). Raises when the report server is not configured.
QString EnderecoVisualizadorRelatorio(const QString &relatorio, const QString &parametros);
// The report viewer on that address, or nullptr when there is no address.
QWidget *AbrirVisualizadorRelatorio(const QString &relatorio, const QString &parametros);
