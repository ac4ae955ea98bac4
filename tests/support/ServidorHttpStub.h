#pragma once
// A small HTTP server on 127.0.0.1 (a port the system picks) answering canned responses
// by request target (path and query), for tests of the HTTP clients. Unknown targets get 404.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QTcpServer>

struct RespostaStub {
    enum Modo { Responder, Silenciar, Fechar };
    int status = 200;
    QByteArray corpo;
    QByteArray tipo = "application/json";
    Modo modo = Responder;   // Silenciar: never answers; Fechar: drops the connection unanswered

    static RespostaStub json(QByteArray corpo, int status = 200) { return {status, std::move(corpo), "application/json", Responder}; }
    static RespostaStub texto(QByteArray corpo, QByteArray tipo = "text/plain") { return {200, std::move(corpo), std::move(tipo), Responder}; }
    static RespostaStub silencio() { return {0, {}, {}, Silenciar}; }
    static RespostaStub queda() { return {0, {}, {}, Fechar}; }
};

class ServidorHttpStub : public QObject {
public:
    ServidorHttpStub();
    quint16 porta() const { return m_servidor.serverPort(); }
    QString base() const;                         // "http://127.0.0.1:<port>"
    void definir(const QString &alvo, const RespostaStub &resposta);
    QStringList pedidos() const { return m_pedidos; }           // targets received, in order
    QByteArray cabecalho(int pedido, const QByteArray &nome) const; // header of one request ("" when absent)

private:
    void atender(QTcpSocket *s);
    QTcpServer m_servidor;
    QHash<QString, RespostaStub> m_respostas;
    QStringList m_pedidos;
    QList<QHash<QByteArray, QByteArray>> m_cabecalhos;
};
