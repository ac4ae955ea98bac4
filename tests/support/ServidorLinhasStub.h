#pragma once
// A TCP line server on 127.0.0.1 (a port the system picks), scripted line by line, for
// tests of the LAN line clients. The script runs on each connection from its start:
//   ServidorLinhasStub s; s.esperar(2).enviar("um").enviar("fim");
// esperar(n) holds the script until the client has sent n lines in all; after the last
// step the connection stays open and silent unless the script ends with fechar();
// repetirSemFim(bytes) sends the bytes again and again for as long as the client reads them
// (or once every intervaloMs).
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTcpServer>
#include <QTimer>

class QTcpSocket;

class ServidorLinhasStub : public QObject {
public:
    ServidorLinhasStub();
    quint16 porta() const { return m_servidor.serverPort(); }

    ServidorLinhasStub &esperar(int linhas);               // until the client sent this many lines
    ServidorLinhasStub &enviar(const QString &linha);      // the line and LF
    ServidorLinhasStub &enviarBruto(const QByteArray &bytes);
    ServidorLinhasStub &fechar();                          // drops the connection
    ServidorLinhasStub &repetirSemFim(const QByteArray &bytes, int intervaloMs = 0);  // the last step: never ends

    QStringList recebidas() const { return m_recebidas; }  // lines from the client, CR LF removed
    int conexoes() const { return m_conexoes; }
    // A port on which nothing listens (a dead service).
    static quint16 portaSemServico();

private:
    struct Passo {
        enum Tipo { Esperar, Enviar, Fechar, Repetir } tipo;
        int linhas = 0;
        QByteArray bytes;
        int intervaloMs = 0;
    };
    void avancar();
    QTcpServer m_servidor;
    QTimer m_repeticao;
    QList<Passo> m_roteiro;
    QPointer<QTcpSocket> m_socket;
    QByteArray m_pendente;
    QStringList m_recebidas;
    int m_passo = 0;
    int m_conexoes = 0;
};
