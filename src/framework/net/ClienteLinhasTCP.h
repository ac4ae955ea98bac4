#pragma once
// Client of the LAN line services (backup agent, import service): text lines over TCP.
// Lines sent end in CR LF; a line received ends at LF and loses a CR before it. Every
// wait has a time limit, so a dead or silent service ends in a message, never a hang.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

class QTcpSocket;

class TClienteLinhasTCP : public QObject {
    Q_OBJECT
public:
    explicit TClienteLinhasTCP(QObject *pai = nullptr);
    ~TClienteLinhasTCP() override;

    // Time limits: to establish the connection, and between two lines received (or
    // between the connection and the first line).
    void definirTempos(int conexaoMs, int esperaLinhaMs);
    void definirTamanhoMaximoLinha(int caracteres) { m_tamanhoMaximo = caracteres; }

    // Connects; conectado() or falhou() follows. A running connection is dropped first.
    void conectar(const QString &host, quint16 porta);
    void enviarLinha(const QString &linha);
    // Ends the connection quietly: no signal follows.
    void encerrar();
    bool ativo() const { return m_ativo; }
    QString destino() const;

signals:
    void conectado();
    void linhaRecebida(const QString &linha);
    // Emitted once; the connection is closed by then.
    void falhou(const QString &mensagem);

private:
    void lerDados();
    void fechouRemoto();
    void falhar(const QString &mensagem);
    void entregarLinha(QByteArray bruto);
    void descartarSocket();

    QTcpSocket *m_socket = nullptr;
    QTimer m_relogio;
    QByteArray m_pendente;
    QString m_host;
    quint16 m_porta = 0;
    int m_tempoConexao = 10000;
    int m_tempoLinha = 60000;
    int m_tamanhoMaximo = 64 * 1024;
    bool m_ativo = false;
    bool m_conectado = false;
};
