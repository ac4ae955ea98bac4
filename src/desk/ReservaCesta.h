#pragma once
// "Reservar": the basket order sent to the order-reservation service of the local network as
// the line protocol its peer reads (header "pvcabv2", one "pvdet" block per item line, "pvfim"
// and "i!"), and its reply read up to the line "fim" (or the 1000th empty line). Host, port,
// the firm's code and CNPJ at the service and the time limits are service settings; the
// exchange never blocks the window, one at a time, and a dead or silent service ends in a
// message, as does one that talks past the reply's bound or the exchange's longest time: then
// the reply is dropped and nothing counts as reserved. Nothing of the database or of the order
// changes.
#include <QObject>
#include <QString>
#include <QStringList>

class TClienteLinhasTCP;
struct TPedidoCesta;

struct TConfiguracaoReservaCesta {
    QString host;
    quint16 porta = 55256;
    QString codigoFirma;           // the sending firm's customer code at the service (line 7)
    QString cnpjFirma;             // its punctuated CNPJ (line 8)
    int conexaoMs = 10000;
    int respostaMs = 30000;        // between two reply lines
    int trocaMs = 120000;          // the whole exchange at most
    // The reply's bound, empty lines included: a real reply is a few lines.
    int linhasResposta = 2000;
    qint64 caracteresResposta = 1024 * 1024;
};
// From the settings "ReservaCestaHost" (default the database server's host),
// "ReservaCestaPorta" (55256), "ReservaCestaCodigoFirma", "ReservaCestaCNPJFirma",
// "ReservaCestaTempoConexao", "ReservaCestaTempoResposta" and "ReservaCestaTempoMaximo" (ms).
TConfiguracaoReservaCesta LerConfiguracaoReservaCesta();

// The message lines for the order (without line ends). An order without a code (not saved)
// raises "Grave o pedido antes de enviá-lo para a reserva.".
QStringList LinhasReservaCesta(const TPedidoCesta &pedido, const TConfiguracaoReservaCesta &config);
// The send log: "Enviando pedido... Aguarde.", a label before each header line, each block
// and the end, the lines themselves, and "RESPOSTA... ".
QStringList LogEnvioReservaCesta(const QStringList &linhas);

class TReservaCesta : public QObject {
    Q_OBJECT
public:
    explicit TReservaCesta(QObject *pai = nullptr);
    ~TReservaCesta() override;

    static constexpr int kLinhasVaziasMaximo = 1000;

    // Starts an exchange; false (nothing sent) while another one runs.
    bool iniciar(const QStringList &linhas, const TConfiguracaoReservaCesta &config);
    bool emAndamento() const { return m_andamento; }
    const QStringList &envio() const { return m_envio; }
    const QStringList &resposta() const { return m_resposta; }
    // Characters of the reply lines kept (of the running or the last exchange).
    qint64 caracteresResposta() const { return m_caracteresResposta; }
    // Empty when the exchange ended with "fim" or the empty lines; the failure otherwise.
    const QString &erro() const { return m_erro; }
    const TClienteLinhasTCP &conexao() const { return *m_cliente; }

signals:
    void terminado();

private:
    void terminar(const QString &erro);
    TClienteLinhasTCP *m_cliente;
    QStringList m_linhas, m_envio, m_resposta;
    QString m_erro;
    qint64 m_caracteresResposta = 0;
    int m_vazias = 0;
    bool m_andamento = false;
};
