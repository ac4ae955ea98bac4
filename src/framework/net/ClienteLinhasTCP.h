#pragma once
// Client of the LAN line services (backup agent, import service, order reservation): text lines
// over TCP. Lines sent end in CR LF; a line received ends at LF and loses a CR before it. Every
// wait has a time limit, and so may the whole exchange and the size of the reply, so a dead,
// silent or endless service ends in a message, never a hang or an exhausted memory.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

class QTcpSocket;

// The figures of one kind of exchange, stated once by its caller.
struct TLimitesLinhasTCP {
    int conexaoMs = 10000;
    int esperaLinhaMs = 60000;        // between two lines (or the connection and the first line)
    int trocaMs = 0;                  // from the connection request to the end; 0: no limit
    int linhasResposta = 0;           // lines received in all, empty ones included; 0: no limit
    qint64 caracteresResposta = 0;    // characters of those lines, line ends left out; 0: no limit
    int tamanhoMaximoLinha = 64 * 1024;
};
// The figures of a service with its times taken from the settings, where set: the wait between
// two lines (chaveEspera) and the whole exchange (chaveTroca), in milliseconds.
TLimitesLinhasTCP LerLimitesLinhas(TLimitesLinhasTCP padrao, const QString &chaveEspera, const QString &chaveTroca);

class TClienteLinhasTCP : public QObject {
    Q_OBJECT
public:
    explicit TClienteLinhasTCP(QObject *pai = nullptr);
    ~TClienteLinhasTCP() override;

    // Figures of the next exchanges (a connection or line time, or a line size, of zero keeps
    // the current one; the other figures of zero mean no limit).
    void definirLimites(const TLimitesLinhasTCP &limites);
    const TLimitesLinhasTCP &limites() const { return m_limites; }
    void definirTempos(int conexaoMs, int esperaLinhaMs);
    void definirTamanhoMaximoLinha(int caracteres) { m_limites.tamanhoMaximoLinha = caracteres; }

    // Connects; conectado() or falhou() follows. A running connection is dropped first.
    void conectar(const QString &host, quint16 porta);
    void enviarLinha(const QString &linha);
    // Ends the connection quietly: no signal follows.
    void encerrar();
    bool ativo() const { return m_ativo; }
    QString destino() const;

    // What the running (or the last) exchange received: lines and characters delivered, and the
    // most bytes held at once waiting for a line end (the client's own memory of the reply).
    int linhasRecebidas() const { return m_linhasRecebidas; }
    qint64 caracteresRecebidos() const { return m_caracteresRecebidos; }
    qint64 maiorRetencao() const { return m_maiorRetencao; }
    // The last failure was the reply passing its bound or the exchange its longest time: the
    // service kept talking without finishing.
    bool limiteExcedido() const { return m_limiteExcedido; }

signals:
    void conectado();
    void linhaRecebida(const QString &linha);
    // Emitted once; the connection is closed by then.
    void falhou(const QString &mensagem);

private:
    void lerDados();
    void fechouRemoto();
    void falhar(const QString &mensagem, bool limite = false);
    bool entregarLinha(QByteArray bruto);
    void descartarSocket();

    QTcpSocket *m_socket = nullptr;
    QTimer m_relogio;
    QTimer m_relogioTroca;
    QByteArray m_pendente;
    QString m_host;
    quint16 m_porta = 0;
    TLimitesLinhasTCP m_limites;
    quint64 m_geracao = 0;            // one per exchange: a handler may end it and start another
    int m_linhasRecebidas = 0;
    qint64 m_caracteresRecebidos = 0;
    qint64 m_maiorRetencao = 0;
    bool m_ativo = false;
    bool m_conectado = false;
    bool m_limiteExcedido = false;
};
