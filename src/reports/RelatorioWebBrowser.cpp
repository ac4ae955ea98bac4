/*
 * Builds the web address of a report and shows it in a maximized viewer window. A
 * TRelatorioWebBrowser keeps the server read at construction or by a later CarregarConfiguracao,
 * while the route installed by RegistrarRelatorioWeb reads it on every call; both get their
 * address from URLRelatorioWeb.
 */
#include "reports/RelatorioWebBrowser.h"

#include "framework/core/Excecao.h"
#include "framework/forms/AberturaJanelas.h"
#include "framework/session/Sessao.h"
#include "reports/FormNavegador.h"

TServidorRelatorios ServidorRelatorioWeb()
{
    TServidorRelatorios s = ServidorRelatorios(EmpresaAtual);
    if (s.host.isEmpty()) throw Excecao(kMensagemJasperNaoConfigurado);
    return s;
}

QUrl URLRelatorioWeb(const TServidorRelatorios &servidor, const QString &relatorio, const QString &consulta)
{
    TServidorRelatorios s = servidor;
    if (s.caminho.isEmpty()) s.caminho = kCaminhoRelatorioWeb;
    // Trailing separators are cut so that none ends the address: "formato=pdf&" becomes
    // "formato=pdf", and a query of nothing but "&" leaves the report name as the only pair.
    QString resto = consulta;
    while (resto.endsWith(u'&')) resto.chop(1);
    const QString nome = ConsultaRelatorio({{QStringLiteral("relatorio"), relatorio}});
    const QUrl url = URLServidorRelatorio(s, resto.isEmpty() ? nome : nome + u'&' + resto);
    if (!url.isValid()) throw Excecao(QStringLiteral("Parâmetros inválidos para o relatório ") + relatorio + u'.');
    return url;
}

TRelatorioWebBrowser::TRelatorioWebBrowser(const QString &relatorio) : TRelatorioJasper(relatorio) { CarregarConfiguracao(); }

void TRelatorioWebBrowser::CarregarConfiguracao() { m_servidor = ServidorRelatorioWeb(); }

QUrl TRelatorioWebBrowser::MontarURL(int formato) const
{
    static const char *const formatos[] = {"pdf", "xls", "html"};
    QList<QPair<QString, QString>> pares;
    // Code 1 takes index 0, "pdf", and code 3 takes index 2, "html"; the range test also keeps the
    // index inside the array.
    if (formato >= 1 && formato <= 3) pares.append({QStringLiteral("formato"), QString::fromLatin1(formatos[formato - 1])});
    pares += Parametros();
    return URLRelatorioWeb(m_servidor, Relatorio(), ConsultaRelatorio(pares));
}

TFormNavegador *TRelatorioWebBrowser::Exibir(int formato) const
{
    auto *f = new TFormNavegador;
    f->showMaximized();
    f->Navegar(MontarURL(formato));
    return f;
}

void RegistrarRelatorioWeb()
{
    DefinirEnderecoRelatorioWeb([](const QString &relatorio, const QString &parametros) {
        return URLRelatorioWeb(ServidorRelatorioWeb(), relatorio, parametros).toString(QUrl::FullyEncoded);
    });
    DefinirAberturaVisualizadorRelatorio([](const QString &endereco) -> QWidget * {
        auto *f = new TFormNavegador;
        f->showMaximized();
        // Strict parsing suits the fully encoded text the function above returns: nothing in it is
        // repaired or encoded again.
        f->Navegar(QUrl(endereco, QUrl::StrictMode));
        return f;
    });
}
