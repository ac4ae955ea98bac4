#include "shell/ClienteBackup.h"

#include "framework/db/AcessoServidor.h"
#include "framework/net/ConfiguracaoServicos.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>

namespace {
const QString ProblemaBackup = QStringLiteral("Problema no backup! Contate o suporte técnico.\r\n");
}

QString CaminhoArquivoBackup(const QString &pastaInstalacao)
{
    const QString pasta = pastaInstalacao.trimmed().isEmpty() ? PastaPrograma() : pastaInstalacao.trimmed();
    return QDir(pasta).filePath(QStringLiteral("zorvane/startZorvane.INI"));
}

QString LerPortaBackup(const QString &arquivo)
{
    // read as plain text: files written on other systems may spell the names in any case
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return PortaBackupAusente;
    bool naSecao = false;
    while (!f.atEnd()) {
        const QString linha = QString::fromLocal8Bit(f.readLine()).trimmed();
        if (linha.startsWith(u'[') && linha.endsWith(u']')) {
            naSecao = linha.mid(1, linha.size() - 2).trimmed().compare(QLatin1String("Backup"), Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype igual = linha.indexOf(u'=');
        if (naSecao && igual > 0 && linha.left(igual).trimmed().compare(QLatin1String("Porta"), Qt::CaseInsensitive) == 0)
            return linha.mid(igual + 1).trimmed();
    }
    return PortaBackupAusente;
}

QString HostBackup() { return EnderecoServico(ChaveHostBackup, HostServidorBanco()); }

TLimitesLinhasTCP LimitesBackup()
{
    return LerLimitesLinhas({TempoConexaoPadraoBackup, TempoLimitePadraoBackup, TempoMaximoPadraoBackup, LinhasMaximasBackup, CaracteresMaximosBackup},
                            ChaveTempoLimiteBackup, ChaveTempoMaximoBackup);
}

TClienteBackup::TClienteBackup(QObject *pai) : QObject(pai)
{
    m_linhas.definirLimites(LimitesBackup());
    connect(&m_linhas, &TClienteLinhasTCP::conectado, this, [this] { emit logLimpo(); });
    connect(&m_linhas, &TClienteLinhasTCP::linhaRecebida, this, [this](const QString &linha) {
        if (linha == FimBackup) {
            m_linhas.encerrar();
            concluir(true, QString());
        } else if (!linha.trimmed().isEmpty()) {
            emit linhaLog(linha);
        }
    });
    connect(&m_linhas, &TClienteLinhasTCP::falhou, this, [this](const QString &m) { concluir(false, ProblemaBackup + m); });
}

void TClienteBackup::Executar(const QString &arquivo, const QString &host)
{
    if (m_emAndamento) return;
    m_emAndamento = true;
    emit logLimpo();
    emit linhaLog(QStringLiteral("Acessando arquivo: ") + arquivo);
    if (!QFileInfo(arquivo).isFile()) {
        concluir(false, QStringLiteral("Não foi possível encontrar o arquivo:") + arquivo);
        return;
    }
    const QString porta = LerPortaBackup(arquivo);
    emit linhaLog(QStringLiteral("Porta obtida: ") + porta);
    if (porta == PortaBackupAusente) {
        concluir(false, QStringLiteral("Não foi possível obter a porta do arquivo:") + arquivo);
        return;
    }
    bool ok = false;
    const int numero = porta.toInt(&ok);
    if (!ok || numero <= 0 || numero > 65535) {
        concluir(false, ProblemaBackup + QStringLiteral("\"%1\" não é uma porta válida.").arg(porta));
        return;
    }
    emit linhaLog(QStringLiteral("Conectando..."));
    emit linhaLog(QStringLiteral("Host: ") + host);
    emit linhaLog(QStringLiteral("Porta: ") + porta);
    m_linhas.conectar(host, quint16(numero));
}

void TClienteBackup::concluir(bool ok, const QString &mensagem)
{
    m_emAndamento = false;
    emit terminou(ok, mensagem);
}
