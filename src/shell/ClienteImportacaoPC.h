#pragma once
// Client of the LAN import service. It sends the option's command and source, shows the
// service's progress lines until "fim", and writes the data lines it receives ("@...",
// see LoteImportacaoPC.h) in batches, each batch in one transaction. A malformed line
// stops the import with a message naming it; nothing of its batch is written. A dead,
// silent or dropped service ends in a message after the time limit, and so does one that
// talks past the exchange's longest time or the reply's bound.
#include "framework/net/ClienteLinhasTCP.h"
#include "shell/LoteImportacaoPC.h"

#include <QObject>
#include <memory>

inline const QString ChaveHostImportacao = QStringLiteral("importacao/host");
inline const QString ChavePortaImportacao = QStringLiteral("importacao/porta");
inline const QString ChaveTempoLimiteImportacao = QStringLiteral("importacao/tempoLimite");   // between two lines
inline const QString ChaveTempoMaximoImportacao = QStringLiteral("importacao/tempoMaximo");   // the whole import
inline constexpr quint16 PortaPadraoImportacao = 45256;
inline constexpr int TempoLimitePadraoImportacao = 60000;
inline constexpr int TempoMaximoPadraoImportacao = 3600 * 1000;
inline constexpr int TempoConexaoPadraoImportacao = 10000;
// The service's reply at most: a line per record of the largest register, and room to spare.
inline constexpr int LinhasMaximasImportacao = 2000000;
inline constexpr qint64 CaracteresMaximosImportacao = 512LL * 1024 * 1024;
inline constexpr int TamanhoPadraoLoteImportacao = 500;
inline const QString FimImportacao = QStringLiteral("fim");

// The service's address: the settings, by default the database server and port 45256.
QString HostImportacao();
quint16 PortaImportacao();
// The figures of the exchange with the service, its times from the settings.
TLimitesLinhasTCP LimitesImportacao();

class TClienteImportacaoPC : public QObject {
    Q_OBJECT
public:
    explicit TClienteImportacaoPC(QObject *pai = nullptr);
    ~TClienteImportacaoPC() override;
    void definirTempos(int conexaoMs, int esperaLinhaMs) { m_linhas.definirTempos(conexaoMs, esperaLinhaMs); }
    void definirLimites(const TLimitesLinhasTCP &limites) { m_linhas.definirLimites(limites); }
    const TClienteLinhasTCP &conexao() const { return m_linhas; }
    // Rows received and not yet written (at most a batch).
    int registrosPendentes() const { return m_lote ? m_lote->quantidade() : 0; }
    void definirTamanhoLote(int linhas) { m_tamanhoLote = linhas > 0 ? linhas : 1; }

    // Starts the import of one option (index of OpcoesImportacaoPC()).
    void Executar(int opcao, const QString &host, quint16 porta);
    bool emAndamento() const { return m_emAndamento; }
    int registrosGravados() const { return m_gravados; }

signals:
    void memoLimpo();
    void linhaMemo(const QString &linha);
    void progresso(int registrosGravados);
    // ok false: the message to show.
    void terminou(bool ok, const QString &mensagem);

private:
    void receber(const QString &linha);
    void gravarLote();
    void concluir(bool ok, const QString &mensagem);

    TClienteLinhasTCP m_linhas;
    std::unique_ptr<TLoteImportacaoPC> m_lote;
    QString m_comando;
    QString m_origem;
    int m_tamanhoLote = TamanhoPadraoLoteImportacao;
    int m_numeroLinha = 0;
    int m_gravados = 0;
    bool m_emAndamento = false;
};
