/*
 * Sends a report request along one of two paths. ExibirRelatorio turns the parameters into
 * name=value texts for the local viewer, while AbrirLeitorRelatorios finds the company's server
 * with ServidorRelatorios, builds an address with URLRelatorio and starts a separate reader
 * program on it. RegistrarVisualizadorRelatorios installs the first path and the web route.
 */
#include "reports/VisualizadorRelatorios.h"

#include "reports/ExecucaoJasperViewer.h"
#include "reports/RelatorioWebBrowser.h"

#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/DadosConexao.h"
#include "framework/output/LeitorGerencial.h"
#include "framework/core/Excecao.h"
#include "framework/session/RegistroWindows.h"
#include "framework/session/Sessao.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

TServidorRelatorios ServidorRelatorios(int empresa)
{
    const QVariantList v =
        SelecionarValor(QStringLiteral("select conf_jasper_ip, conf_jasper_porta, conf_jasper_caminho from conf where confempparcod = :0"),
                        empresa)
            .toList();
    TServidorRelatorios s;
    // A company without a settings row gives an empty list, and value() then yields null variants
    // instead of failing, so the host falls through to the database server below.
    s.host = ValorTexto(v.value(0)).trimmed();
    s.porta = ValorInteiro(v.value(1));
    s.caminho = ValorTexto(v.value(2)).trimmed();
    // a database reached through a local socket gives no host to the report server
    if (s.host.isEmpty() && !ServidorBanco.startsWith(u'/')) s.host = ServidorBanco.trimmed();
    return s;
}

QUrl URLRelatorio(const TRelatorioJasper &relatorio, int formato, const TServidorRelatorios &servidor)
{
    static const char *const formatos[] = {"VIS", "PDF", "XLS", "HTML", "TXT", "CSV", "DOCX", "IMPR"};
    // The limits match the eight names above: 0 gives "VIS" and 7 gives "IMPR". Checking first
    // keeps the array index valid.
    if (formato < 0 || formato > 7) throw Excecao(QStringLiteral("Formato de relatório inválido: ") + QString::number(formato));
    if (servidor.host.isEmpty())
        throw Excecao(QStringLiteral("O servidor de relatórios não está configurado (Configurações do Sistema, \"Relatórios Jasper\")."));
    QList<QPair<QString, QString>> pares{{QStringLiteral("relatorio"), relatorio.Relatorio()},
                                         {QStringLiteral("formato"), QString::fromLatin1(formatos[formato])}};
    pares += relatorio.Parametros();
    return URLServidorRelatorio(servidor, ConsultaRelatorio(pares));
}

void ExibirRelatorio(const TRelatorioJasper &relatorio, int formato)
{
    QStringList pares;
    for (const auto &[nome, valor] : relatorio.Parametros()) pares << nome + u'=' + valor;
    ExecutarJasperViewer(relatorio.Relatorio(), pares, FormatoJasperParaTexto(formato), QStringLiteral("N"));
}

void AbrirLeitorRelatorios(const TRelatorioJasper &relatorio, int formato)
{
    const QUrl url = URLRelatorio(relatorio, formato, ServidorRelatorios(EmpresaAtual));
    const QString programa = ProgramaVisualizador();
    const QFileInfo info(programa);
    // Checked before the start so that a missing program gets its own message, apart from one that
    // exists but fails to launch.
    if (!info.isFile() || !info.isExecutable())
        throw Excecao(MensagemVisualizadorAusente(programa));
    // The reader runs detached, so it outlives this program and only a failed launch is noticed
    // here. Its working folder is the one that holds the program.
    if (!QProcess::startDetached(programa, {url.toString(QUrl::FullyEncoded)}, info.absolutePath()))
        throw Excecao(QStringLiteral("Não foi possível iniciar o visualizador de relatórios: ") + QDir::toNativeSeparators(programa));
}

void RegistrarVisualizadorRelatorios()
{
    RegistrarRelatorioWeb();
    DefinirExecutorJasperViewer(IniciarJasperViewer);
    DefinirExibidorRelatorio(ExibirRelatorio);
}
