#pragma once
// A TCP relay on 127.0.0.1 in front of the test cluster's socket, standing for the network
// between a workstation and the server: the test can "stop the server" (every link dropped,
// new ones refused), also at the moment a given statement passes, and start it again.
#include <QByteArray>
#include <QString>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class ProxyBanco {
public:
    ProxyBanco();   // relays to the cluster of ZV_TEST_PGHOST / ZV_TEST_PGPORT
    ~ProxyBanco();
    ProxyBanco(const ProxyBanco &) = delete;
    ProxyBanco &operator=(const ProxyBanco &) = delete;

    int porta() const { return m_porta; }
    // libpq keywords of the test's database through the relay.
    QString parametrosConexao() const;

    // Drops every link and refuses new ones from the moment a workstation sends data holding
    // the text (the statement itself never reaches the server).
    void derrubarAoVer(const QByteArray &trecho);
    void derrubar();
    void religar();
    bool derrubado() const { return m_derrubado; }

private:
    void laco();
    void abrirEscuta();
    void fecharTudo();

    QString m_socket;
    int m_porta = 0;
    int m_escuta = -1;
    std::atomic<bool> m_parar{false}, m_derrubado{false};
    std::mutex m_mutex;
    QByteArray m_gatilho;
    std::vector<std::pair<int, int>> m_pares;   // workstation side, server side
    std::thread m_thread;
};
