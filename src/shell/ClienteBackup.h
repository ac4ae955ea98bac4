#pragma once
// Request to the backup agent on the database server: connecting starts the backup; the
// agent sends progress lines and ends with "z!!!". The agent's port is in the start file of
// the installation folder (section "Backup", key "Porta"); the host is the setting
// "backup/host", by default the database server. An agent that keeps talking without ending
// (empty lines included) is stopped at the exchange's longest time or the output's bound.
#include "framework/net/ClienteLinhasTCP.h"

#include <QObject>
#include <QString>

inline const QString ChaveHostBackup = QStringLiteral("backup/host");
inline const QString ChaveTempoLimiteBackup = QStringLiteral("backup/tempoLimite");   // between two lines
inline const QString ChaveTempoMaximoBackup = QStringLiteral("backup/tempoMaximo");   // the whole backup
inline constexpr int TempoLimitePadraoBackup = 300000;
inline constexpr int TempoMaximoPadraoBackup = 4 * 3600 * 1000;
inline constexpr int TempoConexaoPadraoBackup = 10000;
// The agent's output at most: a line per object of the largest database, and room to spare.
inline constexpr int LinhasMaximasBackup = 1000000;
inline constexpr qint64 CaracteresMaximosBackup = 256LL * 1024 * 1024;
inline const QString FimBackup = QStringLiteral("z!!!");
inline const QString PortaBackupAusente = QStringLiteral("Backup - PortaERROR");

// Start file of an installation folder; an empty folder means the program's folder.
QString CaminhoArquivoBackup(const QString &pastaInstalacao);
// The value of "Porta" in section "Backup" (names in any case), or PortaBackupAusente.
QString LerPortaBackup(const QString &arquivo);
// The agent's host: the setting, or the database server.
QString HostBackup();
// The figures of the exchange with the agent, its times from the settings.
TLimitesLinhasTCP LimitesBackup();

class TClienteBackup : public QObject {
    Q_OBJECT
public:
    explicit TClienteBackup(QObject *pai = nullptr);
    void definirTempos(int conexaoMs, int esperaLinhaMs) { m_linhas.definirTempos(conexaoMs, esperaLinhaMs); }
    void definirLimites(const TLimitesLinhasTCP &limites) { m_linhas.definirLimites(limites); }
    const TClienteLinhasTCP &conexao() const { return m_linhas; }
    // Starts the request; the log and the end come through the signals.
    void Executar(const QString &arquivo, const QString &host);
    bool emAndamento() const { return m_emAndamento; }

signals:
    void logLimpo();
    void linhaLog(const QString &linha);
    // ok false: the warning to show.
    void terminou(bool ok, const QString &mensagem);

private:
    void concluir(bool ok, const QString &mensagem);
    TClienteLinhasTCP m_linhas;
    bool m_emAndamento = false;
};
