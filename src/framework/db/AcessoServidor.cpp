/*
 * Reads the server clock through a query, and resolves the folders and IPv4 address of the
 * workstation. The folder functions build on one another: the incoming XML path starts from the
 * company's installation folder and is made level by level through CriarPasta, whose empty result
 * stops the chain.
 */
#include "framework/db/AcessoServidor.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHostInfo>
#include <QNetworkInterface>
#include <QStandardPaths>

QDateTime DataHoraServidor()
{
    // PostgreSQL fixes localtimestamp at the start of the transaction, so repeated calls inside
    // one transaction give the same time.
    TConsulta q(QStringLiteral("select localtimestamp as data;"));
    q.abrir();
    return q.dataHora(QStringLiteral("data"));
}

namespace {
// Holds the override behind a reference, so the setter writes the same string the getter reads;
// setting it empty brings back the executable's folder.
QString &pastaProgramaDefinida()
{
    static QString p;
    return p;
}
} // namespace

QString PastaPrograma()
{
    return pastaProgramaDefinida().isEmpty() ? QCoreApplication::applicationDirPath() : pastaProgramaDefinida();
}

void DefinirPastaPrograma(const QString &pasta) { pastaProgramaDefinida() = pasta; }

QString PastaAreaTrabalho()
{
    QCoreApplication::processEvents();
    QString p = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!p.isEmpty()) QDir().mkpath(p);
    return p;
}

QString CriarPasta(const QString &caminho)
{
    if (caminho.isEmpty()) return {};
    QDir d;
    // mkdir makes a single level, so the parent must already exist; an existing plain file passes
    // this test and is refused by the isDir check below.
    if (!d.exists(caminho) && !d.mkdir(caminho)) return {};
    return QFileInfo(caminho).isDir() ? caminho : QString();
}

QString PastaInstalacaoEmpresa(int empresa)
{
    const QString pasta =
        ValorTexto(SelecionarValor(QStringLiteral("select confdirinst from conf where confempparcod = :0"), empresa)).trimmed();
    if (pasta.isEmpty() || QDir::isAbsolutePath(pasta)) return pasta;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(pasta);
}

QString PastaXMLEntrada(const QDate &data)
{
    static const char *meses[] = {"Janeiro", "Fevereiro", "Março", "Abril", "Maio", "Junho",
                                  "Julho", "Agosto", "Setembro", "Outubro", "Novembro", "Dezembro"};
    QString base = PastaInstalacaoEmpresa(EmpresaAtual);
    if (base.isEmpty()) base = QDir::rootPath();
    while (base.endsWith(u'/') && base.size() > 1) base.chop(1);
    // Root becomes empty because the next step adds its own slash: "/" gives "/XML_AUTOMATICO",
    // while "/dados//" was already cut to "/dados".
    if (base == QLatin1String("/")) base.clear();
    // a folder under the user's data folder may not exist yet
    else if (!QDir(base).exists()) QDir().mkpath(base);
    QString p = base + QStringLiteral("/XML_AUTOMATICO");
    if (CriarPasta(p).isEmpty()) return {};
    p += u'/' + QString::number(EmpresaAtual);
    if (CriarPasta(p).isEmpty()) return {};
    p += u'/' + QString::number(data.year()).rightJustified(4, u'0');
    if (CriarPasta(p).isEmpty()) return {};
    // Months count from 1 and the array from 0: March, 3, reads index 2. The names are UTF-8
    // because of the "ç".
    p += u'/' + QString::fromUtf8(meses[data.month() - 1]);
    if (CriarPasta(p).isEmpty()) return {};
    p += QStringLiteral("/ENTRADAS");
    return CriarPasta(p);
}

void ApagarArquivosMB(const QString &pasta)
{
    QDir d(pasta.isEmpty() ? PastaPrograma() : pasta);
    const QStringList arquivos = d.entryList({QStringLiteral("*.MB")}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString &a : arquivos) QFile::remove(d.filePath(a)); // one that cannot go is skipped
}

QString EnderecoIPLocal()
{
    // The last IPv4 address the resolver gives for this host, else the last non-loopback interface address.
    QString ultimo;
    const QHostInfo info = QHostInfo::fromName(QHostInfo::localHostName());
    for (const QHostAddress &a : info.addresses())
        if (a.protocol() == QAbstractSocket::IPv4Protocol) ultimo = a.toString();
    if (!ultimo.isEmpty()) return ultimo;
    for (const QHostAddress &a : QNetworkInterface::allAddresses())
        if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback()) ultimo = a.toString();
    // With no other address found, the loopback address is returned, so the result is not empty.
    if (ultimo.isEmpty()) ultimo = QStringLiteral("127.0.0.1");
    return ultimo;
}
