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
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(servidor.host);
    if (!url.isValid()) throw Excecao(QStringLiteral("Endereço do servidor de relatórios inválido: ") + servidor.host);
    if (servidor.porta > 0) url.setPort(servidor.porta);
    QString caminho = servidor.caminho.isEmpty() ? kCaminhoRelatorioWeb : servidor.caminho;
    caminho.replace(u'\\', u'/');
    if (!caminho.startsWith(u'/')) caminho.prepend(u'/');
    url.setPath(caminho);
    QString texto = QStringLiteral("relatorio=") + QString::fromLatin1(QUrl::toPercentEncoding(relatorio));
    QString resto = consulta;
    while (resto.endsWith(u'&')) resto.chop(1);
    if (!resto.isEmpty()) texto += u'&' + resto;
    url.setQuery(texto, QUrl::StrictMode);
    if (!url.isValid()) throw Excecao(QStringLiteral("Parâmetros inválidos para o relatório ") + relatorio + u'.');
    return url;
}

TRelatorioWebBrowser::TRelatorioWebBrowser(const QString &relatorio) : TRelatorioJasper(relatorio) { CarregarConfiguracao(); }

void TRelatorioWebBrowser::CarregarConfiguracao() { m_servidor = ServidorRelatorioWeb(); }

QUrl TRelatorioWebBrowser::MontarURL(int formato) const
{
    static const char *const formatos[] = {"pdf", "xls", "html"};
    QStringList partes;
    auto par = [&partes](const QString &nome, const QString &valor) {
        partes << QString::fromLatin1(QUrl::toPercentEncoding(nome) + '=' + QUrl::toPercentEncoding(valor));
    };
    if (formato >= 1 && formato <= 3) par(QStringLiteral("formato"), QString::fromLatin1(formatos[formato - 1]));
    for (const auto &[nome, valor] : Parametros()) par(nome, valor);
    return URLRelatorioWeb(m_servidor, Relatorio(), partes.join(u'&'));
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
        f->Navegar(QUrl(endereco, QUrl::StrictMode));
        return f;
    });
}
